/*
 * Decays unstable particles in flight and at rest. The step and time limits come from the base
 * class's exponential draw, scaled by GetMeanFreePath or GetMeanLifeTime, unless the dynamic
 * particle carries a pre-assigned proper decay time, which then fixes the remaining life directly.
 * Both limit calls store the remaining proper time in fRemainderLifeTime, and DecayIt reads it to
 * advance the clock of an at-rest decay. DecayIt takes products from pre-assigned products, then
 * the decay table, then the external decayer, boosts them for a decay in flight, and returns them
 * as secondaries of a killed parent.
 */
#include "G4Decay.hh"

#include <cfloat>
#include <ostream>

#include "G4DecayProcessType.hh"
#include "G4DecayProducts.hh"
#include "G4DecayTable.hh"
#include "G4DynamicParticle.hh"
#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4Step.hh"
#include "G4Track.hh"
#include "G4VDecayChannel.hh"
#include "G4VExtDecayer.hh"
#include "G4ios.hh"

G4Decay::G4Decay(const G4String& processName) : G4VRestDiscreteProcess(processName, fDecay) {
  SetProcessSubType(DECAY);
  // Every DoIt below returns &fParticleChangeForDecay, which pParticleChange now names.
  pParticleChange = &fParticleChangeForDecay;
}

G4Decay::~G4Decay() = default;

G4bool G4Decay::IsApplicable(const G4ParticleDefinition& aParticleType) {
  // Both a non-negative PDG lifetime and a positive mass are needed.
  return aParticleType.GetPDGLifeTime() >= 0. && aParticleType.GetPDGMass() > 0.;
}

void G4Decay::BuildPhysicsTable(const G4ParticleDefinition&) {}

void G4Decay::SetExtDecayer(G4VExtDecayer* val) {
  pExtDecayer = val;
  // A null decayer leaves the subtype unchanged; it does not go back to DECAY.
  if (pExtDecayer != nullptr) SetProcessSubType(DECAY_External);
}

G4double G4Decay::GetMeanLifeTime(const G4Track& aTrack, G4ForceCondition*) {
  const G4ParticleDefinition* definition = aTrack.GetDefinition();
  const G4double lifetime = definition->GetPDGLifeTime();
  // DBL_MAX keeps a stable or negative-lifetime particle from ever winning the at-rest race. A
  // zero lifetime is raised to DBL_MIN, so the wait is tiny but positive.
  if (definition->GetPDGStable() || lifetime < 0.) return DBL_MAX;
  return std::max(lifetime, DBL_MIN);
}

G4double G4Decay::GetMeanFreePath(const G4Track& aTrack, G4double, G4ForceCondition*) {
  const G4DynamicParticle* particle = aTrack.GetDynamicParticle();
  const G4ParticleDefinition* definition = particle->GetDefinition();
  if (definition->GetPDGStable()) return DBL_MAX;
  const G4double cTau = c_light * definition->GetPDGLifeTime();
  // A zero or negative lifetime gives a cTau below DBL_MIN, so the mean free path is DBL_MIN and
  // the particle decays almost at once; a particle with no kinetic energy gets the same treatment
  // below.
  if (cTau < DBL_MIN) return DBL_MIN;
  const G4double mass = particle->GetMass();
  const G4double kineticOverMass = particle->GetKineticEnergy() / mass;
  if (kineticOverMass < DBL_MIN) return DBL_MIN;
  // beta*gamma = p/m; for very fast particles gamma alone avoids the rounding of p.
  const G4double betaGamma =
      kineticOverMass > HighestValue ? kineticOverMass + 1. : particle->GetTotalMomentum() / mass;
  // For T = m: p = sqrt(T² + 2Tm) = 1.732 m, so betaGamma = 1.732, and a cTau of 1 mm gives a mean
  // free path of 1.732 mm.
  return betaGamma * cTau;
}

