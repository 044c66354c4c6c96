/*
 * Collects per-event truth about a pion, muon and positron chain and what it produces, writing
 * each result through RunAction setters. A track's first step goes to StartTrack, which may claim
 * it as the event's pion, muon, positron or electron. Later handlers act by claimed ID, by primary
 * status, by photon type, and for every step. fEvent holds the event state and is reset in
 * BeginOfEvent; BeginOfRun must come first. Most records keep only the first occurrence or the
 * highest energy.
 */
#include "SteppingAction.hh"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "G4ParticleDefinition.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4Track.hh"
#include "G4VProcess.hh"
#include "RunAction.hh"
#include "SteppingActionMessenger.hh"
#include "T1SteppingAction.hh"

namespace {

// PDG codes.
constexpr G4int kPion = 211;
constexpr G4int kMuon = 13;
constexpr G4int kElectron = 11;
constexpr G4int kPositron = -11;
constexpr G4int kPhoton = 22;
constexpr G4int kNeutron = 2112;
constexpr G4int kProton = 2212;

using FourVectorSetter = void (RunAction::*)(const G4ThreeVector&, G4double, const G4ThreeVector&,
                                             G4double);
using SliceSetter = void (RunAction::*)(const G4ThreeVector&, const G4ThreeVector&, G4double);

// Indexed by slice number, in the order of the values fSlices.Entries returns.
constexpr SliceSetter kSliceSetters[FoilSlices::kCount] = {
    &RunAction::SZrFirstSlice, &RunAction::SZrSecondSlice, &RunAction::SZrThirdSlice,
    &RunAction::SZrFourthSlice, &RunAction::SZrFifthSlice};

// The counters whose positron annihilations are counted.
struct AnnihilationCounter {
  TruthVolumes::Name volume;
  void (RunAction::*count)(G4int);
};
// The position of an entry here is also its index into fEvent.annihilations, so the two orders
// must agree.
constexpr AnnihilationCounter kAnnihilationCounters[] = {
    {TruthVolumes::kT1, &RunAction::SAnnihilT1},
    {TruthVolumes::kT2, &RunAction::SAnnihilT2},
    {TruthVolumes::kTarget, &RunAction::SAnnihilTg}};

// The counters whose inelastic interactions of beam particles are counted, with the photon
// energy they release.
struct InelasticCounter {
  TruthVolumes::Name volume;
  void (RunAction::*count)(G4int);
  void (RunAction::*photonEnergy)(G4double);
};
// Index i here also indexes fEvent.inelastic and fEvent.inelasticPhotonEnergy, so each counter
// keeps its own count and photon energy total.
constexpr InelasticCounter kInelasticCounters[] = {
    {TruthVolumes::kB1, &RunAction::SInelasticB1, &RunAction::SInelasticB1gamma},
    {TruthVolumes::kB2, &RunAction::SInelasticB2, &RunAction::SInelasticB2gamma},
    {TruthVolumes::kTarget, &RunAction::SInelasticTg, &RunAction::SInelasticTggamma}};

// A point's position, time, momentum and total energy.
void Record(RunAction* run, FourVectorSetter setter, const G4StepPoint& point) {
  (run->*setter)(point.GetPosition(), point.GetGlobalTime(), point.GetMomentum(),
                 point.GetTotalEnergy());
}

// Where and when the step ends, with the motion the particle had at its start: for what ends
// the track in flight, after which the kernel may leave no motion at the step's end.
void RecordEnd(RunAction* run, FourVectorSetter setter, const G4Step& step) {
  const G4StepPoint& pre = *step.GetPreStepPoint();
  const G4StepPoint& post = *step.GetPostStepPoint();
  (run->*setter)(post.GetPosition(), post.GetGlobalTime(), pre.GetMomentum(), pre.GetTotalEnergy());
}

// The point of the step at which the track is at rest: its start when it begins at rest (born
// at rest, or the step of a process at rest), its end when it comes to rest alive.
const G4StepPoint* RestPoint(const G4Step& step) {
  if (step.GetPreStepPoint()->GetKineticEnergy() <= 0.) {
    return step.GetPreStepPoint();
  }
  // The status check keeps out a track killed at zero kinetic energy; only a track left alive to
  // act at rest counts as stopped.
  if (step.GetPostStepPoint()->GetKineticEnergy() <= 0. &&
      step.GetTrack()->GetTrackStatus() == fStopButAlive) {
    return step.GetPostStepPoint();
  }
  return nullptr;
}

G4bool EndsTrack(const G4Track& track) {
  return track.GetTrackStatus() == fStopAndKill ||
         track.GetTrackStatus() == fKillTrackAndSecondaries;
}

// A pre-step status of fGeomBoundary means the step starts on a volume boundary, so it is the
// first step in the volume just entered.
G4bool EntersFrom(const G4StepPoint& pre) {
  return pre.GetStepStatus() == fGeomBoundary;
}

// Space angle between the directions before and after, and the changes of the projected angles
// atan(ux/uz) and atan(uy/uz), in radians.
G4ThreeVector ScatteringAngles(const G4ThreeVector& before, const G4ThreeVector& after) {
  // Example: from (0, 0, 1) to (sin 0.1, 0, cos 0.1), the space angle is 0.1, the x projection
  // changes by 0.1 and the y projection by 0.
  return {before.angle(after),
          std::atan2(after.x(), after.z()) - std::atan2(before.x(), before.z()),
          std::atan2(after.y(), after.z()) - std::atan2(before.y(), before.z())};
}

}  // namespace

