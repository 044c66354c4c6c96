// G4UrbanMscModel: multiple scattering of charged particles in the manner of L. Urban
// (CERN-OPEN-2006-077). The transport mean free path lambda_1 is the screened-Rutherford
// (Wentzel-Moliere) one (detail::WentzelTransport), tabulated by the process; along a step it
// falls with the energy lost, taken as linear through its value half way,
// lambda_1(s) = lambda_0 (1 - alpha s), which fixes the true/geometric path conversion
// (detail::MscPathLength) and the mean deflection <cos theta> = exp(-integral ds/lambda_1).
// The deflection mixes a central part of the Highland-Lynch-Dahl width with a
// single-scattering tail, and the lateral displacement follows Lewis' moments
// (detail::UrbanMscSampler). Step limitation is the base class's (UseSafety by default).
#ifndef G4UrbanMscModel_hh
#define G4UrbanMscModel_hh

#include <map>
#include <memory>
#include <vector>

#include "G4VMscModel.hh"
#include "detail/WentzelTransport.hh"

class G4ParticleChangeForMSC;

class G4UrbanMscModel : public G4VMscModel {
 public:
  explicit G4UrbanMscModel(const G4String& nam = "UrbanMsc");
  ~G4UrbanMscModel() override;

  void Initialise(const G4ParticleDefinition*, const G4DataVector&) override;
  G4double CrossSectionPerVolume(const G4Material*, const G4ParticleDefinition*,
                                 G4double kineticEnergy, G4double cutEnergy = 0.0,
                                 G4double maxEnergy = DBL_MAX) override;
  G4double ComputeGeomPathLength(G4double truePathLength) override;
  G4double ComputeTrueStepLength(G4double geomStepLength) override;
  G4ThreeVector& SampleScattering(const G4ThreeVector& oldDirection, G4double safety) override;

  // The central (Highland-Lynch-Dahl) width of the current particle's deflection after the true
  // path length, from kineticEnergy to the energy left at its end.
  G4double ComputeTheta0(G4double truePathLength, G4double kineticEnergy);

 private:
  const detail::WentzelTransport& TransportOf(const G4Material&, const G4ParticleDefinition*);
  // The kinetic energy left after the true path t of the current step.
  G4double EnergyAfter(G4double truePath);

  G4ParticleChangeForMSC* fParticleChange = nullptr;
  const G4ParticleDefinition* fParticle = nullptr;
  std::map<const G4Material*, std::unique_ptr<detail::WentzelTransport>> fTransport;
  std::vector<const detail::WentzelTransport*> fTransportOfCouple;
  // lambda_1(s) = lambda0 (1 - fAlpha s) along the current step.
  G4double fAlpha = 0.;
};

#endif
