/*
 * Implements multiple scattering as a continuous-only process tied to a single particle.
 * PreparePhysicsTable fixes that particle, initialises the models and reads the step-limit
 * settings. BuildPhysicsTable fills a log-spaced inverse transport-length vector for each
 * material-cuts couple and hands this table and the energy-loss process to every model. In each
 * step, AlongStepGetPhysicalInteractionLength chooses a model by energy and couple, asks it for a
 * true path limit and returns the geometric limit. AlongStepDoIt then turns the transported
 * geometric length back into a true length and applies a lateral displacement, clipped to stay
 * within the safety around the end point. isActive, currentModel, physStepLimit and tPathLength
 * pass from the first call to the second within a step.
 */
#include "G4VMultipleScattering.hh"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "G4EmParameters.hh"
#include "G4Exception.hh"
#include "G4LossTableManager.hh"
#include "G4ParticleDefinition.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4VEnergyLossProcess.hh"
#include "G4VMscModel.hh"
#include "G4ios.hh"

// minDisplacement2 is kept squared so it can be compared with mag2() without taking a square root.
G4VMultipleScattering::G4VMultipleScattering(const G4String& name, G4ProcessType type)
    : G4VContinuousDiscreteProcess(name, type),
      emManager(G4LossTableManager::Instance()),
      geomMin(0.05 * nm),
      minDisplacement2(geomMin * geomMin),
      lowestKinEnergy(10. * eV) {
  // Post-step actions are disabled, and all models write into this one particle change.
  pParticleChange = &fParticleChange;
  enablePostStepDoIt = false;
  emManager->Register(this);
}

G4VMultipleScattering::~G4VMultipleScattering() {
  emManager->DeRegister(this);
}

// A null model is ignored, and a model already in mscModels is not listed twice, but the model
// manager still receives every call.
void G4VMultipleScattering::AddEmModel(G4int order, G4VMscModel* model, const G4Region* region) {
  if (model == nullptr) return;
  modelManager.AddEmModel(order, model, nullptr, region);
  if (std::find(mscModels.begin(), mscModels.end(), model) == mscModels.end()) {
    mscModels.push_back(model);
  }
  model->SetParticleChange(&fParticleChange);
}

void G4VMultipleScattering::SetEmModel(G4VMscModel* model, G4int index) {
  detail::PutModel(mscModels, model, index);
}

// An index past the end gives nullptr rather than failing.
G4VMscModel* G4VMultipleScattering::EmModel(std::size_t index) const {
  return index < mscModels.size() ? mscModels[index] : nullptr;
}

G4VMscModel* G4VMultipleScattering::GetModelByIndex(G4int idx, G4bool ver) const {
  return static_cast<G4VMscModel*>(modelManager.GetModel(idx, ver));
}

// idx is the material-cuts couple index, so the chosen model can differ by region.
G4VMscModel* G4VMultipleScattering::SelectModel(G4double kinEnergy, std::size_t idx) {
  return static_cast<G4VMscModel*>(modelManager.SelectModel(kinEnergy, idx));
}

void G4VMultipleScattering::PreparePhysicsTable(const G4ParticleDefinition& part) {
  // The first particle prepared binds this instance; any other particle raises a fatal exception.
  if (firstParticle == nullptr) firstParticle = &part;
  if (&part != firstParticle) {
    G4ExceptionDescription message;
    message << "The process " << GetProcessName() << " was already set up for "
            << firstParticle->GetParticleName() << "; a process serves one particle, so "
            << part.GetParticleName() << " needs its own instance.";
    G4Exception("G4VMultipleScattering::PreparePhysicsTable()", "em0001", FatalException, message);
    return;
  }
  SetVerboseLevel(G4EmParameters::Instance()->Verbose());
  // InitialiseProcess runs only once, while model initialisation and the parameter reads below
  // repeat on every call.
  if (!isInitialised) {
    InitialiseProcess(firstParticle);
    isInitialised = true;
  }
  modelManager.Initialise(firstParticle, nullptr, verboseLevel);
  for (G4VMscModel* model : mscModels) {
    if (model == nullptr) continue;
    model->SetParticleChange(&fParticleChange);
    model->InitialiseParameters(firstParticle);
  }
  const G4EmParameters* parameters = G4EmParameters::Instance();
  // This uses the same within-1-keV mass test as the models to choose between the e+/e- settings
  // and the mu/hadron settings.
  const G4bool lepton = std::abs(firstParticle->GetPDGMass() - electron_mass_c2) < keV;
  facrange = lepton ? parameters->MscRangeFactor() : parameters->MscMuHadRangeFactor();
  stepLimit = lepton ? parameters->MscStepLimitType() : parameters->MscMuHadStepLimitType();
  latDisplacement =
      lepton ? parameters->LateralDisplacement() : parameters->MuHadLateralDisplacement();
  facgeom = parameters->MscGeomFactor();
  skin = parameters->MscSkin();
}

