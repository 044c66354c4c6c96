/*
 * Discrete process that runs interaction models for a single particle. PreparePhysicsTable fixes
 * the particle and reads global parameters. BuildPhysicsTable may tabulate the macroscopic cross
 * section per couple. During tracking, PostStepGetPhysicalInteractionLength turns that cross
 * section into a step limit, and PostStepDoIt picks a model, samples secondaries and optionally
 * applies production cuts. For charged particles with a table, preStepLambda carries an upper
 * bound from the step limit to PostStepDoIt, which accepts by rejection, so the two calls must
 * alternate within each step.
 */
#include "G4VEmProcess.hh"

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4EmParameters.hh"
#include "G4Exception.hh"
#include "G4Gamma.hh"
#include "G4LossTableManager.hh"
#include "G4ParticleDefinition.hh"
#include "G4Positron.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4ProductionCutsIndex.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Step.hh"
#include "G4Track.hh"
#include "G4UnitsTable.hh"
#include "G4VEmModel.hh"
#include "G4ios.hh"
#include "Randomize.hh"

// Reports through its own fParticleChange and acts only after steps; energy limits and
// lambdaFactor start from the global parameters.
G4VEmProcess::G4VEmProcess(const G4String& name, G4ProcessType type)
    : G4VDiscreteProcess(name, type), lManager(G4LossTableManager::Instance()) {
  pParticleChange = &fParticleChange;
  enableAtRestDoIt = false;
  enableAlongStepDoIt = false;
  const G4EmParameters* parameters = G4EmParameters::Instance();
  minKinEnergy = parameters->MinKinEnergy();
  maxKinEnergy = parameters->MaxKinEnergy();
  lambdaFactor = parameters->LambdaFactor();
  secParticles.reserve(8);
  lManager->Register(this);
}

G4VEmProcess::~G4VEmProcess() {
  lManager->DeRegister(this);
}

// A null model is ignored. A model added for several orders or regions appears once in emModels,
// and every model writes into this process's particle change.
void G4VEmProcess::AddEmModel(G4int order, G4VEmModel* model, const G4Region* region) {
  if (model == nullptr) return;
  modelManager.AddEmModel(order, model, nullptr, region);
  if (std::find(emModels.begin(), emModels.end(), model) == emModels.end()) {
    emModels.push_back(model);
  }
  model->SetParticleChange(&fParticleChange);
}

void G4VEmProcess::SetEmModel(G4VEmModel* model, G4int index) {
  detail::PutModel(emModels, model, index);
}

// Out-of-range indices give null.
G4VEmModel* G4VEmProcess::EmModel(std::size_t index) const {
  return index < emModels.size() ? emModels[index] : nullptr;
}

G4VEmModel* G4VEmProcess::GetModelByIndex(G4int idx, G4bool ver) const {
  return modelManager.GetModel(idx, ver);
}

G4VEmModel* G4VEmProcess::SelectModelForMaterial(G4double kinEnergy, std::size_t idxCouple) const {
  return const_cast<G4EmModelManager&>(modelManager).SelectModel(kinEnergy, idxCouple);
}

const G4Element* G4VEmProcess::GetCurrentElement() const {
  return currentModel != nullptr ? currentModel->GetCurrentElement() : nullptr;
}

void G4VEmProcess::PreparePhysicsTable(const G4ParticleDefinition& part) {
  // The first call fixes the particle; any other particle is a fatal error, since cuts and tables
  // serve one.
  if (currentParticle == nullptr) currentParticle = &part;
  if (&part != currentParticle) {
    G4ExceptionDescription message;
    message << "The process " << GetProcessName() << " was already set up for "
            << currentParticle->GetParticleName() << "; a process serves one particle, so "
            << part.GetParticleName() << " needs its own instance.";
    G4Exception("G4VEmProcess::PreparePhysicsTable()", "em0001", FatalException, message);
    return;
  }
  const G4EmParameters* parameters = G4EmParameters::Instance();
  SetVerboseLevel(parameters->Verbose());
  // Values marked by the act flags are kept; the rest are refreshed from the parameters on each
  // call.
  if (!actMinKinEnergy) minKinEnergy = parameters->MinKinEnergy();
  if (!actMaxKinEnergy) maxKinEnergy = parameters->MaxKinEnergy();
  lambdaFactor = parameters->LambdaFactor();
  if (!actBinning) {
    // Bins per decade times the rounded number of decades: 100 eV to 100 TeV is 12 decades, so 7
    // per decade gives 84.
    nLambdaBins = parameters->NumberOfBinsPerDecade() *
                  static_cast<G4int>(std::lround(std::log10(maxKinEnergy / minKinEnergy)));
  }
  applyCuts = parameters->ApplyCuts();
  isCharged = part.GetPDGCharge() != 0.;
  // Charged particles are moved from fEmNoIntegral to fEmOnePeak, which the step limit and
  // PostStepDoIt treat with the integral method.
  if (isCharged && fXSType == fEmNoIntegral) fXSType = fEmOnePeak;
  // InitialiseProcess runs only once, even if tables are prepared again.
  if (!isInitialised) {
    InitialiseProcess(currentParticle);
    isInitialised = true;
  }
  theCuts = modelManager.Initialise(currentParticle, secondaryParticle, verboseLevel);
  // Re-points every model at this process's particle change before tables are built.
  for (G4VEmModel* model : emModels) {
    if (model != nullptr) model->SetParticleChange(&fParticleChange);
  }
  const G4ProductionCutsTable* table = G4ProductionCutsTable::GetProductionCutsTable();
  theCutsGamma = table->GetEnergyCutsVector(idxG4GammaCut);
  theCutsElectron = table->GetEnergyCutsVector(idxG4ElectronCut);
  theCutsPositron = table->GetEnergyCutsVector(idxG4PositronCut);
  currentCouple = nullptr;
}

