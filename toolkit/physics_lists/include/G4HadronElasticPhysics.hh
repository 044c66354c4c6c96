// G4HadronElasticPhysics: elastic scattering ("hadElastic") of pi+, pi-, protons and neutrons
// on nuclei and on hydrogen, with the toolkit's low-energy cross sections and the two-body
// elastic model (valid to 200 MeV).
#ifndef G4HadronElasticPhysics_hh
#define G4HadronElasticPhysics_hh

#include "G4VPhysicsConstructor.hh"

class G4HadronElasticPhysics : public G4VPhysicsConstructor {
 public:
  explicit G4HadronElasticPhysics(G4int ver = 1, const G4String& nam = "hElasticWEL_CHIPS_XS");
  ~G4HadronElasticPhysics() override = default;

  void ConstructParticle() override;
  void ConstructProcess() override;
};

#endif
