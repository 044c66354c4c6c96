/*
 * Continuous-discrete energy loss for one charged particle. Along each step it removes the mean
 * loss taken from dE/dx and range tables, with optional sampled fluctuations. At the step end it
 * may produce a discrete interaction above the cut by the integral method. BuildPhysicsTable
 * builds this process's own restricted and total dE/dx and lambda tables, while the summed tables
 * used in tracking arrive later through the setters; continuous loss stays off until
 * SetRangeTableForLoss supplies a table. A track whose particle differs from the process particle
 * is handled by scaling energy with massRatio and loss and cross section with chargeSqRatio, both
 * set by DefineScaling.
 */
#include "G4VEnergyLossProcess.hh"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4EmParameters.hh"
#include "G4Exception.hh"
#include "G4LossTableManager.hh"
#include "G4Material.hh"
#include "G4ParticleDefinition.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4UnitsTable.hh"
#include "G4VEmFluctuationModel.hh"
#include "G4VEmModel.hh"
#include "G4ios.hh"
#include "Randomize.hh"
#include "detail/EmTables.hh"
#include "detail/IonisationFormulas.hh"

// Starts with the muon-hadron step function and lowest energy; ApplyParameters later picks values
// for the actual particle.
G4VEnergyLossProcess::G4VEnergyLossProcess(const G4String& name, G4ProcessType type)
    : G4VContinuousDiscreteProcess(name, type), lManager(G4LossTableManager::Instance()) {
  pParticleChange = &fParticleChange;
  SetVerboseLevel(1);
  const G4EmParameters* parameters = G4EmParameters::Instance();
  minKinEnergy = parameters->MinKinEnergy();
  maxKinEnergy = parameters->MaxKinEnergy();
  maxKinEnergyCSDA = parameters->MaxEnergyForCSDARange();
  lowestKinEnergy = parameters->LowestMuHadEnergy();
  linLossLimit = parameters->LinearLossLimit();
  lambdaFactor = parameters->LambdaFactor();
  dRoverRange = parameters->GetStepFunctionMuHadP1();
  finalRange = parameters->GetStepFunctionMuHadP2();
  secParticles.reserve(8);
  lManager->Register(this);
}

G4VEnergyLossProcess::~G4VEnergyLossProcess() {
  lManager->DeRegister(this);
}

// Default threshold for a discrete interaction is the cut itself, so the lambda table starts
// there.
G4double G4VEnergyLossProcess::MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*,
                                                G4double cut) {
  return cut;
}

void G4VEnergyLossProcess::AddEmModel(G4int order, G4VEmModel* model, G4VEmFluctuationModel* fluc,
                                      const G4Region* region) {
  if (model == nullptr) return;
  // The first fluctuation model given becomes fluctModel and serves later models added without
  // one.
  modelManager.AddEmModel(order, model, fluc != nullptr ? fluc : fluctModel, region);
  if (fluc != nullptr && fluctModel == nullptr) fluctModel = fluc;
  if (std::find(emModels.begin(), emModels.end(), model) == emModels.end()) {
    emModels.push_back(model);
  }
  // A still-null fluctModel leaves the model's own unchanged, since SetParticleChange ignores a
  // null one; PreparePhysicsTable passes it again to every model.
  model->SetParticleChange(&fParticleChange, fluctModel);
}

void G4VEnergyLossProcess::SetEmModel(G4VEmModel* model, G4int index) {
  detail::PutModel(emModels, model, index);
}

G4VEmModel* G4VEnergyLossProcess::EmModel(std::size_t index) const {
  return index < emModels.size() ? emModels[index] : nullptr;
}

G4VEmModel* G4VEnergyLossProcess::GetModelByIndex(std::size_t idx, G4bool ver) const {
  return modelManager.GetModel(static_cast<G4int>(idx), ver);
}

G4VEmModel* G4VEnergyLossProcess::SelectModelForMaterial(G4double kinEnergy,
                                                         std::size_t& idxCouple) const {
  return const_cast<G4EmModelManager&>(modelManager).SelectModel(kinEnergy, idxCouple);
}