SteppingAction::SteppingAction(RunAction* runAction)
    : fRunAction(runAction),
      fDiagnostics(std::make_unique<T1SteppingAction>()),
      fMessenger(std::make_unique<SteppingActionMessenger>(this)) {}

SteppingAction::~SteppingAction() = default;

void SteppingAction::SetSteppingManagerPointer(G4SteppingManager* manager) {
  G4UserSteppingAction::SetSteppingManagerPointer(manager);
  fDiagnostics->SetSteppingManagerPointer(manager);
}

// Volume and process lookups are resolved once per run, before any step uses them. The slices are
// built only when FoilExtent finds a foil; otherwise FoilStep records no slices and no stop counts
// as after the foil.
void SteppingAction::BeginOfRun() {
  fVolumes.Resolve();
  fProcesses.Resolve();
  G4double front = 0.;
  fHasFoil = fVolumes.FoilExtent(front, fFoilBack);
  fSlices = fHasFoil ? FoilSlices(front, fFoilBack) : FoilSlices();
}

void SteppingAction::BeginOfEvent() {
  fEvent = EventTruth{};
  // NaN marks a value not reached in this event: if no positron enters T1, the T1 fields keep NaN
  // instead of numbers from an earlier event.
  const G4double nan = std::numeric_limits<G4double>::quiet_NaN();
  const G4ThreeVector unset(nan, nan, nan);
  fRunAction->SavePionStart(unset, unset);
  fRunAction->SaveMuonStart(unset, unset);
  fRunAction->SavePositronStart(unset, unset);
  fRunAction->SaveT1(unset, unset);
  fRunAction->SaveT3(unset, unset);
  fRunAction->SaveT1dEdX(nan, nan);
  fRunAction->SaveT3dEdX(nan, nan);
}

void SteppingAction::EndOfEvent() {
  fRunAction->SMuETG(fEvent.muonTargetDeposit);
  // pionID is set only for a primary pion, so untriggered histograms need one in the event.
  if (fEvent.pionID != 0) {
    fRunAction->FillUntriggeredHistos();
  }
  fRunAction->FillTargetStopHistos();
  if (fEvent.positronT1.entered) {
    fRunAction->SaveT1dEdX(fEvent.positronT1.deposit, fEvent.positronT1.length);
    fRunAction->FillSemiTriggeredHistos();
  }
  if (fEvent.positronT2.entered) {
    fRunAction->SaveT3dEdX(fEvent.positronT2.deposit, fEvent.positronT2.length);
    fRunAction->FillTriggeredHistos();
  }
}

