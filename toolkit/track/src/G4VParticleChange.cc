/*
 * Base bookkeeping for what one process proposes for a step. Initialize resets the proposals from
 * the track before the process acts. The process then sets energy deposits, status, weight and
 * secondaries. One of the UpdateStepFor methods then writes the common part into the step through
 * UpdateStepInfo. The change owns its listed secondaries until Clear drops them from the list
 * after they have been handed on. CheckIt and CheckSecondary warn about out-of-range values.
 */
#include "G4VParticleChange.hh"

#include <cmath>

#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4Step.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4ios.hh"

const G4double G4VParticleChange::accuracyForWarning = 1.0e-9;
const G4double G4VParticleChange::accuracyForException = 0.001;

G4VParticleChange::G4VParticleChange() {
  // Room for 16 secondaries up front, so most processes add theirs without a reallocation.
  theListOfSecondaries.reserve(16);
}

G4VParticleChange::~G4VParticleChange() {
  // Secondaries still here were never handed to the stepping: they belong to us.
  for (G4Track* secondary : theListOfSecondaries) delete secondary;
}

void G4VParticleChange::Initialize(const G4Track& track) {
  // Only a pointer to the track is kept, so the track must outlive the use of this change.
  theCurrentTrack = &track;
  InitializeStatusChange(track);
  InitializeLocalEnergyDeposit();
  InitializeSteppingControl();
  // The true length starts from the length of the track's current step, or 0 when the track has no
  // step yet.
  InitializeTrueStepLength(track);
  InitializeSecondaries();
  InitializeParentWeight(track);
  InitializeStepInVolumeFlags(track);
  theParentGlobalTime = track.GetGlobalTime();
}

void G4VParticleChange::InitializeTrueStepLength(const G4Track& track) {
  theTrueStepLength = track.GetStep() != nullptr ? track.GetStep()->GetStepLength() : 0.;
}

void G4VParticleChange::InitializeLocalEnergyDeposit() {
  theLocalEnergyDeposit = 0.;
  theNonIonizingEnergyDeposit = 0.;
}

void G4VParticleChange::InitializeSteppingControl() {
  theSteppingControlFlag = NormalCondition;
}

void G4VParticleChange::InitializeParentWeight(const G4Track& track) {
  theParentWeight = track.GetWeight();
  isParentWeightProposed = false;
}

void G4VParticleChange::InitializeStatusChange(const G4Track& track) {
  theStatusChange = track.GetTrackStatus();
}

void G4VParticleChange::InitializeSecondaries() {
  if (!theListOfSecondaries.empty()) {
    // Leftover secondaries are deleted with a warning, so each Initialize starts with an empty
    // list and the count at 0.
    G4Exception("G4VParticleChange::InitializeSecondaries()", "TRACK101", JustWarning,
                "Secondaries of the previous call were never collected; they are dropped.");
    for (G4Track* secondary : theListOfSecondaries) delete secondary;
    theListOfSecondaries.clear();
  }
  theNumberOfSecondaries = 0;
}

void G4VParticleChange::InitializeStepInVolumeFlags(const G4Track& track) {
  const G4Step* step = track.GetStep();
  theFirstStepInVolume = step != nullptr && step->IsFirstStepInVolume();
  theLastStepInVolume = step != nullptr && step->IsLastStepInVolume();
}

void G4VParticleChange::SetNumberOfSecondaries(G4int totSecondaries) {
  // Only reserves capacity; the count still grows through AddSecondary. A total of 0 or less does
  // nothing.
  if (totSecondaries > 0) theListOfSecondaries.reserve(static_cast<std::size_t>(totSecondaries));
}

void G4VParticleChange::AddSecondary(G4Track* aSecondary) {
  // The check runs only with debugFlag set and only warns; the secondary is added either way.
  if (debugFlag) CheckSecondary(*aSecondary);
  // Unless the process sets weights itself, a secondary takes the current theParentWeight. That
  // weight depends on call order. If the parent weight is 0.5 and ProposeWeight(0.25) comes first,
  // the secondary gets 0.25; otherwise it gets 0.5.
  if (!fSetSecondaryWeightByProcess) aSecondary->SetWeight(theParentWeight);
  theListOfSecondaries.push_back(aSecondary);
  ++theNumberOfSecondaries;
}

