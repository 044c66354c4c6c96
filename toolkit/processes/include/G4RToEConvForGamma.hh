// G4RToEConvForGamma: range cut to energy for photons: the energy at which five absorption
// lengths equal the cut. The absorption cross section per atom is the photoelectric effect
// (an empirical Z^4/E^3 law without absorption edges, normalised to NIST XCOM for oxygen at
// 10 keV, 146 b; within about 15% of XCOM above the K edge), Compton scattering (Klein-Nishina,
// Z electrons) and pair production ((7/9)/X0 times the threshold factor (1 - 2mc^2/E)^2).
#ifndef G4RToEConvForGamma_hh
#define G4RToEConvForGamma_hh

#include "G4VRangeToEnergyConverter.hh"

class G4RToEConvForGamma : public G4VRangeToEnergyConverter {
 public:
  G4RToEConvForGamma();
  ~G4RToEConvForGamma() override = default;

  G4double Convert(const G4double rangeCut, const G4Material* material) override;

 protected:
  G4double ComputeValue(const G4int Z, const G4double kinEnergy) override;
};

#endif
