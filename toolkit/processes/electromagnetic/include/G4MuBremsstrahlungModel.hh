// G4MuBremsstrahlungModel: bremsstrahlung of muons (and other heavy charged leptons) on the
// screened nucleus of finite size and on the atomic electrons, by the formulas of Kelner,
// Kokoulin and Petrukhin (Phys. Atom. Nucl. 60 (1997) 576) as summarised by Groom, Mokhov and
// Striganov (At. Data Nucl. Data Tables 78 (2001) 183), in detail::MuonBremsCrossSection.
// Photon energies from the per-couple spectrum table, angles from the modified Tsai
// distribution. Off below 1 GeV, where the loss is below 1e-3 of the ionisation loss.
#ifndef G4MuBremsstrahlungModel_hh
#define G4MuBremsstrahlungModel_hh

#include <memory>

#include "detail/BremsstrahlungModel.hh"
#include "detail/MuonBremsCrossSection.hh"

class G4MuBremsstrahlungModel : public detail::BremsstrahlungModel<detail::MuonBremsCrossSection> {
 public:
  explicit G4MuBremsstrahlungModel(const G4ParticleDefinition* p = nullptr,
                                   const G4String& nam = "MuBrem");
  ~G4MuBremsstrahlungModel() override = default;

 protected:
  std::unique_ptr<detail::MuonBremsCrossSection> MakeCrossSection(
      const G4Material&, const G4ParticleDefinition&) const override;
  G4double HighestTransfer(const detail::MuonBremsCrossSection&,
                           G4double kineticEnergy) const override;
};

#endif