void SteppingAction::UserSteppingAction(const G4Step* step) {
  const G4Track& track = *step->GetTrack();
  // Step number 1 is a track's first step, so StartTrack sees each track once, before the handlers
  // below; an ID it claims already routes this same step.
  if (track.GetCurrentStepNumber() == 1) {
    StartTrack(track, *step->GetPreStepPoint());
  }
  const G4int id = track.GetTrackID();
  // The checks are not exclusive: a primary positron also gets PrimaryStep and AnyStep. An
  // unclaimed ID is 0, which no track ID takes.
  if (id == fEvent.pionID) {
    PionStep(*step);
  }
  if (id == fEvent.muonID) {
    MuonStep(*step);
  }
  if (id == fEvent.positronID) {
    PositronStep(*step);
  }
  if (id == fEvent.electronID) {
    ElectronStep(*step);
  }
  if (track.GetParentID() == 0) {
    PrimaryStep(*step);
  }
  if (track.GetDefinition()->GetPDGEncoding() == kPhoton) {
    PhotonStep(*step);
  }
  AnyStep(*step);
  if (fDiagnosticsOn) {
    fDiagnostics->UserSteppingAction(step);
  }
}

void SteppingAction::StartTrack(const G4Track& track, const G4StepPoint& start) {
  const G4int code = track.GetDefinition()->GetPDGEncoding();
  const G4int parent = track.GetParentID();
  const G4bool primary = parent == 0;
  const G4VProcess* creator = track.GetCreatorProcess();
  // True when this track was made by a decay of the claimed track id. An unclaimed id of 0 never
  // matches, even for a primary, whose parent ID is also 0.
  const auto decayOf = [&](G4int id) {
    return id != 0 && parent == id && TruthProcesses::IsDecay(creator);
  };
  const G4int id = track.GetTrackID();
  // The else-if chain gives a track at most one role, and each role goes to the first qualifying
  // track and is never reassigned. Pions and muons match either charge. An electron must be
  // primary or come from the claimed muon's decay.
  if (std::abs(code) == kPion && primary && fEvent.pionID == 0) {
    fEvent.pionID = id;
    Record(fRunAction, &RunAction::SPionStart, start);
    fRunAction->SavePionStart(start.GetPosition(), start.GetMomentum());
  } else if (std::abs(code) == kMuon && fEvent.muonID == 0 && (primary || decayOf(fEvent.pionID))) {
    fEvent.muonID = id;
    Record(fRunAction, &RunAction::SMuonStart, start);
    fRunAction->SaveMuonStart(start.GetPosition(), start.GetMomentum());
  } else if (code == kPositron && fEvent.positronID == 0 &&
             (primary || decayOf(fEvent.pionID) || decayOf(fEvent.muonID))) {
    fEvent.positronID = id;
    Record(fRunAction, &RunAction::SPositronStart, start);
    fRunAction->SavePositronStart(start.GetPosition(), start.GetMomentum());
    // The muon's polarisation was set when it decayed, just before.
    if (decayOf(fEvent.muonID)) {
      fRunAction->SEmomentum(start.GetMomentum());
    }
  } else if (code == kElectron && fEvent.electronID == 0 && (primary || decayOf(fEvent.muonID))) {
    fEvent.electronID = id;
    Record(fRunAction, &RunAction::SElectronStart, start);
  } else if (code == kPhoton) {
    StartPhoton(track, start);
  } else if (fProcesses.IsMuonCapture(creator)) {
    const G4double energy = start.GetTotalEnergy();
    if (code == kNeutron && energy > fEvent.captureNeutron) {
      fEvent.captureNeutron = energy;
      Record(fRunAction, &RunAction::SCaptureNeutron, start);
    } else if (code == kProton && energy > fEvent.captureProton) {
      fEvent.captureProton = energy;
      Record(fRunAction, &RunAction::SCaptureProton, start);
    }
  }
}