void G4VEnergyLossProcess::SetStepFunction(G4double v1, G4double v2) {
  // Accepted only for 0 < v1 <= 1 and v2 > 0, otherwise ignored; accepted values are marked so
  // ApplyParameters keeps them.
  if (v1 > 0. && v1 <= 1. && v2 > 0.) {
    dRoverRange = v1;
    finalRange = v2;
    actStepFunc = true;
  }
}

void G4VEnergyLossProcess::ApplyParameters() {
  const G4EmParameters* parameters = G4EmParameters::Instance();
  minKinEnergy = parameters->MinKinEnergy();
  maxKinEnergy = parameters->MaxKinEnergy();
  maxKinEnergyCSDA = parameters->MaxEnergyForCSDARange();
  nBinsPerDecade = parameters->NumberOfBinsPerDecade();
  // A fixed total bin count overrides the parameter: 84 bins over 12 decades give 7 per decade,
  // and never fewer than 5 are used.
  if (nBins > 0) {
    nBinsPerDecade = std::max(
        5, static_cast<G4int>(std::lround(nBins / std::log10(maxKinEnergy / minKinEnergy))));
  }
  lambdaFactor = parameters->LambdaFactor();
  if (!actLinLossLimit) linLossLimit = parameters->LinearLossLimit();
  const G4String& type = particle->GetParticleType();
  const G4String& name = particle->GetParticleName();
  const G4bool lepton = name == "e-" || name == "e+";
  // e- and e+ take the electron limit and all others the muon-hadron one, unless the user set it.
  if (!actLowestEnergy) {
    lowestKinEnergy = lepton ? parameters->LowestElectronEnergy() : parameters->LowestMuHadEnergy();
  }
  // A user step function wins; otherwise it is chosen by class: e- or e+, light ions listed by
  // name, other nuclei, then everything else.
  if (actStepFunc) return;
  if (lepton) {
    dRoverRange = parameters->GetStepFunctionP1();
    finalRange = parameters->GetStepFunctionP2();
  } else if (type == "nucleus" &&
             (name == "alpha" || name == "He3" || name == "deuteron" || name == "triton")) {
    dRoverRange = parameters->GetStepFunctionLightIonsP1();
    finalRange = parameters->GetStepFunctionLightIonsP2();
  } else if (type == "nucleus") {
    dRoverRange = parameters->GetStepFunctionIonsP1();
    finalRange = parameters->GetStepFunctionIonsP2();
  } else {
    dRoverRange = parameters->GetStepFunctionMuHadP1();
    finalRange = parameters->GetStepFunctionMuHadP2();
  }
}

void G4VEnergyLossProcess::PreparePhysicsTable(const G4ParticleDefinition& part) {
  // The first call fixes the particle and any other is a fatal error; baseParticle defaults to the
  // particle itself.
  if (particle == nullptr) particle = &part;
  if (&part != particle) {
    G4ExceptionDescription message;
    message << "The process " << GetProcessName() << " was already set up for "
            << particle->GetParticleName() << "; a process serves one particle, so "
            << part.GetParticleName() << " needs its own instance.";
    G4Exception("G4VEnergyLossProcess::PreparePhysicsTable()", "em0001", FatalException, message);
    return;
  }
  if (baseParticle == nullptr) baseParticle = particle;
  SetVerboseLevel(G4EmParameters::Instance()->Verbose());
  ApplyParameters();
  lossFluctuationFlag = G4EmParameters::Instance()->LossFluctuation();
  if (!isInitialised) {
    InitialiseEnergyLossProcess(particle, baseParticle);
    isInitialised = true;
  }
  // Every model is re-pointed at this particle change and the current fluctModel.
  theCuts = modelManager.Initialise(particle, secondaryParticle, verboseLevel);
  for (G4VEmModel* model : emModels) {
    if (model != nullptr) model->SetParticleChange(&fParticleChange, fluctModel);
  }
  if (fluctModel != nullptr) fluctModel->InitialiseMe(particle);
  currentCouple = nullptr;
  // Continuous loss is off until SetRangeTableForLoss supplies a table.
  tablesAreBuilt = false;
  lManager->PreparePhysicsTable(particle, this);
}