void G4VEmProcess::BuildPhysicsTable(const G4ParticleDefinition& part) {
  if (&part != currentParticle) return;
  theLambdaTable.reset();
  theEnergyOfCrossSectionMax.clear();
  // With buildLambdaTable off, theLambdaTable stays empty and the model computes cross sections at
  // each step.
  if (buildLambdaTable) {
    const G4ProductionCutsTable* cutsTable = G4ProductionCutsTable::GetProductionCutsTable();
    const std::size_t numOfCouples = cutsTable->GetTableSize();
    theLambdaTable.reset(new G4PhysicsTable(numOfCouples));
    for (std::size_t i = 0; i < numOfCouples; ++i) {
      auto vector = std::make_unique<G4PhysicsLogVector>(
          minKinEnergy, maxKinEnergy, static_cast<std::size_t>(std::max(nLambdaBins, 3)), true);
      modelManager.FillLambdaVector(
          vector.get(), cutsTable->GetMaterialCutsCouple(static_cast<G4int>(i)), startFromNull);
      vector->FillSecondDerivatives();
      // Kept per couple as input to the integral method's upper bound.
      theEnergyOfCrossSectionMax.push_back(detail::EnergyOfCrossSectionMax(*vector));
      theLambdaTable->push_back(vector.release());
    }
  }
  currentCouple = nullptr;
  if (verboseLevel > 0) StreamInfo(G4cout);
}

void G4VEmProcess::StartTracking(G4Track* track) {
  G4VDiscreteProcess::StartTracking(track);
  // Nothing of the interaction-length count carries over from the previous track.
  theNumberOfInteractionLengthLeft = -1.0;
  currentInteractionLength = DBL_MAX;
  for (G4VEmModel* model : emModels) {
    if (model != nullptr) model->StartTracking(track);
  }
}

G4double G4VEmProcess::ComputeCurrentLambda(G4double kinEnergy) {
  // Negative spline values are clamped to zero; without a table the model for this energy and
  // couple computes it, with a DBL_MAX cut passed as zero.
  if (theLambdaTable) return std::max(0.0, (*theLambdaTable)[currentCoupleIndex]->Value(kinEnergy));
  currentModel = modelManager.SelectModel(kinEnergy, currentCoupleIndex);
  return std::max(
      0.0, currentModel->CrossSection(
               currentCouple, currentParticle, kinEnergy,
               (*theCuts)[currentCoupleIndex] == DBL_MAX ? 0.0 : (*theCuts)[currentCoupleIndex]));
}

G4double G4VEmProcess::PostStepGetPhysicalInteractionLength(const G4Track& track,
                                                            G4double previousStepSize,
                                                            G4ForceCondition* condition) {
  *condition = NotForced;
  DefineMaterial(track.GetMaterialCutsCouple());
  const G4double energy = track.GetKineticEnergy();
  // Integral method: preStepLambda is an upper bound over the step, and PostStepDoIt accepts with
  // the ratio of the value at its energy to that bound.
  if (isCharged && fXSType != fEmNoIntegral && theLambdaTable) {
    preStepLambda =
        std::max(0.0, detail::MaxCrossSectionAlongStep(
                          *(*theLambdaTable)[currentCoupleIndex], energy,
                          theEnergyOfCrossSectionMax[currentCoupleIndex], lambdaFactor));
  } else {
    preStepLambda = ComputeCurrentLambda(energy);
  }
  return detail::StepToInteraction(
      preStepLambda, theNumberOfInteractionLengthLeft, currentInteractionLength,
      [this] { ResetNumberOfInteractionLengthLeft(); },
      [this, previousStepSize] { SubtractNumberOfInteractionLengthLeft(previousStepSize); });
}