// The checks are independent, so one photon can update several records: some keep the most
// energetic photon, others the first photon from a decay in the chain or from radiative capture.
void SteppingAction::StartPhoton(const G4Track& track, const G4StepPoint& start) {
  const G4double energy = start.GetTotalEnergy();
  const G4VProcess* creator = track.GetCreatorProcess();
  if (energy > fEvent.gammaStart) {
    fEvent.gammaStart = energy;
    Record(fRunAction, &RunAction::SGammaStart, start);
  }
  if (fVolumes.Is(start.GetPhysicalVolume(), TruthVolumes::kZr) && energy > fEvent.gammaStartZr) {
    fEvent.gammaStartZr = energy;
    Record(fRunAction, &RunAction::SGammaStartZr, start);
  }
  const G4int parent = track.GetParentID();
  // The parent must be the claimed pion or muon. The non-zero check stops an unclaimed ID from
  // matching a primary's parent ID of 0.
  const G4bool fromChain = parent != 0 && (parent == fEvent.pionID || parent == fEvent.muonID);
  if (!fEvent.signalPhoton && fromChain && TruthProcesses::IsDecay(creator)) {
    fEvent.signalPhoton = true;
    Record(fRunAction, &RunAction::SGammaSignal, start);
  }
  if (fProcesses.IsMuonBrems(creator) && energy > fEvent.muonBremsPhoton) {
    fEvent.muonBremsPhoton = energy;
    Record(fRunAction, &RunAction::SMuBrems, start);
  }
  if (!fEvent.radiativeCapturePhoton && fProcesses.IsRadiativeCapture(creator)) {
    fEvent.radiativeCapturePhoton = true;
    Record(fRunAction, &RunAction::SGammaRadCap, start);
  }
  if (fProcesses.IsMuonCapture(creator) && energy > fEvent.captureGamma) {
    fEvent.captureGamma = energy;
    Record(fRunAction, &RunAction::SCaptureGamma, start);
  }
}

void SteppingAction::PionStep(const G4Step& step) {
  // The rest point is taken only once per event, and it is saved only if that step starts in the
  // target.
  if (!fEvent.pionAtRest) {
    if (const G4StepPoint* rest = RestPoint(step)) {
      fEvent.pionAtRest = true;
      if (fVolumes.Is(step.GetPreStepPoint()->GetPhysicalVolume(), TruthVolumes::kTarget)) {
        fRunAction->SavePionStop(rest->GetPosition());
      }
    }
  }
  if (TruthProcesses::IsDecay(step.GetPostStepPoint()->GetProcessDefinedStep())) {
    Record(fRunAction, &RunAction::SPionDecay, *step.GetPostStepPoint());
  }
}

void SteppingAction::MuonStep(const G4Step& step) {
  const G4StepPoint& pre = *step.GetPreStepPoint();
  const G4StepPoint& post = *step.GetPostStepPoint();
  if (!fEvent.muonAtRest) {
    if (const G4StepPoint* rest = RestPoint(step)) {
      fEvent.muonAtRest = true;
      Record(fRunAction, &RunAction::SMuonStop, *rest);
      const G4VPhysicalVolume* volume = pre.GetPhysicalVolume();
      fRunAction->SMuStopZr(fVolumes.Is(volume, TruthVolumes::kZr) ? 1 : 0);
      fRunAction->SMuStopT1(fVolumes.Is(volume, TruthVolumes::kT1) ? 1 : 0);
      fRunAction->SMuStopS3(fVolumes.InS3(pre.GetTouchable()) ? 1 : 0);
      // Example: with the foil's back at z = 10 mm, a stop at z = 10.5 mm gives 1. With no foil,
      // the flag is always 0.
      fRunAction->SMuStopAfterZr(fHasFoil && rest->GetPosition().z() > fFoilBack ? 1 : 0);
    }
  }
  if (TruthProcesses::IsDecay(post.GetProcessDefinedStep())) {
    Record(fRunAction, &RunAction::SMuonDecay, post);
    fRunAction->SMuPolarization(step.GetTrack()->GetPolarization());
  }
  // Chosen by the pre-step volume, so the step leaving the foil is included and the one entering
  // it from outside is not.
  if (fVolumes.Is(pre.GetPhysicalVolume(), TruthVolumes::kZr)) {
    FoilStep(step);
  }
}