void G4VEnergyLossProcess::BuildPhysicsTable(const G4ParticleDefinition& part) {
  if (&part != particle) return;
  theOwnDEDXTable.reset(BuildDEDXTable(fRestricted));
  theOwnDEDXTotalTable.reset(BuildDEDXTable(fTotal));
  theLambdaTable.reset(BuildLambdaTable(fRestricted));
  theEnergyOfCrossSectionMax.clear();
  // Energy of the cross-section maximum per couple, used for the integral-method bound.
  for (const G4PhysicsVector* lambda : *theLambdaTable) {
    theEnergyOfCrossSectionMax.push_back(detail::EnergyOfCrossSectionMax(*lambda));
  }
  currentCouple = nullptr;
  lManager->BuildPhysicsTable(particle, this);
  if (verboseLevel > 0) StreamInfo(G4cout);
}

G4PhysicsTable* G4VEnergyLossProcess::BuildDEDXTable(G4EmTableType tType) {
  const G4ProductionCutsTable* cutsTable = G4ProductionCutsTable::GetProductionCutsTable();
  const std::size_t numOfCouples = cutsTable->GetTableSize();
  // The total table reaches maxKinEnergyCSDA, the restricted one maxKinEnergy.
  const G4double emax = tType == fTotal ? maxKinEnergyCSDA : maxKinEnergy;
  auto* table = new G4PhysicsTable(numOfCouples);
  for (std::size_t i = 0; i < numOfCouples; ++i) {
    auto vector = detail::MakeLogVector(minKinEnergy, emax, nBinsPerDecade);
    modelManager.FillDEDXVector(vector.get(),
                                cutsTable->GetMaterialCutsCouple(static_cast<G4int>(i)), tType);
    vector->FillSecondDerivatives();
    table->push_back(vector.release());
  }
  return table;
}

G4PhysicsTable* G4VEnergyLossProcess::BuildLambdaTable(G4EmTableType tType) {
  const G4ProductionCutsTable* cutsTable = G4ProductionCutsTable::GetProductionCutsTable();
  const std::size_t numOfCouples = cutsTable->GetTableSize();
  auto* table = new G4PhysicsTable(numOfCouples);
  for (std::size_t i = 0; i < numOfCouples; ++i) {
    const G4MaterialCutsCouple* couple = cutsTable->GetMaterialCutsCouple(static_cast<G4int>(i));
    // Threshold from MinPrimaryEnergy with the couple's cut, by default the cut itself.
    const G4double threshold = MinPrimaryEnergy(particle, couple->GetMaterial(), (*theCuts)[i]);
    // The table starts where interactions become possible: zero below.
    G4double emin = std::max(minKinEnergy, threshold);
    // Capped so every vector spans at least a factor 2: with maxKinEnergy 100 TeV, a threshold of
    // 80 TeV starts the table at 50 TeV.
    if (emin >= 0.5 * maxKinEnergy) emin = 0.5 * maxKinEnergy;
    auto vector = detail::MakeLogVector(emin, maxKinEnergy, nBinsPerDecade);
    modelManager.FillLambdaVector(vector.get(), couple, true, tType);
    vector->FillSecondDerivatives();
    table->push_back(vector.release());
  }
  return table;
}

// Takes ownership: fTotal goes to the unrestricted table and any other type to the restricted one;
// the previous table is released.
void G4VEnergyLossProcess::SetDEDXTable(G4PhysicsTable* p, G4EmTableType tType) {
  if (tType == fTotal) {
    theDEDXunRestrictedTable.reset(p);
  } else {
    theDEDXTable.reset(p);
  }
}

void G4VEnergyLossProcess::SetCSDARangeTable(G4PhysicsTable* p) {
  theCSDARangeTable.reset(p);
}

void G4VEnergyLossProcess::SetRangeTableForLoss(G4PhysicsTable* p) {
  theRangeTableForLoss.reset(p);
  // The summed tables arrive when the last of the particle's energy-loss processes is built,
  // which may come after this process's own BuildPhysicsTable; the process that receives them
  // applies the continuous loss.
  tablesAreBuilt = p != nullptr;
}

void G4VEnergyLossProcess::SetInverseRangeTable(G4PhysicsTable* p) {
  theInverseRangeTable.reset(p);
}

