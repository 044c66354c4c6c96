// RadiativeLossModel: the common part of the models of radiative energy loss by charged leptons
// (bremsstrahlung of electrons and muons, direct pair production by muons). The physics is in
// a cross-section class per material (ElectronBremsCrossSection, MuonBremsCrossSection,
// MuonPairCrossSection: eps dsigma/deps, its integral above a cut and the energy lost below
// it); this base keeps one such object per material and, per material-cuts couple, the
// SpectrumTable of the transfers above the couple's cut that the final-state samplers read.
// Both are built in Initialise, once per run set-up, so nothing is made while stepping. Below
// LowestKineticEnergy the process is off (no loss, no interaction).
#ifndef detail_RadiativeLossModel_hh
#define detail_RadiativeLossModel_hh

#include <algorithm>
#include <cfloat>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "G4DataVector.hh"
#include "G4EmParameters.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ParticleChangeForLoss.hh"
#include "G4ParticleDefinition.hh"
#include "G4ProductionCutsTable.hh"
#include "G4VEmModel.hh"
#include "detail/SpectrumTable.hh"

namespace detail {

template <class RadiativeCrossSection>
class RadiativeLossModel : public G4VEmModel {
 public:
  RadiativeLossModel(const G4String& name, G4double lowestKineticEnergy)
      : G4VEmModel(name), fLowestKineticEnergy(lowestKineticEnergy) {}

  void Initialise(const G4ParticleDefinition* particle, const G4DataVector& cuts) override {
    if (fParticleChange == nullptr) fParticleChange = GetParticleChangeForLoss();
    if (particle != fParticle) fCrossSections.clear();
    fParticle = particle;
    BuildSpectrumTables(cuts);
  }

  G4double ComputeDEDXPerVolume(const G4Material* material, const G4ParticleDefinition* particle,
                                G4double kineticEnergy, G4double cut) override {
    if (kineticEnergy < fLowestKineticEnergy) return 0.;
    return CrossSectionOf(*material, particle).EnergyLossPerVolume(kineticEnergy, cut);
  }

  G4double CrossSectionPerVolume(const G4Material* material, const G4ParticleDefinition* particle,
                                 G4double kineticEnergy, G4double cut,
                                 G4double maxEnergy) override {
    if (kineticEnergy < fLowestKineticEnergy) return 0.;
    const RadiativeCrossSection& xs = CrossSectionOf(*material, particle);
    const G4double low = LowestTransfer(xs, cut);
    const G4double high = std::min(maxEnergy, HighestTransfer(xs, kineticEnergy));
    if (!(high > low)) return 0.;
    G4double cross = xs.CrossSectionPerVolume(kineticEnergy, low);
    if (high < HighestTransfer(xs, kineticEnergy)) {
      cross -= xs.CrossSectionPerVolume(kineticEnergy, high);
    }
    return std::max(cross, 0.);
  }

  G4double MinPrimaryEnergy(const G4Material*, const G4ParticleDefinition*, G4double cut) override {
    return std::max(cut, fLowestKineticEnergy);
  }

 protected:
  // A new cross-section object for the material and particle.
  virtual std::unique_ptr<RadiativeCrossSection> MakeCrossSection(
      const G4Material&, const G4ParticleDefinition&) const = 0;
  // The range of the transfer above the cut for a projectile of kinetic energy T.
  virtual G4double LowestTransfer(const RadiativeCrossSection&, G4double cut) const { return cut; }
  virtual G4double HighestTransfer(const RadiativeCrossSection&, G4double kineticEnergy) const = 0;

  const RadiativeCrossSection& CrossSectionOf(const G4Material& material,
                                              const G4ParticleDefinition* particle) {
    auto found = fCrossSections.find(&material);
    if (found == fCrossSections.end()) {
      found = fCrossSections
                  .emplace(&material,
                           MakeCrossSection(material, particle != nullptr ? *particle : *fParticle))
                  .first;
    }
    return *found->second;
  }
  const SpectrumTable& SpectrumOfCouple(const G4MaterialCutsCouple* couple) const {
    return *fSpectrumOfCouple[static_cast<std::size_t>(couple->GetIndex())];
  }
  const RadiativeCrossSection& CrossSectionOfCouple(const G4MaterialCutsCouple* couple) const {
    return *fCrossSectionOfCouple[static_cast<std::size_t>(couple->GetIndex())];
  }
  G4bool Emits(G4double kineticEnergy) const { return kineticEnergy >= fLowestKineticEnergy; }

  G4ParticleChangeForLoss* fParticleChange = nullptr;
  const G4ParticleDefinition* fParticle = nullptr;

 private:
  // Couples of one material and cut share a table.
  void BuildSpectrumTables(const G4DataVector& cuts) {
    constexpr std::size_t kNodesPerDecade = 8;
    constexpr std::size_t kTransferNodes = 64;
    const G4ProductionCutsTable* table = G4ProductionCutsTable::GetProductionCutsTable();
    const G4double maxEnergy = G4EmParameters::Instance()->MaxKinEnergy();
    fTables.clear();
    fSpectrumOfCouple.assign(table->GetTableSize(), nullptr);
    fCrossSectionOfCouple.assign(table->GetTableSize(), nullptr);
    for (std::size_t i = 0; i < table->GetTableSize(); ++i) {
      const G4Material& material =
          *table->GetMaterialCutsCouple(static_cast<G4int>(i))->GetMaterial();
      const RadiativeCrossSection& xs = CrossSectionOf(material, fParticle);
      fCrossSectionOfCouple[i] = &xs;
      const G4double cut = i < cuts.size() ? cuts[i] : DBL_MAX;
      const G4double low = LowestTransfer(xs, std::min(cut, maxEnergy));
      std::unique_ptr<SpectrumTable>& shared = fTables[{&material, low}];
      if (!shared) {
        shared = std::make_unique<SpectrumTable>(BuildSpectrumTable(
            [&xs](G4double T, G4double eps) { return xs.SpectrumPerVolume(T, eps); },
            {[low](G4double) { return low; },
             [this, &xs](G4double T) { return HighestTransfer(xs, T); }},
            std::max(low, fLowestKineticEnergy), std::max(maxEnergy, 2. * low), kNodesPerDecade,
            kTransferNodes));
      }
      fSpectrumOfCouple[i] = shared.get();
    }
  }

  G4double fLowestKineticEnergy;
  std::map<const G4Material*, std::unique_ptr<RadiativeCrossSection>> fCrossSections;
  std::map<std::pair<const G4Material*, G4double>, std::unique_ptr<SpectrumTable>> fTables;
  std::vector<const SpectrumTable*> fSpectrumOfCouple;
  std::vector<const RadiativeCrossSection*> fCrossSectionOfCouple;
};

}  // namespace detail

#endif