void SteppingAction::FoilStep(const G4Step& step) {
  const G4StepPoint& pre = *step.GetPreStepPoint();
  const G4StepPoint& post = *step.GetPostStepPoint();
  // Entry momentum comes from the first foil step that starts on its boundary, and exit momentum
  // from the first that ends on one; each is written once per event.
  if (!fEvent.foilEntered && EntersFrom(pre)) {
    fEvent.foilEntered = true;
    fRunAction->SZrPreP(pre.GetMomentum().mag());
  }
  if (!fEvent.foilLeft && post.GetStepStatus() == fGeomBoundary) {
    fEvent.foilLeft = true;
    fRunAction->SZrPostP(post.GetMomentum().mag());
  }
  if (!fHasFoil) {
    return;
  }
  // Entries gives one value per slice. A negative value is skipped; any other is the fraction of
  // the way from pre to post at which that slice is written, once per event.
  const auto entries = fSlices.Entries(pre.GetPosition().z(), post.GetPosition().z());
  for (int slice = 0; slice < FoilSlices::kCount; ++slice) {
    const G4double fraction = entries[slice];
    if (fEvent.slices[slice] || fraction < 0.) {
      continue;
    }
    fEvent.slices[slice] = true;
    // Linear interpolation: a fraction of 0.25 of a step from z = 0 to 0.4 mm gives z = 0.1 mm,
    // and kinetic energy going from 4 to 3.6 MeV gives 3.9 MeV.
    const G4ThreeVector position =
        pre.GetPosition() + fraction * (post.GetPosition() - pre.GetPosition());
    const G4double kinetic =
        pre.GetKineticEnergy() + fraction * (post.GetKineticEnergy() - pre.GetKineticEnergy());
    const G4ThreeVector direction =
        (pre.GetMomentumDirection() +
         fraction * (post.GetMomentumDirection() - pre.GetMomentumDirection()))
            .unit();
    // p = sqrt(T(T + 2m)): for m = 105.66 MeV and T = 4 MeV, p = sqrt(4 x 215.32), about 29.35
    // MeV.
    const G4double momentum = std::sqrt(kinetic * (kinetic + 2. * pre.GetMass()));
    (fRunAction->*kSliceSetters[slice])(position, momentum * direction, kinetic);
  }
}

void SteppingAction::PositronStep(const G4Step& step) {
  const G4StepPoint& pre = *step.GetPreStepPoint();
  const G4StepPoint& post = *step.GetPostStepPoint();
  // Cross returns bit flags: kEnters on the step that first enters the counter, kLeaves on the
  // step that ends on its boundary, and one step may give both. Entry values are taken at the
  // step's start.
  if ((Cross(step, TruthVolumes::kT1, fEvent.positronT1) & kEnters) != 0U) {
    fRunAction->SaveT1(pre.GetPosition(), pre.GetMomentum());
  }
  const unsigned t2 = Cross(step, TruthVolumes::kT2, fEvent.positronT2);
  if ((t2 & kEnters) != 0U) {
    fRunAction->SaveT3(pre.GetPosition(), pre.GetMomentum());
  }
  if ((t2 & kLeaves) != 0U) {
    fRunAction->SMscT2Angle(
        ScatteringAngles(fEvent.positronT2.direction, post.GetMomentumDirection()));
  }
  if (fProcesses.IsPositronIonisation(post.GetProcessDefinedStep())) {
    // An electron is recorded only if it exceeds the largest delta energy so far, together with
    // the positron's kinetic energy at the step's start; a later, larger one overwrites both.
    for (const G4Track* secondary : *step.GetSecondaryInCurrentStep()) {
      const G4double energy = secondary->GetKineticEnergy();
      if (secondary->GetDefinition()->GetPDGEncoding() == kElectron &&
          energy > fEvent.deltaElectron) {
        fEvent.deltaElectron = energy;
        fRunAction->SBhabha(pre.GetKineticEnergy());
        fRunAction->SBhabhaEl(energy);
      }
    }
  }
  if (EndsTrack(*step.GetTrack())) {
    RecordEnd(fRunAction, &RunAction::SPositronStop, step);
  }
}