void G4VEnergyLossProcess::SetLambdaTable(G4PhysicsTable* p) {
  theLambdaTable.reset(p);
}

void G4VEnergyLossProcess::StartTracking(G4Track* track) {
  G4VContinuousDiscreteProcess::StartTracking(track);
  theNumberOfInteractionLengthLeft = -1.0;
  currentInteractionLength = DBL_MAX;
  for (G4VEmModel* model : emModels) {
    if (model != nullptr) model->StartTracking(track);
  }
}

G4double G4VEnergyLossProcess::AlongStepGetPhysicalInteractionLength(const G4Track& track, G4double,
                                                                     G4double, G4double&,
                                                                     G4GPILSelection* selection) {
  *selection = CandidateForSelection;
  // Before the summed tables arrive, the continuous part does not limit the step.
  if (!tablesAreBuilt) return DBL_MAX;
  const G4MaterialCutsCouple* couple = track.GetMaterialCutsCouple();
  preStepKinEnergy = track.GetKineticEnergy();
  DefineScaling(track);
  // Range at the scaled energy, times reduceFactor for a scaled track; fRange is kept for
  // AlongStepDoIt in the same step.
  fRange = reduceFactor * GetRange(preStepKinEnergy * massRatio, couple);
  if (fRange <= finalRange) return fRange;
  // Below finalRange the whole range is allowed; above it the step tends towards dRoverRange of
  // the range and meets finalRange continuously. With range 10 mm, dRoverRange 0.2 and finalRange
  // 1 mm: 2 + 1 x 0.8 x 1.9 = 3.52 mm.
  return fRange * dRoverRange + finalRange * (1.0 - dRoverRange) * (2.0 - finalRange / fRange);
}

void G4VEnergyLossProcess::DefineScaling(const G4Track& track) {
  const G4ParticleDefinition* definition = track.GetParticleDefinition();
  // The process particle itself needs no scaling.
  if (definition == particle) {
    massRatio = chargeSqRatio = reduceFactor = 1.0;
    return;
  }
  // An ion sharing GenericIon's process: the same velocity is at the process particle's energy
  // T M0 / M, where the ion loses (z_eff / z0_eff)^2 times as much (effective charges of Barkas'
  // form); its range is M / M0 / (z_eff / z0_eff)^2 times the table's.
  const G4double mass = definition->GetPDGMass();
  const G4double energy = track.GetKineticEnergy();
  // beta = pc/E from the track's kinetic energy and mass.
  const G4double beta = std::sqrt(energy * (energy + 2.0 * mass)) / (energy + mass);
  const G4double charge = definition->GetPDGCharge() / eplus;
  const G4double baseCharge = particle->GetPDGCharge() / eplus;
  massRatio = particle->GetPDGMass() / mass;
  chargeSqRatio = charge * charge * detail::EffectiveChargeSquareRatio(charge, beta) /
                  (baseCharge * baseCharge * detail::EffectiveChargeSquareRatio(baseCharge, beta));
  // Scales table ranges to the track, and its inverse maps a track range back into the table.
  reduceFactor = 1.0 / (chargeSqRatio * massRatio);
}

void G4VEnergyLossProcess::ComputeLambdaForScaledEnergy(G4double energy) {
  // The energy must already be scaled to the process particle; the bound is clamped at zero.
  preStepLambda = std::max(0.0, detail::MaxCrossSectionAlongStep(
                                    *(*theLambdaTable)[currentCoupleIndex], energy,
                                    theEnergyOfCrossSectionMax[currentCoupleIndex], lambdaFactor));
}

G4double G4VEnergyLossProcess::PostStepGetPhysicalInteractionLength(const G4Track& track,
                                                                    G4double previousStepSize,
                                                                    G4ForceCondition* condition) {
  *condition = NotForced;
  // Without a lambda table this process never limits the step by interaction.
  if (!theLambdaTable) return DBL_MAX;
  DefineMaterial(track.GetMaterialCutsCouple());
  DefineScaling(track);
  ComputeLambdaForScaledEnergy(track.GetKineticEnergy() * massRatio);
  // The cross section scales with the charge-square ratio, as dE/dx does.
  preStepLambda *= chargeSqRatio;
  return detail::StepToInteraction(
      preStepLambda, theNumberOfInteractionLengthLeft, currentInteractionLength,
      [this] { ResetNumberOfInteractionLengthLeft(); },
      [this, previousStepSize] { SubtractNumberOfInteractionLengthLeft(previousStepSize); });
}

