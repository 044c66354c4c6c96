// ElectronBremsModel: bremsstrahlung of electrons and positrons from 1 keV to 100 TeV with one
// analytic cross section (ElectronBremsCrossSection: Koch-Motz 3BN with the Elwert factor,
// Tsai's screening, the Davies-Bethe-Maximon Coulomb correction and dielectric suppression;
// positrons take the electron's). It plays the part of Geant4's pair of tabulated and
// relativistic electron bremsstrahlung models in "eBrem".
#ifndef detail_ElectronBremsModel_hh
#define detail_ElectronBremsModel_hh

#include <memory>

#include "detail/BremsstrahlungModel.hh"
#include "detail/ElectronBremsCrossSection.hh"

namespace detail {

class ElectronBremsModel : public BremsstrahlungModel<ElectronBremsCrossSection> {
 public:
  ElectronBremsModel();

  G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double kineticEnergy,
                                      G4double Z, G4double A, G4double cut,
                                      G4double maxEnergy) override;
  using G4VEmModel::ComputeCrossSectionPerAtom;

 protected:
  std::unique_ptr<ElectronBremsCrossSection> MakeCrossSection(
      const G4Material&, const G4ParticleDefinition&) const override;
  G4double HighestTransfer(const ElectronBremsCrossSection&, G4double kineticEnergy) const override;
};

}  // namespace detail

#endif
