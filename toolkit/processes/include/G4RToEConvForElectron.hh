// G4RToEConvForElectron: range cut to energy for electrons: the continuous-slowing-down range
// with the Berger-Seltzer collision stopping power for electrons (ICRU Report 37, eq. 2.4 with
// the element's NIST mean excitation energy, no density effect) plus a radiative loss of
// T Z / 800 MeV times the collision loss, small below a few MeV.
#ifndef G4RToEConvForElectron_hh
#define G4RToEConvForElectron_hh

#include "G4VRangeToEnergyConverter.hh"

class G4RToEConvForElectron : public G4VRangeToEnergyConverter {
 public:
  G4RToEConvForElectron();
  ~G4RToEConvForElectron() override = default;

 protected:
  G4double ComputeValue(const G4int Z, const G4double kinEnergy) override;
};

#endif