G4VParticleChange* G4VEmProcess::PostStepDoIt(const G4Track& track, const G4Step&) {
  fParticleChange.InitializeForPostStep(track);
  ClearNumberOfInteractionLengthLeft();
  const G4double energy = track.GetKineticEnergy();
  const G4MaterialCutsCouple* couple = track.GetMaterialCutsCouple();
  DefineMaterial(couple);
  if (isCharged && fXSType != fEmNoIntegral && theLambdaTable) {
    // Acceptance is lambda / preStepLambda, e.g. 75% for a bound of 2 per mm and an end value of
    // 1.5 per mm; a rejected step leaves the track unchanged.
    if (preStepLambda * G4UniformRand() >= ComputeCurrentLambda(energy)) return &fParticleChange;
  }
  currentModel = modelManager.SelectModel(energy, currentCoupleIndex);
  // A model inactive at this energy yields no interaction.
  if (!currentModel->IsActive(energy)) return &fParticleChange;

  secParticles.clear();
  currentModel->SampleSecondaries(&secParticles, couple, track.GetDynamicParticle(),
                                  (*theCuts)[currentCoupleIndex]);
  G4double localDeposit = 0.0;
  for (G4DynamicParticle* secondary : secParticles) {
    // Only gammas and electrons are checked; positrons and others are always added. Those below
    // cut are deleted here and their energy is deposited locally.
    if (applyCuts) {
      const G4ParticleDefinition* definition = secondary->GetDefinition();
      const G4double energyOfSecondary = secondary->GetKineticEnergy();
      const G4bool belowCut = (definition == G4Gamma::Gamma() &&
                               energyOfSecondary < (*theCutsGamma)[currentCoupleIndex]) ||
                              (definition == G4Electron::Electron() &&
                               energyOfSecondary < (*theCutsElectron)[currentCoupleIndex]);
      if (belowCut) {
        localDeposit += energyOfSecondary;
        delete secondary;
        continue;
      }
    }
    fParticleChange.AddSecondary(secondary);
  }
  if (localDeposit > 0.0) {
    fParticleChange.ProposeLocalEnergyDeposit(fParticleChange.GetLocalEnergyDeposit() +
                                              localDeposit);
  }
  // A charged primary stopped by the interaction comes to rest (or ends without an at-rest
  // process); a photon with no energy left is gone.
  if (fParticleChange.GetProposedKineticEnergy() <= 0.0 &&
      fParticleChange.GetTrackStatus() == fAlive) {
    const G4ProcessManager* manager = currentParticle->GetProcessManager();
    // Stopped but alive only for a charged particle whose manager has at-rest processes; otherwise
    // killed.
    const G4bool atRest =
        isCharged && manager != nullptr && manager->GetAtRestProcessVector()->entries() > 0;
    fParticleChange.ProposeTrackStatus(atRest ? fStopButAlive : fStopAndKill);
  }
  return &fParticleChange;
}

G4double G4VEmProcess::GetCrossSection(const G4double kinEnergy,
                                       const G4MaterialCutsCouple* couple) {
  return GetLambda(kinEnergy, couple);
}

G4double G4VEmProcess::ComputeCrossSectionPerAtom(G4double kineticEnergy, G4double Z, G4double A,
                                                  G4double cut) {
  // Uses currentCoupleIndex from the last DefineMaterial call; with no model the result is zero.
  currentModel = modelManager.SelectModel(kineticEnergy, currentCoupleIndex);
  return currentModel != nullptr
             ? currentModel->ComputeCrossSectionPerAtom(currentParticle, kineticEnergy, Z, A, cut)
             : 0.0;
}

G4double G4VEmProcess::MeanFreePath(const G4Track& track) {
  const G4double lambda = GetLambda(track.GetKineticEnergy(), track.GetMaterialCutsCouple());
  // A zero cross section means no interaction, reported as a DBL_MAX mean free path.
  return lambda > 0.0 ? 1.0 / lambda : DBL_MAX;
}

G4double G4VEmProcess::GetMeanFreePath(const G4Track& track, G4double,
                                       G4ForceCondition* condition) {
  *condition = NotForced;
  return MeanFreePath(track);
}

void G4VEmProcess::StreamInfo(std::ostream& out) const {
  out << G4endl << GetProcessName() << ":  for " << currentParticle->GetParticleName()
      << "  SubType=" << GetProcessSubType() << G4endl;
  if (buildLambdaTable) {
    out << "      Lambda table from " << G4BestUnit(minKinEnergy, "Energy") << " to "
        << G4BestUnit(maxKinEnergy, "Energy") << ", "
        << G4lrint(nLambdaBins / std::log10(maxKinEnergy / minKinEnergy))
        << " bins/decade, spline: 1" << G4endl;
  }
  StreamProcessInfo(out);
  const_cast<G4EmModelManager&>(modelManager).DumpModelList(out, verboseLevel);
}

void G4VEmProcess::ProcessDescription(std::ostream& outFile) const {
  StreamInfo(outFile);
}