G4bool G4VParticleChange::CheckSecondary(G4Track& secondary) {
  const G4bool energyOK = secondary.GetKineticEnergy() >= 0.;
  // The direction test uses the length, not its square, with the same 1e-6 tolerance as the
  // multiple-scattering check.
  const G4bool directionOK = std::abs(secondary.GetMomentumDirection().mag() - 1.) < 1.e-6;
  if (!energyOK || !directionOK) {
    G4ExceptionDescription message;
    message << "Secondary " << secondary.GetDefinition()->GetParticleName()
            << (energyOK ? "" : " has a negative kinetic energy")
            << (directionOK ? "" : " has a direction that is not a unit vector");
    G4Exception("G4VParticleChange::CheckSecondary()", "TRACK1003", JustWarning, message);
  }
  return energyOK && directionOK;
}

void G4VParticleChange::ProposeWeight(G4double finalWeight) {
  theParentWeight = finalWeight;
  isParentWeightProposed = true;
}

void G4VParticleChange::Clear() {
  // Forgets the tracks without deleting them. It must come only after the secondaries have been
  // handed on, or the destructor can no longer free them.
  theListOfSecondaries.clear();
  theNumberOfSecondaries = 0;
}

G4Step* G4VParticleChange::UpdateStepInfo(G4Step* step) {
  // Deposits are added rather than set, so the proposals of several processes in one step sum up.
  step->AddTotalEnergyDeposit(theLocalEnergyDeposit);
  step->AddNonIonizingEnergyDeposit(theNonIonizingEnergyDeposit);
  step->SetControlFlag(theSteppingControlFlag);
  // Both flags are written either way, so a proposal of false also clears the step's flag.
  if (theFirstStepInVolume) {
    step->SetFirstStepFlag();
  } else {
    step->ClearFirstStepFlag();
  }
  if (theLastStepInVolume) {
    step->SetLastStepFlag();
  } else {
    step->ClearLastStepFlag();
  }
  // The post-step weight changes only if ProposeWeight was called since the last Initialize.
  if (isParentWeightProposed) step->GetPostStepPoint()->SetWeight(theParentWeight);
  return step;
}

G4Step* G4VParticleChange::UpdateStepForAtRest(G4Step* step) {
  return UpdateStepInfo(step);
}

G4Step* G4VParticleChange::UpdateStepForAlongStep(G4Step* step) {
  // Along-step processes each propose from the pre-step state; the geometrical length is the
  // transportation's, the true length may differ (multiple scattering).
  step->SetStepLength(theTrueStepLength);
  return UpdateStepInfo(step);
}

G4Step* G4VParticleChange::UpdateStepForPostStep(G4Step* step) {
  return UpdateStepInfo(step);
}

void G4VParticleChange::DumpInfo() const {
  // Both the stream's flags and its precision are saved here and restored after printing.
  const auto flags = G4cout.flags();
  const auto precision = G4cout.precision(3);
  G4cout << "      -----------------------------------------------\n"
         << "        G4ParticleChange Information\n"
         << "      -----------------------------------------------\n"
         << "        # of secondaries       : " << theNumberOfSecondaries << '\n'
         << "        Energy Deposit (MeV)   : " << theLocalEnergyDeposit / MeV << '\n'
         << "        Non-ionizing Energy Deposit (MeV): " << theNonIonizingEnergyDeposit / MeV
         << '\n'
         << "        Track Status           : " << theStatusChange << '\n'
         << "        True Path Length (mm)  : " << theTrueStepLength / mm << '\n'
         << "        Stepping Control       : " << theSteppingControlFlag << '\n'
         << "        First step in volume   : " << theFirstStepInVolume << '\n'
         << "        Last step in volume    : " << theLastStepInVolume << G4endl;
  G4cout.precision(precision);
  G4cout.flags(flags);
}

G4bool G4VParticleChange::CheckIt(const G4Track&) {
  G4bool itsOK = true;
  // A negative length or deposit is warned about and clamped to 0. The information is dumped once,
  // after both checks.
  if (theTrueStepLength < 0.) {
    G4Exception("G4VParticleChange::CheckIt()", "TRACK1001", JustWarning,
                "The true step length is negative.");
    theTrueStepLength = 0.;
    itsOK = false;
  }
  if (theLocalEnergyDeposit < 0.) {
    G4Exception("G4VParticleChange::CheckIt()", "TRACK1002", JustWarning,
                "The local energy deposit is negative.");
    theLocalEnergyDeposit = 0.;
    itsOK = false;
  }
  if (!itsOK) DumpInfo();
  return itsOK;
}