G4VParticleChange* G4VEnergyLossProcess::AlongStepDoIt(const G4Track& track, const G4Step& step) {
  fParticleChange.InitializeForAlongStep(track);
  if (!tablesAreBuilt) return &fParticleChange;
  const G4double length = step.GetStepLength();
  if (length <= 0.0) return &fParticleChange;
  // DefineScaling is not called here; chargeSqRatio, massRatio, reduceFactor and fRange come from
  // the step-limit call of this step, which must come first.
  const G4MaterialCutsCouple* couple = track.GetMaterialCutsCouple();
  DefineMaterial(couple);
  preStepKinEnergy = track.GetKineticEnergy();

  // The particle stops within the step.
  if (length >= fRange || preStepKinEnergy <= lowestKinEnergy) {
    fParticleChange.SetProposedKineticEnergy(0.0);
    fParticleChange.ProposeLocalEnergyDeposit(preStepKinEnergy);
    return &fParticleChange;
  }

  // Linear estimate from dE/dx at the scaled energy, times the charge-square ratio.
  G4double eloss = length * chargeSqRatio * GetDEDX(preStepKinEnergy * massRatio, couple);
  // Above linLossLimit of the energy, the range method replaces it: the remaining range is mapped
  // into the table by reduceFactor and the energy out by massRatio. With limit 0.01 and T = 10
  // MeV, losses above 0.1 MeV switch over.
  if (eloss > preStepKinEnergy * linLossLimit) {
    eloss =
        preStepKinEnergy - GetKineticEnergy((fRange - length) / reduceFactor, couple) / massRatio;
  }
  const G4DynamicParticle* dynParticle = track.GetDynamicParticle();
  currentModel = modelManager.SelectModel(preStepKinEnergy * massRatio, currentCoupleIndex);
  // The model may correct the mean loss before fluctuations are sampled.
  currentModel->CorrectionsAlongStep(couple, dynParticle, length, eloss);

  // The last step before stopping keeps its mean loss.
  if (lossFluctuationFlag && fluctModel != nullptr && eloss + lowestKinEnergy < preStepKinEnergy) {
    // Fluctuations are limited by the smaller of the largest energy transfer and the cut.
    const G4double tmax = std::min(currentModel->MaxSecondaryKinEnergy(dynParticle), currentCut);
    eloss = fluctModel->SampleFluctuations(couple, dynParticle, currentCut, tmax, length, eloss);
  }
  // A sampled loss cannot be negative; a particle left at or below lowestKinEnergy deposits
  // everything and stops.
  eloss = std::max(eloss, 0.0);
  G4double finalT = preStepKinEnergy - eloss;
  if (finalT <= lowestKinEnergy) {
    eloss = preStepKinEnergy;
    finalT = 0.0;
  }
  fParticleChange.SetProposedKineticEnergy(finalT);
  fParticleChange.ProposeLocalEnergyDeposit(eloss);
  return &fParticleChange;
}

