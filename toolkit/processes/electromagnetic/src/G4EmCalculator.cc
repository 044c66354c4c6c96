/*
 * Answers queries on electromagnetic quantities in two ways. The Get methods read tables
 * G4LossTableManager or the process already holds for a material-cuts couple, so they need a
 * couple that FindCouple can match in the production cuts table; without one they return zero. The
 * Compute methods ask a process's models directly for any material and cut, picking the model
 * whose energy interval holds the energy and scaling it by a factor that joins neighbouring
 * models. Name-based overloads resolve through the Find helpers, which warn when verbose is
 * positive and return null; each query then returns zero, or DBL_MAX for a mean free path.
 */
#include "G4EmCalculator.hh"

#include <algorithm>
#include <vector>

#include "G4Exception.hh"
#include "G4LossTableManager.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4NistManager.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Region.hh"
#include "G4RegionStore.hh"
#include "G4VEmModel.hh"
#include "G4VEmProcess.hh"
#include "G4VEnergyLossProcess.hh"
#include "G4VMscModel.hh"
#include "G4VMultipleScattering.hh"

namespace {

// The models of a process in energy order, as its model manager holds them.
std::vector<G4VEmModel*> ModelsOf(G4VProcess* process) {
  std::vector<G4VEmModel*> models;
  // Indices are asked in turn until the first null model; a process of none of the three kinds
  // gives an empty list.
  for (G4int i = 0;; ++i) {
    G4VEmModel* model = nullptr;
    if (auto* loss = dynamic_cast<G4VEnergyLossProcess*>(process)) {
      model = loss->GetModelByIndex(static_cast<std::size_t>(i));
    } else if (auto* discrete = dynamic_cast<G4VEmProcess*>(process)) {
      model = discrete->GetModelByIndex(i);
    } else if (auto* msc = dynamic_cast<G4VMultipleScattering*>(process)) {
      model = msc->GetModelByIndex(i);
    }
    if (model == nullptr) break;
    models.push_back(model);
  }
  // The sort is stable, so models with equal lower limits keep the process's order; the model
  // choice in FindModel and ComputeCrossSectionPerAtom relies on this ascending order.
  std::stable_sort(models.begin(), models.end(), [](const G4VEmModel* a, const G4VEmModel* b) {
    return a->LowEnergyLimit() < b->LowEnergyLimit();
  });
  return models;
}

}  // namespace

void G4EmCalculator::Warn(const G4String& what) const {
  // Warnings appear only when verbose is positive and never stop the run.
  if (verbose > 0) {
    G4ExceptionDescription message;
    message << what;
    G4Exception("G4EmCalculator", "em0078", JustWarning, message);
  }
}

const G4ParticleDefinition* G4EmCalculator::FindParticle(const G4String& name) {
  const G4ParticleDefinition* particle = G4ParticleTable::GetParticleTable()->FindParticle(name);
  // The callers turn the returned null into a zero result.
  if (particle == nullptr) Warn("No particle " + name);
  return particle;
}

const G4Material* G4EmCalculator::FindMaterial(const G4String& name) {
  // An existing material is looked up first without its own warning; otherwise the NIST manager
  // may build one of that name.
  const G4Material* material = G4Material::GetMaterial(name, false);
  if (material == nullptr) material = G4NistManager::Instance()->FindOrBuildMaterial(name);
  if (material == nullptr) Warn("No material " + name);
  return material;
}

const G4Region* G4EmCalculator::FindRegion(const G4String& name) {
  // The alias world maps to the default world region; an unknown name returns null without a
  // warning, and FindCouple then falls back to the world's cuts.
  const G4String regionName = name == "world" ? G4String("DefaultRegionForTheWorld") : name;
  return G4RegionStore::GetInstance()->GetRegion(regionName, false);
}