void SteppingAction::ElectronStep(const G4Step& step) {
  const G4StepPoint& pre = *step.GetPreStepPoint();
  if (!fEvent.electronInCrystal && EntersFrom(pre) &&
      fVolumes.Is(pre.GetPhysicalVolume(), TruthVolumes::kNaI)) {
    fEvent.electronInCrystal = true;
    Record(fRunAction, &RunAction::SElectronBina, pre);
  }
  if (EndsTrack(*step.GetTrack())) {
    RecordEnd(fRunAction, &RunAction::SElectronStop, step);
  }
}

void SteppingAction::PrimaryStep(const G4Step& step) {
  const G4StepPoint& pre = *step.GetPreStepPoint();
  const G4StepPoint& post = *step.GetPostStepPoint();
  const G4VPhysicalVolume* volume = pre.GetPhysicalVolume();
  // Each counter whose volume holds the step's start adds the secondary photon energy and counts
  // one more. Example: two steps in B1 with 2 + 3 MeV, then 1 MeV of photons, send SInelasticB1(1)
  // with 5 MeV, then (2) with 6 MeV.
  if (fProcesses.IsInelastic(post.GetProcessDefinedStep())) {
    for (std::size_t i = 0; i < std::size(kInelasticCounters); ++i) {
      const InelasticCounter& counter = kInelasticCounters[i];
      if (!fVolumes.Is(volume, counter.volume)) {
        continue;
      }
      for (const G4Track* secondary : *step.GetSecondaryInCurrentStep()) {
        if (secondary->GetDefinition()->GetPDGEncoding() == kPhoton) {
          fEvent.inelasticPhotonEnergy[i] += secondary->GetTotalEnergy();
        }
      }
      (fRunAction->*counter.count)(++fEvent.inelastic[i]);
      (fRunAction->*counter.photonEnergy)(fEvent.inelasticPhotonEnergy[i]);
    }
  }
  // One crossing record serves all primaries; Cross ties it to the first primary that enters B1.
  if ((Cross(step, TruthVolumes::kB1, fEvent.beamB1) & kLeaves) != 0U) {
    fRunAction->SMscB1Angle(ScatteringAngles(fEvent.beamB1.direction, post.GetMomentumDirection()));
  }
  const G4int code = step.GetTrack()->GetDefinition()->GetPDGEncoding();
  if (std::abs(code) == kMuon && !fEvent.beamMuonInCrystal && EntersFrom(pre) &&
      fVolumes.Is(volume, TruthVolumes::kNaI)) {
    fEvent.beamMuonInCrystal = true;
    Record(fRunAction, &RunAction::SBeamMuonBina, pre);
  }
}

void SteppingAction::PhotonStep(const G4Step& step) {
  const G4StepPoint& pre = *step.GetPreStepPoint();
  const G4StepPoint& post = *step.GetPostStepPoint();
  if (!fEvent.photonuclear && fProcesses.IsPhotonuclear(post.GetProcessDefinedStep())) {
    fEvent.photonuclear = true;
    fRunAction->SPhotonuclear(post.GetPosition());
  }
  // The most energetic photon entering NaI, compared by total energy at entry, replaces any
  // earlier one.
  if (EntersFrom(pre) && fVolumes.Is(pre.GetPhysicalVolume(), TruthVolumes::kNaI) &&
      pre.GetTotalEnergy() > fEvent.gammaCrystal) {
    fEvent.gammaCrystal = pre.GetTotalEnergy();
    Record(fRunAction, &RunAction::SGammaBina, pre);
  }
}