G4double G4Decay::PostStepGetPhysicalInteractionLength(const G4Track& track,
                                                       G4double previousStepSize,
                                                       G4ForceCondition* condition) {
  const G4DynamicParticle* particle = track.GetDynamicParticle();
  const G4double assignedTime = particle->GetPreAssignedDecayProperTime();
  if (assignedTime < 0.) {
    const G4double length = G4VRestDiscreteProcess::PostStepGetPhysicalInteractionLength(
        track, previousStepSize, condition);
    // This uses the same count of mean free paths, read as proper time. For example, 0.5 lengths
    // left times a 2 ns lifetime gives 1 ns.
    fRemainderLifeTime =
        theNumberOfInteractionLengthLeft * particle->GetDefinition()->GetPDGLifeTime();
    return length;
  }
  *condition = NotForced;
  // The remaining time is floored at 0, so a particle already past its assigned time gets length
  // 0. For t = 1 ns and p/m = 2, the length is 299.79 mm/ns × 1 × 2 ≈ 599.6 mm.
  fRemainderLifeTime = std::max(assignedTime - track.GetProperTime(), 0.);
  const G4double betaGamma = particle->GetTotalMomentum() / particle->GetMass();
  return c_light * fRemainderLifeTime * betaGamma;
}

G4double G4Decay::AtRestGetPhysicalInteractionLength(const G4Track& track,
                                                     G4ForceCondition* condition) {
  const G4double assignedTime = track.GetDynamicParticle()->GetPreAssignedDecayProperTime();
  *condition = NotForced;
  if (assignedTime >= 0.) {
    // The floor here is DBL_MIN rather than 0, so fRemainderLifeTime stays positive for an at-rest
    // decay.
    fRemainderLifeTime = std::max(assignedTime - track.GetProperTime(), DBL_MIN);
  } else {
    // Without an assigned time, the base class's drawn wait becomes both the limit and the time
    // DecayIt adds to the clock.
    fRemainderLifeTime =
        G4VRestDiscreteProcess::AtRestGetPhysicalInteractionLength(track, condition);
  }
  return fRemainderLifeTime;
}

G4VParticleChange* G4Decay::PostStepDoIt(const G4Track& aTrack, const G4Step& aStep) {
  // A particle that stopped in this step decays at rest instead.
  if (aTrack.GetTrackStatus() == fStopButAlive || aTrack.GetTrackStatus() == fStopAndKill) {
    // The change is only initialised from the track, so nothing is altered, and a
    // stopped-but-alive track goes on to AtRestDoIt.
    fParticleChangeForDecay.Initialize(aTrack);
    return &fParticleChangeForDecay;
  }
  return DecayIt(aTrack, aStep);
}

G4VParticleChange* G4Decay::AtRestDoIt(const G4Track& aTrack, const G4Step& aStep) {
  return DecayIt(aTrack, aStep);
}

// Only verbose levels above 0 print the warning. The track is killed with no secondaries and no
// energy deposit, and the interaction-length count is cleared.
G4VParticleChange* G4Decay::KillWithoutDecay(const G4Track& aTrack, const char* reason) {
  if (verboseLevel > 0) {
    G4ExceptionDescription message;
    message << aTrack.GetDefinition()->GetParticleName() << " is killed without decay: " << reason;
    G4Exception("G4Decay::DecayIt()", "DECAY101", JustWarning, message);
  }
  fParticleChangeForDecay.SetNumberOfSecondaries(0);
  fParticleChangeForDecay.ProposeTrackStatus(fStopAndKill);
  fParticleChangeForDecay.ProposeLocalEnergyDeposit(0.);
  ClearNumberOfInteractionLengthLeft();
  return &fParticleChangeForDecay;
}