const G4MaterialCutsCouple* G4EmCalculator::FindCouple(const G4Material* material,
                                                       const G4Region* region) {
  if (material == nullptr) return nullptr;
  const G4ProductionCutsTable* table = G4ProductionCutsTable::GetProductionCutsTable();
  const G4Region* world = FindRegion("world");
  // Cuts come from the given region, else the world region, else the table default; a region whose
  // cuts are null also falls back to the default.
  const G4ProductionCuts* cuts = region != nullptr  ? region->GetProductionCuts()
                                 : world != nullptr ? world->GetProductionCuts()
                                                    : table->GetDefaultProductionCuts();
  if (cuts == nullptr) cuts = table->GetDefaultProductionCuts();
  // A couple must match both the material and the very same cuts object, so only couples built for
  // the geometry are found; a material placed only in a region with its own cuts is not found
  // under the world's cuts.
  for (std::size_t i = 0; i < table->GetTableSize(); ++i) {
    const G4MaterialCutsCouple* couple = table->GetMaterialCutsCouple(static_cast<G4int>(i));
    if (couple->GetMaterial() == material && couple->GetProductionCuts() == cuts) return couple;
  }
  Warn("No material-cuts couple of " + material->GetName() +
       " in the geometry (the Get methods need /run/initialize and a volume of it)");
  return nullptr;
}

G4VProcess* G4EmCalculator::FindProcess(const G4ParticleDefinition* part,
                                        const G4String& processName) {
  // A missing particle or process manager returns null without a further warning.
  if (part == nullptr || part->GetProcessManager() == nullptr) return nullptr;
  G4VProcess* process = part->GetProcessManager()->GetProcess(processName);
  if (process == nullptr) Warn("No process " + processName + " for " + part->GetParticleName());
  return process;
}

G4double G4EmCalculator::GetDEDX(G4double kinEnergy, const G4ParticleDefinition* p,
                                 const G4Material* mat, const G4Region* region) {
  const G4MaterialCutsCouple* couple = FindCouple(mat, region);
  // Zero when no couple exists for the material and region.
  return couple != nullptr ? G4LossTableManager::Instance()->GetDEDX(p, kinEnergy, couple) : 0.0;
}

G4double G4EmCalculator::GetDEDX(G4double kinEnergy, const G4String& part, const G4String& mat,
                                 const G4String& regname) {
  return GetDEDX(kinEnergy, FindParticle(part), FindMaterial(mat), FindRegion(regname));
}

G4double G4EmCalculator::GetRangeFromRestricteDEDX(G4double kinEnergy,
                                                   const G4ParticleDefinition* p,
                                                   const G4Material* mat, const G4Region* region) {
  const G4MaterialCutsCouple* couple = FindCouple(mat, region);
  return couple != nullptr ? G4LossTableManager::Instance()->GetRange(p, kinEnergy, couple) : 0.0;
}

G4double G4EmCalculator::GetCSDARange(G4double kinEnergy, const G4ParticleDefinition* p,
                                      const G4Material* mat, const G4Region* region) {
  const G4MaterialCutsCouple* couple = FindCouple(mat, region);
  return couple != nullptr ? G4LossTableManager::Instance()->GetCSDARange(p, kinEnergy, couple)
                           : 0.0;
}

G4double G4EmCalculator::GetCSDARange(G4double kinEnergy, const G4String& part, const G4String& mat,
                                      const G4String& regname) {
  return GetCSDARange(kinEnergy, FindParticle(part), FindMaterial(mat), FindRegion(regname));
}

G4double G4EmCalculator::GetRange(G4double kinEnergy, const G4ParticleDefinition* p,
                                  const G4Material* mat, const G4Region* region) {
  // This is the range from restricted dE/dx, not the CSDA range.
  return GetRangeFromRestricteDEDX(kinEnergy, p, mat, region);
}

G4double G4EmCalculator::GetRange(G4double kinEnergy, const G4String& part, const G4String& mat,
                                  const G4String& regname) {
  return GetRange(kinEnergy, FindParticle(part), FindMaterial(mat), FindRegion(regname));
}

G4double G4EmCalculator::GetKinEnergy(G4double range, const G4ParticleDefinition* p,
                                      const G4Material* mat, const G4Region* region) {
  const G4MaterialCutsCouple* couple = FindCouple(mat, region);
  // Inverse of the range lookup; zero when no couple matches.
  return couple != nullptr ? G4LossTableManager::Instance()->GetEnergy(p, range, couple) : 0.0;
}

