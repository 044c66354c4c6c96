/*
 * Drives a discrete hadronic process from cross sections to a final state. BuildPhysicsTable
 * tabulates each material's cross section per volume on a log energy grid and keeps one table set
 * per particle. GetMeanFreePath reads those tables, or computes directly when no table fits, and
 * applies the scale factor. PostStepDoIt samples a target nucleus and picks the first registered
 * model whose energy window and applicability accept the projectile; FillResult then turns that
 * model's final state into the process's particle change. Each process enters the singleton store
 * on construction and leaves it on destruction.
 */
#include "G4HadronicProcess.hh"

#include <cfloat>
#include <ostream>

#include "G4CrossSectionDataStore.hh"
#include "G4DynamicParticle.hh"
#include "G4Element.hh"
#include "G4Exception.hh"
#include "G4HadFinalState.hh"
#include "G4HadronicInteraction.hh"
#include "G4HadronicProcessStore.hh"
#include "G4Material.hh"
#include "G4ParticleDefinition.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4VCrossSectionDataSet.hh"
#include "G4ios.hh"

namespace {

// The tabulation grid of the cross sections per volume: thermal neutrons to 1 GeV.
const G4double kTableMinEnergy = 1.0e-5 * eV;
const G4double kTableMaxEnergy = 1.0 * GeV;
// The grid spans 1e-5 eV to 1e9 eV, which is fourteen decades, so 14 * 20 bins gives 20 log bins
// per decade.
const std::size_t kTableBins = 14 * 20;

}  // namespace

G4HadronicProcess::G4HadronicProcess(const G4String& processName, G4ProcessType procType)
    : G4VDiscreteProcess(processName, procType),
      theCrossSectionDataStore(std::make_unique<G4CrossSectionDataStore>()),
      theOwnedChange(std::make_unique<G4ParticleChange>()) {
  // theTotalResult is only a view on the owned change, and pParticleChange is the base-class
  // pointer, so both must point at the same object.
  theTotalResult = theOwnedChange.get();
  pParticleChange = theTotalResult;
  SetProcessSubType(fHadronInelastic);
  G4HadronicProcessStore::Instance()->Register(this);
}

G4HadronicProcess::G4HadronicProcess(const G4String& processName, G4HadronicProcessType subType)
    : G4HadronicProcess(processName, fHadronic) {
  // Delegation first sets the type to fHadronic with the inelastic sub-type, which this line then
  // replaces.
  SetProcessSubType(subType);
}

G4HadronicProcess::~G4HadronicProcess() {
  G4HadronicProcessStore::Instance()->DeRegister(this);
}

void G4HadronicProcess::RegisterMe(G4HadronicInteraction* a) {
  // Null models are ignored and duplicates are not checked; the order of registration is the order
  // in which ChooseHadronicInteraction tries the models.
  if (a == nullptr) return;
  theModels.push_back(a);
  G4HadronicProcessStore::Instance()->RegisterInteraction(this, a);
}

void G4HadronicProcess::AddDataSet(G4VCrossSectionDataSet* aDataSet) {
  theCrossSectionDataStore->AddDataSet(aDataSet);
}

G4HadronicInteraction* G4HadronicProcess::GetHadronicModel(const G4String& modelName) {
  for (G4HadronicInteraction* model : theModels) {
    if (model->GetModelName() == modelName) return model;
  }
  return nullptr;
}

void G4HadronicProcess::MultiplyCrossSectionBy(G4double factor) {
  // The negated test also refuses NaN. An accepted factor replaces the previous one rather than
  // multiplying it: calling with 2 and then with 3 leaves 3.
  if (!(factor > 0.)) {
    G4ExceptionDescription message;
    message << GetProcessName() << ": the cross-section factor " << factor
            << " is not positive and is refused";
    G4Exception("G4HadronicProcess::MultiplyCrossSectionBy()", "had015", JustWarning, message);
    return;
  }
  aScaleFactor = factor;
}

G4double G4HadronicProcess::GetElementCrossSection(const G4DynamicParticle* part,
                                                   const G4Element* elm, const G4Material* mat) {
  return aScaleFactor * theCrossSectionDataStore->GetCrossSection(part, elm, mat);
}

void G4HadronicProcess::PreparePhysicsTable(const G4ParticleDefinition& particle) {
  G4HadronicProcessStore::Instance()->RegisterParticle(this, &particle);
}