void SteppingAction::AnyStep(const G4Step& step) {
  const G4StepPoint& pre = *step.GetPreStepPoint();
  const G4StepPoint& post = *step.GetPostStepPoint();
  const G4VPhysicalVolume* volume = pre.GetPhysicalVolume();
  const G4VProcess* process = post.GetProcessDefinedStep();
  const G4int code = step.GetTrack()->GetDefinition()->GetPDGEncoding();
  if (std::abs(code) == kMuon && fVolumes.Is(volume, TruthVolumes::kTarget)) {
    fEvent.muonTargetDeposit += step.GetTotalEnergyDeposit();
  }
  if (code == kPositron && fProcesses.IsAnnihilation(process)) {
    for (std::size_t i = 0; i < std::size(kAnnihilationCounters); ++i) {
      if (fVolumes.Is(volume, kAnnihilationCounters[i].volume)) {
        (fRunAction->*kAnnihilationCounters[i].count)(++fEvent.annihilations[i]);
      }
    }
  }
  // A capture at rest of any particle raises the count, but the particle's PDG code is kept only
  // for the first capture.
  if (fProcesses.IsCaptureAtRest(process)) {
    fRunAction->SMuCap(++fEvent.captures);
    if (!fEvent.captureRecorded) {
      fEvent.captureRecorded = true;
      fRunAction->SMuCapPID(code);
    }
    // For the muon captures among them, the first capture point and the first one in the Zr volume
    // are recorded from the step's end.
    if (fProcesses.IsMuonCapture(process)) {
      if (!fEvent.muonCaptured) {
        fEvent.muonCaptured = true;
        Record(fRunAction, &RunAction::SMuonCapture, post);
      }
      if (!fEvent.muonCapturedInFoil && fVolumes.Is(volume, TruthVolumes::kZr)) {
        fEvent.muonCapturedInFoil = true;
        Record(fRunAction, &RunAction::SMuonCaptureZr, post);
      }
    }
  }
  if (!fEvent.radiativeCapture && fProcesses.IsRadiativeCapture(process) &&
      fVolumes.Is(volume, TruthVolumes::kZr)) {
    fEvent.radiativeCapture = true;
    RecordEnd(fRunAction, &RunAction::SRadCap, step);
  }
}

unsigned SteppingAction::Cross(const G4Step& step, TruthVolumes::Name counter,
                               Crossing& crossing) const {
  const G4StepPoint& pre = *step.GetPreStepPoint();
  const G4int id = step.GetTrack()->GetTrackID();
  if (crossing.left || !fVolumes.Is(pre.GetPhysicalVolume(), counter)) {
    return 0U;
  }
  unsigned events = 0U;
  if (!crossing.entered) {
    if (!EntersFrom(pre)) {
      return 0U;
    }
    crossing.entered = true;
    crossing.trackID = id;
    crossing.direction = pre.GetMomentumDirection();
    events |= kEnters;
  } else if (id != crossing.trackID) {
    return 0U;
  }
  crossing.deposit += step.GetTotalEnergyDeposit();
  crossing.length += step.GetStepLength();
  const G4StepStatus status = step.GetPostStepPoint()->GetStepStatus();
  // Example: an entering step of 1 mm with 0.2 MeV, then a 1.5 mm step to the boundary with 0.3
  // MeV, gives totals of 2.5 mm and 0.5 MeV, and returns kEnters, then kLeaves.
  if (status == fGeomBoundary || status == fWorldBoundary) {
    crossing.left = true;
    events |= kLeaves;
  }
  return events;
}
