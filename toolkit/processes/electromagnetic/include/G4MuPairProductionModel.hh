// G4MuPairProductionModel: direct e+e- pair production by muons (and other heavy charged
// leptons), by the formulas of Kokoulin and Petrukhin (Proc. 12th ICRC (1971)) as given by
// Groom, Mokhov and Striganov (At. Data Nucl. Data Tables 78 (2001) 183), in
// detail::MuonPairCrossSection. The pair energy comes from the per-couple spectrum table (above
// the positron cut and 4 m_e), its sharing and the lepton angles from detail::MuonPairSampler;
// the muon takes the momentum balance. Off below 1 GeV, where the loss is below 1e-3 of the
// ionisation loss.
#ifndef G4MuPairProductionModel_hh
#define G4MuPairProductionModel_hh

#include <memory>

#include "detail/MuonPairCrossSection.hh"
#include "detail/RadiativeLossModel.hh"

class G4MuPairProductionModel : public detail::RadiativeLossModel<detail::MuonPairCrossSection> {
 public:
  explicit G4MuPairProductionModel(const G4ParticleDefinition* p = nullptr,
                                   const G4String& nam = "muPairProd");
  ~G4MuPairProductionModel() override = default;

  void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                         const G4DynamicParticle*, G4double tmin, G4double maxEnergy) override;

 protected:
  std::unique_ptr<detail::MuonPairCrossSection> MakeCrossSection(
      const G4Material&, const G4ParticleDefinition&) const override;
  G4double LowestTransfer(const detail::MuonPairCrossSection&, G4double cut) const override;
  G4double HighestTransfer(const detail::MuonPairCrossSection&,
                           G4double kineticEnergy) const override;
};

#endif