void G4HadronicProcess::BuildPhysicsTable(const G4ParticleDefinition& particle) {
  theCrossSectionDataStore->BuildPhysicsTable(particle);
  for (G4HadronicInteraction* model : theModels) model->BuildPhysicsTable(particle);

  const G4MaterialTable* materials = G4Material::GetMaterialTable();
  // There is one vector per material in material-table order, so position i must belong to the
  // material whose GetIndex() is i for GetMeanFreePath to find it.
  std::vector<G4PhysicsLogVector> tables;
  tables.reserve(materials->size());
  // The probe is reused for every grid point and only its kinetic energy changes; its direction is
  // arbitrary.
  G4DynamicParticle probe(&particle, G4ThreeVector(0., 0., 1.), 0.);
  for (const G4Material* material : *materials) {
    G4PhysicsLogVector table(kTableMinEnergy, kTableMaxEnergy, kTableBins);
    for (std::size_t i = 0; i < table.GetVectorLength(); ++i) {
      probe.SetKineticEnergy(table.Energy(i));
      // The tables hold unscaled values and aScaleFactor is applied at lookup, so changing the
      // factor needs no rebuild.
      table.PutValue(i, theCrossSectionDataStore->ComputeCrossSection(&probe, material));
    }
    tables.push_back(std::move(table));
  }
  // Rebuilding for a particle already seen replaces its table set instead of adding a second one.
  for (auto& entry : theTables) {
    if (entry.first == &particle) {
      entry.second = std::move(tables);
      return;
    }
  }
  theTables.emplace_back(&particle, std::move(tables));
}

void G4HadronicProcess::DumpPhysicsTable(const G4ParticleDefinition& p) {
  theCrossSectionDataStore->DumpPhysicsTable(p);
}

const std::vector<G4PhysicsLogVector>* G4HadronicProcess::TablesFor(
    const G4ParticleDefinition* particle) const {
  for (const auto& entry : theTables) {
    if (entry.first == particle) return &entry.second;
  }
  return nullptr;
}

void G4HadronicProcess::StartTracking(G4Track* track) {
  G4VDiscreteProcess::StartTracking(track);
  // Resets the cached cross section so that a new track does not start with the previous track's
  // value.
  theLastCrossSection = 0.0;
}

G4double G4HadronicProcess::GetMeanFreePath(const G4Track& aTrack, G4double, G4ForceCondition*) {
  const G4Material* material = aTrack.GetMaterial();
  const G4DynamicParticle* particle = aTrack.GetDynamicParticle();
  const std::vector<G4PhysicsLogVector>* tables = TablesFor(particle->GetDefinition());
  // A particle with no tables, or a material whose index lies past the table set (for example one
  // created after the build), falls back to a direct computation.
  if (tables != nullptr && material->GetIndex() < tables->size()) {
    theLastCrossSection =
        aScaleFactor * (*tables)[material->GetIndex()].Value(particle->GetKineticEnergy());
  } else {
    theLastCrossSection =
        aScaleFactor * theCrossSectionDataStore->ComputeCrossSection(particle, material);
  }
  // A zero cross section means no interaction, which is reported as the largest double as the mean
  // free path.
  return theLastCrossSection > 0. ? 1.0 / theLastCrossSection : DBL_MAX;
}

G4HadronicInteraction* G4HadronicProcess::ChooseHadronicInteraction(
    const G4HadProjectile& aHadProjectile, G4Nucleus& aTargetNucleus, const G4Material*,
    const G4Element*) {
  const G4double energy = aHadProjectile.GetKineticEnergy();
  // The first match wins and both bounds are inclusive: if one model covers 0 to 25 GeV and
  // another starts at 20 GeV, the one registered earlier is used at 22 GeV. The material and
  // element are not consulted here.
  for (G4HadronicInteraction* model : theModels) {
    if (energy >= model->GetMinEnergy() && energy <= model->GetMaxEnergy() &&
        model->IsApplicable(aHadProjectile, aTargetNucleus)) {
      return model;
    }
  }
  return nullptr;
}

G4VParticleChange* G4HadronicProcess::PostStepDoIt(const G4Track& aTrack, const G4Step&) {
  // Initialising before the early returns keeps the returned change valid for the current track
  // even when nothing happens.
  theTotalResult->Initialize(aTrack);
  // Clearing the remaining interaction lengths makes the next step sample a new one.
  ClearNumberOfInteractionLengthLeft();
  if (aTrack.GetTrackStatus() != fAlive) return theTotalResult;

  const G4Material* material = aTrack.GetMaterial();
  const G4Element* element =
      theCrossSectionDataStore->SampleZandA(aTrack.GetDynamicParticle(), material, targetNucleus);
  thePro.Initialise(aTrack);
  theInteraction = ChooseHadronicInteraction(thePro, targetNucleus, material, element);
  if (theInteraction == nullptr) {
    G4ExceptionDescription message;
    DumpState(aTrack, "ChooseHadronicInteraction", message);
    message << "no model of " << GetProcessName() << " applies; the track goes on unchanged";
    G4Exception("G4HadronicProcess::PostStepDoIt()", "had005", JustWarning, message);
    // The change was only initialised, so the track continues as it was.
    return theTotalResult;
  }
  FillResult(theInteraction->ApplyYourself(thePro, targetNucleus), aTrack);
  return theTotalResult;
}