G4double G4EmCalculator::GetCrossSectionPerVolume(G4double kinEnergy, const G4ParticleDefinition* p,
                                                  const G4String& processName,
                                                  const G4Material* mat, const G4Region* region) {
  const G4MaterialCutsCouple* couple = FindCouple(mat, region);
  G4VProcess* process = FindProcess(p, processName);
  if (couple == nullptr || process == nullptr) return 0.0;
  // Energy-loss processes are tested first, then discrete ones, then multiple scattering; any
  // other process gives zero.
  if (auto* loss = dynamic_cast<G4VEnergyLossProcess*>(process)) {
    return loss->GetCrossSection(kinEnergy, couple);
  }
  if (auto* discrete = dynamic_cast<G4VEmProcess*>(process)) {
    return discrete->GetCrossSection(kinEnergy, couple);
  }
  if (auto* msc = dynamic_cast<G4VMultipleScattering*>(process)) {
    // The transport cross section 1/lambda_1.
    G4VMscModel* model = msc->SelectModel(kinEnergy, static_cast<std::size_t>(couple->GetIndex()));
    // The couple is set on the model before the mean free path is asked for.
    model->SetCurrentCouple(couple);
    const G4double path = model->GetTransportMeanFreePath(p, kinEnergy);
    // A non-positive or DBL_MAX transport path gives a zero cross section.
    return path > 0.0 && path < DBL_MAX ? 1.0 / path : 0.0;
  }
  return 0.0;
}

G4double G4EmCalculator::GetMeanFreePath(G4double kinEnergy, const G4ParticleDefinition* p,
                                         const G4String& processName, const G4Material* mat,
                                         const G4Region* region) {
  const G4double cross = GetCrossSectionPerVolume(kinEnergy, p, processName, mat, region);
  // A zero cross section is reported as an endless path, DBL_MAX.
  return cross > 0.0 ? 1.0 / cross : DBL_MAX;
}

G4double G4EmCalculator::GetMeanFreePath(G4double kinEnergy, const G4String& part,
                                         const G4String& processName, const G4String& mat,
                                         const G4String& regname) {
  return GetMeanFreePath(kinEnergy, FindParticle(part), processName, FindMaterial(mat),
                         FindRegion(regname));
}

G4VEmModel* G4EmCalculator::FindModel(G4VProcess* process, G4double kinEnergy, G4double& smoothing,
                                      const G4ParticleDefinition* particle,
                                      const G4Material* material, G4double cut, G4bool lambda) {
  // The factor stays 1 unless two positive values meet at a junction.
  smoothing = 1.0;
  const std::vector<G4VEmModel*> models = ModelsOf(process);
  if (models.empty()) return nullptr;
  std::size_t i = 0;
  while (i + 1 < models.size() && kinEnergy >= models[i + 1]->LowEnergyLimit()) ++i;
  if (i > 0) {
    const G4double junction = models[i]->LowEnergyLimit();
    auto value = [&](G4VEmModel* model) {
      return lambda ? model->CrossSectionPerVolume(material, particle, junction, cut)
                    : model->ComputeDEDXPerVolume(material, particle, junction, cut);
    };
    const G4double below = value(models[i - 1]);
    const G4double above = value(models[i]);
    // The factor equals below/above at the junction and fades as junction/E above it. Example: a 2
    // MeV junction with below 10 and above 8 gives 1.25 at 2 MeV, 1.125 at 4 MeV and 1.025 at 20
    // MeV.
    if (below > 0.0 && above > 0.0) smoothing = 1.0 + (below / above - 1.0) * junction / kinEnergy;
  }
  return models[i];
}

G4double G4EmCalculator::ComputeDEDX(G4double kinEnergy, const G4ParticleDefinition* p,
                                     const G4String& processName, const G4Material* mat,
                                     G4double cut) {
  G4VProcess* process = FindProcess(p, processName);
  if (process == nullptr || mat == nullptr) return 0.0;
  G4double smoothing = 1.0;
  // The false flag makes the junction factor compare dE/dx rather than cross sections.
  G4VEmModel* model = FindModel(process, kinEnergy, smoothing, p, mat, cut, false);
  return model != nullptr ? smoothing * model->ComputeDEDXPerVolume(mat, p, kinEnergy, cut) : 0.0;
}

