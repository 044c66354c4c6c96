// G4HadronPhysicsQGSP_BIC: the inelastic hadronic physics under Geant4's name: "pi+Inelastic"
// and "pi-Inelastic" (absorption, quasi-free scattering and charge exchange on nuclei, charge
// exchange on hydrogen), "protonInelastic" and "neutronInelastic" (compound nucleus and
// evaporation) and the neutron's radiative capture "nCapture". The bundled models are valid
// to 200 MeV (Geant4's QGSP_BIC string and cascade models are not provided).
#ifndef G4HadronPhysicsQGSP_BIC_hh
#define G4HadronPhysicsQGSP_BIC_hh

#include "G4VPhysicsConstructor.hh"

class G4HadronPhysicsQGSP_BIC : public G4VPhysicsConstructor {
 public:
  explicit G4HadronPhysicsQGSP_BIC(G4int verbose = 1);
  explicit G4HadronPhysicsQGSP_BIC(const G4String& name, G4bool quasiElastic = true);
  ~G4HadronPhysicsQGSP_BIC() override = default;

  void ConstructParticle() override;
  void ConstructProcess() override;
};

#endif