G4bool G4HadronicProcess::IsTrackedResidual(const G4ParticleDefinition* particle) const {
  // Only nuclei can be dropped; every other secondary is tracked.
  if (particle->GetParticleType() != "nucleus") return true;
  const G4ProcessManager* manager = particle->GetProcessManager();
  // A nucleus type with no process manager is not tracked, so its kinetic energy goes to the local
  // deposit.
  if (manager == nullptr) return false;
  // Transportation alone would carry a recoil nucleus through the whole detector.
  return manager->GetAlongStepProcessVector()->entries() > 1;
}

void G4HadronicProcess::FillResult(G4HadFinalState* aR, const G4Track& aT) {
  G4double localDeposit = aR->GetLocalEnergyDeposit();
  // stopAndKill ends the track with zero energy; any other status keeps the track with the model's
  // energy.
  if (aR->GetStatusChange() == stopAndKill) {
    theTotalResult->ProposeTrackStatus(fStopAndKill);
    theTotalResult->ProposeEnergy(0.0);
  } else {
    const G4double energy = aR->GetEnergyChange();
    // A negative energy is clamped to zero. A track left with no energy keeps its direction and is
    // stopped but kept alive, so at-rest processes can still act on it.
    theTotalResult->ProposeEnergy(std::max(energy, 0.0));
    if (energy > 0.) {
      theTotalResult->ProposeMomentumDirection(aR->GetMomentumChange());
    } else {
      theTotalResult->ProposeTrackStatus(fStopButAlive);
    }
  }

  const std::size_t count = aR->GetNumberOfSecondaries();
  // The count includes secondaries dropped below, so it is an upper bound on what the change
  // receives.
  theTotalResult->SetNumberOfSecondaries(static_cast<G4int>(count));
  for (std::size_t i = 0; i < count; ++i) {
    G4HadSecondary* secondary = aR->GetSecondary(i);
    G4DynamicParticle* particle = secondary->GetParticle();
    // A dropped residual adds its kinetic energy to the local deposit, and its dynamic particle is
    // deleted here because no track takes it.
    if (!IsTrackedResidual(particle->GetDefinition())) {
      localDeposit += particle->GetKineticEnergy();
      delete particle;
      continue;
    }
    // A negative delay is clamped so that no secondary starts before its parent's time. Each
    // secondary takes the parent's position and touchable, and its weight is the parent's weight
    // times its own.
    const G4double delay = std::max(secondary->GetTime(), 0.0);
    auto* track = new G4Track(particle, aT.GetGlobalTime() + delay, aT.GetPosition());
    track->SetWeight(aT.GetWeight() * secondary->GetWeight());
    track->SetTouchableHandle(aT.GetTouchableHandle());
    theTotalResult->AddSecondary(track);
  }
  // Clearing leaves the model's final state empty for its next use; the kept dynamic particles now
  // belong to their new tracks.
  aR->ClearSecondaries();
  theTotalResult->ProposeLocalEnergyDeposit(localDeposit);
}

void G4HadronicProcess::DumpState(const G4Track& aTrack, const G4String& method,
                                  G4ExceptionDescription& message) {
  // Appends to the caller's message; the target Z and A are those from this process's last
  // sampling.
  message << "Unrecoverable error in the method " << method << " of " << GetProcessName()
          << "\n  track " << aTrack.GetTrackID() << ", "
          << aTrack.GetDefinition()->GetParticleName() << ", kinetic energy "
          << aTrack.GetKineticEnergy() / MeV << " MeV, in " << aTrack.GetMaterial()->GetName()
          << ", target Z = " << targetNucleus.GetZ_asInt() << ", A = " << targetNucleus.GetA_asInt()
          << "\n";
}

void G4HadronicProcess::ProcessDescription(std::ostream& outFile) const {
  // Writes one line such as "name: hadronic process (sub-type N) with the models M1 M2 and the
  // cross-section data sets D1.".
  outFile << GetProcessName() << ": hadronic process (sub-type " << GetProcessSubType()
          << ") with the models";
  for (const G4HadronicInteraction* model : theModels) outFile << " " << model->GetModelName();
  outFile << " and the cross-section data sets";
  for (const G4VCrossSectionDataSet* set : theCrossSectionDataStore->GetDataSetList()) {
    outFile << " " << set->GetName();
  }
  outFile << ".\n";
}