void G4VMultipleScattering::BuildPhysicsTable(const G4ParticleDefinition& part) {
  // Calls for any particle other than the bound one are ignored.
  if (&part != firstParticle) return;
  const G4ProductionCutsTable* cutsTable = G4ProductionCutsTable::GetProductionCutsTable();
  const std::size_t numOfCouples = cutsTable->GetTableSize();
  const G4EmParameters* parameters = G4EmParameters::Instance();
  // Resetting replaces any table from an earlier build, with one entry per couple, indexed like
  // the couple table.
  theLambdaTable.reset(new G4PhysicsTable(numOfCouples));
  for (std::size_t i = 0; i < numOfCouples; ++i) {
    auto vector = detail::MakeLogVector(parameters->MinKinEnergy(), parameters->MaxKinEnergy(),
                                        parameters->NumberOfBinsPerDecade());
    modelManager.FillLambdaVector(
        vector.get(), cutsTable->GetMaterialCutsCouple(static_cast<G4int>(i)), false, fTotal);
    // Second derivatives allow spline interpolation; release() hands ownership of the vector to
    // the table.
    vector->FillSecondDerivatives();
    theLambdaTable->push_back(vector.release());
  }
  // The models share the table; the energy-loss process gives them range and dE/dx.
  G4VEnergyLossProcess* ionisation = emManager->GetEnergyLossProcess(firstParticle);
  for (G4VMscModel* model : mscModels) {
    if (model == nullptr) continue;
    model->SetCrossSectionTable(theLambdaTable.get(), false);
    // A null ionisation here is harmless for range lookups, because each model's Ionisation asks
    // the manager again later.
    model->SetIonisation(ionisation, firstParticle);
  }
  if (verboseLevel > 0) ProcessDescription(G4cout);
}

void G4VMultipleScattering::StartTracking(G4Track* track) {
  G4VContinuousDiscreteProcess::StartTracking(track);
  // Each non-null model is told that a new track is starting.
  for (G4VMscModel* model : mscModels) {
    if (model != nullptr) model->StartTracking(track);
  }
}

G4double G4VMultipleScattering::AlongStepGetPhysicalInteractionLength(const G4Track& track,
                                                                      G4double,
                                                                      G4double currentMinimalStep,
                                                                      G4double&,
                                                                      G4GPILSelection* selection) {
  *selection = NotCandidateForSelection;
  // All three lengths start at the limit from the other processes, so an inactive model leaves the
  // step as it was.
  physStepLimit = gPathLength = tPathLength = currentMinimalStep;
  const G4double energy = track.GetKineticEnergy();
  const G4MaterialCutsCouple* couple = track.GetMaterialCutsCouple();
  currentModel = SelectModel(energy, static_cast<std::size_t>(couple->GetIndex()));
  currentModel->SetCurrentCouple(couple);
  // Scattering is skipped when the model is off at this energy, when the step would be at most
  // geomMin, or when the energy is below 10 eV.
  isActive = currentModel->IsActive(energy) && tPathLength > geomMin && energy >= lowestKinEnergy;
  if (!isActive) {
    // DBL_MAX means this process does not limit the step.
    gPathLength = DBL_MAX;
    return gPathLength;
  }
  // The model overwrites gPathLength with the geometric length that it matches to the true length
  // it returns.
  tPathLength = currentModel->ComputeTruePathLengthLimit(track, gPathLength);
  // The process is a candidate only when the scattering limit is shorter than what other processes
  // allow.
  if (tPathLength < physStepLimit) *selection = CandidateForSelection;
  return gPathLength;
}