G4VParticleChange* G4VEnergyLossProcess::PostStepDoIt(const G4Track& track, const G4Step&) {
  fParticleChange.InitializeForPostStep(track);
  ClearNumberOfInteractionLengthLeft();
  const G4double finalT = track.GetKineticEnergy();
  // No discrete interaction for a track at or below lowestKinEnergy.
  if (finalT <= lowestKinEnergy) return &fParticleChange;
  const G4MaterialCutsCouple* couple = track.GetMaterialCutsCouple();
  DefineMaterial(couple);

  // Integral method: the step was sampled with the largest cross section along it.
  DefineScaling(track);
  const G4double lambda = chargeSqRatio * GetLambda(finalT * massRatio, couple);
  // Accepted with probability lambda / preStepLambda, e.g. 0.6 for a bound of 5 per cm and an end
  // value of 3 per cm.
  if (preStepLambda * G4UniformRand() >= lambda) return &fParticleChange;

  currentModel = modelManager.SelectModel(finalT * massRatio, currentCoupleIndex);
  // A model inactive at the scaled energy yields no interaction.
  if (!currentModel->IsActive(finalT * massRatio)) return &fParticleChange;
  secParticles.clear();
  currentModel->SampleSecondaries(&secParticles, couple, track.GetDynamicParticle(), currentCut);
  for (G4DynamicParticle* secondary : secParticles) {
    // Each secondary becomes a track at the primary's time and position, with the primary's
    // touchable.
    auto* newTrack = new G4Track(secondary, track.GetGlobalTime(), track.GetPosition());
    newTrack->SetTouchableHandle(track.GetTouchableHandle());
    fParticleChange.AddSecondary(newTrack);
  }
  // A primary left below the tracking limit gives what it has left to the medium.
  const G4double left = fParticleChange.GetProposedKineticEnergy();
  if (left <= lowestKinEnergy && fParticleChange.GetTrackStatus() == fAlive) {
    fParticleChange.ProposeLocalEnergyDeposit(fParticleChange.GetLocalEnergyDeposit() + left);
    fParticleChange.SetProposedKineticEnergy(0.0);
    const G4ProcessManager* manager = particle->GetProcessManager();
    // Stopped but alive only if the particle has at-rest processes; otherwise killed.
    const G4bool atRest = manager != nullptr && manager->GetAtRestProcessVector()->entries() > 0;
    fParticleChange.ProposeTrackStatus(atRest ? fStopButAlive : fStopAndKill);
  }
  return &fParticleChange;
}

G4double G4VEnergyLossProcess::GetCrossSection(G4double kineticEnergy,
                                               const G4MaterialCutsCouple* couple) {
  // Negative table values read as zero.
  return std::max(0.0, GetLambda(kineticEnergy, couple));
}

G4double G4VEnergyLossProcess::MeanFreePath(const G4Track& track) {
  const G4double lambda = GetCrossSection(track.GetKineticEnergy(), track.GetMaterialCutsCouple());
  return lambda > 0.0 ? 1.0 / lambda : DBL_MAX;
}

G4double G4VEnergyLossProcess::ContinuousStepLimit(const G4Track& track, G4double previousStepSize,
                                                   G4double currentMinimumStep,
                                                   G4double& currentSafety) {
  // A local selection flag, so the along-step call can write it without touching any caller's
  // state.
  G4GPILSelection selection = NotCandidateForSelection;
  return AlongStepGetPhysicalInteractionLength(track, previousStepSize, currentMinimumStep,
                                               currentSafety, &selection);
}

G4double G4VEnergyLossProcess::GetMeanFreePath(const G4Track& track, G4double,
                                               G4ForceCondition* condition) {
  *condition = NotForced;
  return MeanFreePath(track);
}

G4double G4VEnergyLossProcess::GetContinuousStepLimit(const G4Track& track,
                                                      G4double previousStepSize,
                                                      G4double currentMinimumStep,
                                                      G4double& currentSafety) {
  return ContinuousStepLimit(track, previousStepSize, currentMinimumStep, currentSafety);
}

void G4VEnergyLossProcess::StreamInfo(std::ostream& out) const {
  out << G4endl << GetProcessName() << ":  for " << particle->GetParticleName()
      << "  SubType=" << GetProcessSubType() << G4endl;
  // Table details appear only once the summed tables have been received.
  if (tablesAreBuilt) {
    out << "      dE/dx and range tables from " << G4BestUnit(minKinEnergy, "Energy") << " to "
        << G4BestUnit(maxKinEnergy, "Energy") << " in " << nBinsPerDecade
        << " bins per decade, spline: 1" << G4endl << "      StepFunction=(" << dRoverRange << ", "
        << finalRange / mm << " mm), integ: 3, fluct: " << lossFluctuationFlag
        << ", linLossLim= " << linLossLimit << G4endl;
  }
  StreamProcessInfo(out);
  const_cast<G4EmModelManager&>(modelManager).DumpModelList(out, verboseLevel);
}

void G4VEnergyLossProcess::ProcessDescription(std::ostream& outFile) const {
  StreamInfo(outFile);
}
