// G4RToEConvForPositron: range cut to energy for positrons: as for electrons, with the
// Berger-Seltzer collision stopping power for positrons (ICRU Report 37, eq. 2.5).
#ifndef G4RToEConvForPositron_hh
#define G4RToEConvForPositron_hh

#include "G4VRangeToEnergyConverter.hh"

class G4RToEConvForPositron : public G4VRangeToEnergyConverter {
 public:
  G4RToEConvForPositron();
  ~G4RToEConvForPositron() override = default;

 protected:
  G4double ComputeValue(const G4int Z, const G4double kinEnergy) override;
};

#endif