G4double G4EmCalculator::ComputeElectronicDEDX(G4double kinEnergy, const G4ParticleDefinition* p,
                                               const G4Material* mat, G4double cut) {
  if (p == nullptr || p->GetProcessManager() == nullptr) return 0.0;
  G4double dedx = 0.0;
  const G4ProcessVector* processes = p->GetProcessManager()->GetProcessList();
  // Each energy-loss process of the particle adds its own dE/dx, which ComputeDEDX then finds
  // again by name.
  for (std::size_t i = 0; i < processes->entries(); ++i) {
    auto* loss = dynamic_cast<G4VEnergyLossProcess*>((*processes)[static_cast<G4int>(i)]);
    if (loss != nullptr) dedx += ComputeDEDX(kinEnergy, p, loss->GetProcessName(), mat, cut);
  }
  return dedx;
}

G4double G4EmCalculator::ComputeNuclearDEDX(G4double, const G4ParticleDefinition*,
                                            const G4Material*) {
  // Always zero here, so the total dE/dx equals the electronic part.
  return 0.0;
}

G4double G4EmCalculator::ComputeTotalDEDX(G4double kinEnergy, const G4ParticleDefinition* p,
                                          const G4Material* mat, G4double cut) {
  return ComputeElectronicDEDX(kinEnergy, p, mat, cut) + ComputeNuclearDEDX(kinEnergy, p, mat);
}

G4double G4EmCalculator::ComputeTotalDEDX(G4double kinEnergy, const G4String& part,
                                          const G4String& mat, G4double cut) {
  return ComputeTotalDEDX(kinEnergy, FindParticle(part), FindMaterial(mat), cut);
}

G4double G4EmCalculator::ComputeCrossSectionPerVolume(G4double kinEnergy,
                                                      const G4ParticleDefinition* p,
                                                      const G4String& processName,
                                                      const G4Material* mat, G4double cut) {
  G4VProcess* process = FindProcess(p, processName);
  if (process == nullptr || mat == nullptr) return 0.0;
  G4double smoothing = 1.0;
  // The true flag makes the junction factor compare cross sections.
  G4VEmModel* model = FindModel(process, kinEnergy, smoothing, p, mat, cut, true);
  return model != nullptr ? smoothing * model->CrossSectionPerVolume(mat, p, kinEnergy, cut) : 0.0;
}

G4double G4EmCalculator::ComputeCrossSectionPerAtom(G4double kinEnergy,
                                                    const G4ParticleDefinition* p,
                                                    const G4String& processName, G4double Z,
                                                    G4double A, G4double cut) {
  G4VProcess* process = FindProcess(p, processName);
  if (process == nullptr) return 0.0;
  const std::vector<G4VEmModel*> models = ModelsOf(process);
  if (models.empty()) return 0.0;
  std::size_t i = 0;
  while (i + 1 < models.size() && kinEnergy >= models[i + 1]->LowEnergyLimit()) ++i;
  return models[i]->ComputeCrossSectionPerAtom(p, kinEnergy, Z, A, cut);
}

G4double G4EmCalculator::ComputeMeanFreePath(G4double kinEnergy, const G4ParticleDefinition* p,
                                             const G4String& processName, const G4Material* mat,
                                             G4double cut) {
  const G4double cross = ComputeCrossSectionPerVolume(kinEnergy, p, processName, mat, cut);
  // DBL_MAX when the cross section is zero, including when no process or model applies.
  return cross > 0.0 ? 1.0 / cross : DBL_MAX;
}

G4double G4EmCalculator::ComputeEnergyCutFromRangeCut(G4double range, const G4ParticleDefinition* p,
                                                      const G4Material* mat) {
  // The range-to-energy conversion is left to the production cuts table.
  return G4ProductionCutsTable::GetProductionCutsTable()->ConvertRangeToEnergy(p, mat, range);
}