G4VParticleChange* G4Decay::DecayIt(const G4Track& aTrack, const G4Step&) {
  fParticleChangeForDecay.Initialize(aTrack);
  const G4DynamicParticle* parent = aTrack.GetDynamicParticle();
  const G4ParticleDefinition* definition = parent->GetDefinition();
  if (definition->GetPDGStable()) return KillWithoutDecay(aTrack, "the particle is stable");

  // Pre-assigned products are copied, so the particle keeps its own set; the copy is deleted after
  // the loop. The external decayer is tried only when there are no pre-assigned products and no
  // non-empty decay table.
  G4DecayProducts* products = nullptr;
  if (parent->GetPreAssignedDecayProducts() != nullptr) {
    products = new G4DecayProducts(*parent->GetPreAssignedDecayProducts());
  } else if (G4DecayTable* table = definition->GetDecayTable();
             table != nullptr && table->entries() > 0) {
    G4VDecayChannel* channel = table->SelectADecayChannel(parent->GetMass());
    // A table with entries but no channel open at this mass kills the track; the external decayer
    // is not consulted.
    if (channel == nullptr) return KillWithoutDecay(aTrack, "no decay channel is open");
    products = channel->DecayIt(parent->GetMass());
  } else if (pExtDecayer != nullptr) {
    products = pExtDecayer->ImportDecayProducts(aTrack);
  }
  if (products == nullptr) return KillWithoutDecay(aTrack, "it has no decay table");

  // Products come in the parent's rest frame.
  const G4double parentEnergy = std::max(parent->GetTotalEnergy(), parent->GetMass());
  // Only fStopButAlive counts as at rest. In flight, the products are boosted with the parent's
  // total energy, floored at its mass, along its direction.
  const G4bool atRest = aTrack.GetTrackStatus() == fStopButAlive;
  if (!atRest) products->Boost(parentEnergy, parent->GetMomentumDirection());

  G4double finalGlobalTime = aTrack.GetGlobalTime();
  G4double finalLocalTime = aTrack.GetLocalTime();
  // At rest, the clock advances by the waiting time; in flight, the step's own transport has
  // already moved the time along.
  if (atRest) {
    finalGlobalTime += fRemainderLifeTime;
    finalLocalTime += fRemainderLifeTime;
  }

  // This is an empty hook in this class.
  DaughterPolarization(aTrack, products);

  const G4int numberOfSecondaries = products->entries();
  fParticleChangeForDecay.SetNumberOfSecondaries(numberOfSecondaries);
  // The count is fixed before the loop, because each PopProducts removes one product. Every
  // secondary starts at the parent's position and touchable, at finalGlobalTime.
  for (G4int i = 0; i < numberOfSecondaries; ++i) {
    auto* secondary = new G4Track(products->PopProducts(), finalGlobalTime, aTrack.GetPosition());
    secondary->SetGoodForTrackingFlag();
    secondary->SetTouchableHandle(aTrack.GetTouchableHandle());
    fParticleChangeForDecay.AddSecondary(secondary);
  }
  delete products;

  fParticleChangeForDecay.ProposeTrackStatus(fStopAndKill);
  // The parent's kinetic energy is deposited locally only for an at-rest decay; in flight it is
  // carried by the boost.
  fParticleChangeForDecay.ProposeLocalEnergyDeposit(atRest ? parent->GetKineticEnergy() : 0.);
  fParticleChangeForDecay.ProposeLocalTime(finalLocalTime);
  ClearNumberOfInteractionLengthLeft();
  return &fParticleChangeForDecay;
}

void G4Decay::DaughterPolarization(const G4Track&, G4DecayProducts*) {}

// A new track draws a fresh count, and fRemainderLifeTime stays -1 until a limit call sets it.
void G4Decay::StartTracking(G4Track*) {
  currentInteractionLength = -1.0;
  ResetNumberOfInteractionLengthLeft();
  fRemainderLifeTime = -1.0;
}

void G4Decay::EndTracking() {
  currentInteractionLength = -1.0;
  ClearNumberOfInteractionLengthLeft();
}

void G4Decay::ProcessDescription(std::ostream& outFile) const {
  outFile << GetProcessName()
          << ": decay of unstable particles in flight and at rest, with the channels and "
             "branching ratios of each particle's decay table and its PDG mean life.\n";
}
