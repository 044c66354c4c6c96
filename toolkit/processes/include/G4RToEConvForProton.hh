// G4RToEConvForProton: range cut to energy for protons (and the recoil nuclei that use the
// proton cut): 100 keV per millimetre of cut in every material, Geant4's convention since the
// cut serves only to limit nuclear recoils.
#ifndef G4RToEConvForProton_hh
#define G4RToEConvForProton_hh

#include "G4VRangeToEnergyConverter.hh"

class G4RToEConvForProton : public G4VRangeToEnergyConverter {
 public:
  G4RToEConvForProton();
  ~G4RToEConvForProton() override = default;

  G4double Convert(const G4double rangeCut, const G4Material* material) override;

 protected:
  G4double ComputeValue(const G4int, const G4double) override { return 0.; }
};

#endif