G4double G4VMultipleScattering::PostStepGetPhysicalInteractionLength(const G4Track&, G4double,
                                                                     G4ForceCondition* condition) {
  *condition = NotForced;
  // There is no discrete interaction, so the process never limits the step here.
  return DBL_MAX;
}

G4VParticleChange* G4VMultipleScattering::AlongStepDoIt(const G4Track& track, const G4Step& step) {
  fParticleChange.InitializeForAlongStep(track);
  // The post-step position and direction are proposed first, so every return path carries them.
  fNewPosition = step.GetPostStepPoint()->GetPosition();
  fNewDirection = step.GetPostStepPoint()->GetMomentumDirection();
  fParticleChange.ProposePosition(fNewPosition);
  fParticleChange.ProposeMomentumDirection(fNewDirection);
  const G4double geomLength = step.GetStepLength();
  if (!isActive) {
    fParticleChange.ProposeTrueStepLength(geomLength);
    return &fParticleChange;
  }
  // The true length cannot exceed the limit set before the step, and it cannot be shorter than the
  // geometric length that was actually travelled.
  tPathLength = std::min(currentModel->ComputeTrueStepLength(geomLength), physStepLimit);
  tPathLength = std::max(tPathLength, geomLength);
  const G4double range = currentModel->GetRange(firstParticle, track.GetKineticEnergy(),
                                                track.GetMaterialCutsCouple());
  // No scattering sampled on the last step of a stopping particle or on a tiny one.
  if (tPathLength < range && tPathLength > geomMin) {
    const G4ThreeVector displacement =
        currentModel->SampleScattering(fNewDirection, step.GetPostStepPoint()->GetSafety());
    const G4double r2 = displacement.mag2();
    if (latDisplacement && r2 > minDisplacement2) {
      const G4double dispR = std::sqrt(r2);
      // Stay inside the volume: within the safety around the end point, with a margin.
      const G4double postSafety = 0.99 * currentModel->ComputeSafety(fNewPosition, dispR);
      // For example, with a displacement of 1 um and a safety of 0.5 um, postSafety is 0.495 um
      // and the shift is scaled by 0.495. When postSafety is at most geomMin, the position is left
      // unchanged.
      if (postSafety >= dispR) {
        fNewPosition += displacement;
      } else if (postSafety > geomMin) {
        fNewPosition += displacement * (postSafety / dispR);
      }
      fParticleChange.ProposePosition(fNewPosition);
    }
  }
  // Transport uses this true length for energy loss and time.
  fParticleChange.ProposeTrueStepLength(tPathLength);
  return &fParticleChange;
}

G4double G4VMultipleScattering::ContinuousStepLimit(const G4Track& track, G4double previousStepSize,
                                                    G4double currentMinimalStep,
                                                    G4double& currentSafety) {
  // This adapter throws away the selection flag.
  G4GPILSelection selection = NotCandidateForSelection;
  return AlongStepGetPhysicalInteractionLength(track, previousStepSize, currentMinimalStep,
                                               currentSafety, &selection);
}

G4double G4VMultipleScattering::GetContinuousStepLimit(const G4Track& track,
                                                       G4double previousStepSize,
                                                       G4double currentMinimalStep,
                                                       G4double& currentSafety) {
  return ContinuousStepLimit(track, previousStepSize, currentMinimalStep, currentSafety);
}

G4double G4VMultipleScattering::GetMeanFreePath(const G4Track&, G4double,
                                                G4ForceCondition* condition) {
  *condition = NotForced;
  // The infinite mean free path matches the absence of any discrete step.
  return DBL_MAX;
}

void G4VMultipleScattering::ProcessDescription(std::ostream& out) const {
  out << G4endl << GetProcessName() << ":  for " << firstParticle->GetParticleName()
      << "  SubType= " << GetProcessSubType() << G4endl;
  StreamProcessInfo(out);
  // DumpModelList is not const, so the const_cast lets this const method call it; the parameters
  // of the first model only are printed.
  const_cast<G4EmModelManager&>(modelManager).DumpModelList(out, verboseLevel);
  if (!mscModels.empty() && mscModels[0] != nullptr) mscModels[0]->DumpParameters(out);
}
