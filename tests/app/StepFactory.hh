// Test helper: hand-made steps through the built geometry. A step gets its track (particle, IDs,
// creator, status, step number), its two points (positions, times, statuses, kinetic energies
// and directions, the processes that limited the previous step and this one), its deposit,
// length and secondaries, and the touchable of its pre-step point, located in the world by a
// navigator, as the toolkit's stepping would give them.

#ifndef tests_app_StepFactory_hh
#define tests_app_StepFactory_hh

#include <memory>
#include <utility>
#include <vector>

#include "G4DynamicParticle.hh"
#include "G4LogicalVolume.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4Navigator.hh"
#include "G4ParticleDefinition.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4TouchableHistory.hh"
#include "G4Track.hh"
#include "G4VPhysicalVolume.hh"

struct StepSpec {
  G4ParticleDefinition* particle;
  G4int trackID;
  G4int parentID;
  G4ThreeVector from;
  G4ThreeVector to;
  G4double deposit;
  G4double startTime = 0.;
  G4double stopTime = 1.;
  G4StepStatus status = fGeomBoundary;
  const G4VProcess* definedBy = nullptr;  // the process that limited the previous step
  const G4VProcess* creator = nullptr;
  G4double preKinetic = 100. * CLHEP::MeV;
  G4double postKinetic = 100. * CLHEP::MeV;  // also the track's
  G4ThreeVector direction{};                 // from -> to when not given
  G4ThreeVector postDirection{};             // the start's when not given
  G4StepStatus preStatus = fUndefined;       // how the previous step ended
  const G4VProcess* process = nullptr;       // the process that limited this step
  G4TrackStatus trackStatus = fAlive;        // after this step
  G4int stepNumber = 2;
  // Made in this step: particle and kinetic energy, starting at the step's end.
  std::vector<std::pair<G4ParticleDefinition*, G4double>> secondaries{};
};

class StepFactory {
 public:
  explicit StepFactory(G4VPhysicalVolume* world) { fNavigator.SetWorldVolume(world); }

  // A step owned by the factory, valid as long as the factory lives.
  G4Step* Make(const StepSpec& spec) {
    G4ThreeVector direction = spec.direction.mag2() > 0. ? spec.direction : spec.to - spec.from;
    direction = direction.mag2() > 0. ? direction.unit() : G4ThreeVector(0., 0., 1.);
    const G4ThreeVector postDirection =
        spec.postDirection.mag2() > 0. ? spec.postDirection.unit() : direction;
    auto* track = new G4Track(new G4DynamicParticle(spec.particle, postDirection, spec.postKinetic),
                              spec.startTime, spec.from);
    track->SetTrackID(spec.trackID);
    track->SetParentID(spec.parentID);
    track->SetCreatorProcess(spec.creator);
    track->SetTrackStatus(spec.trackStatus);
    for (G4int i = 0; i < spec.stepNumber; ++i) {
      track->IncrementCurrentStepNumber();
    }
    fTracks.emplace_back(track);

    auto step = std::make_unique<G4Step>();
    step->SetTrack(track);
    step->SetTotalEnergyDeposit(spec.deposit);
    step->SetStepLength((spec.to - spec.from).mag());
    G4StepPoint* pre = step->GetPreStepPoint();
    G4StepPoint* post = step->GetPostStepPoint();
    pre->SetPosition(spec.from);
    pre->SetGlobalTime(spec.startTime);
    pre->SetProcessDefinedStep(spec.definedBy);
    fNavigator.LocateGlobalPointAndSetup(spec.from, nullptr, false, true);
    pre->SetTouchableHandle(G4TouchableHandle(fNavigator.CreateTouchableHistory()));
    const G4Material* material =
        pre->GetTouchableHandle()->GetVolume()->GetLogicalVolume()->GetMaterial();
    fCouples.push_back(std::make_unique<G4MaterialCutsCouple>(material));
    pre->SetMaterialCutsCouple(fCouples.back().get());
    post->SetPosition(spec.to);
    post->SetGlobalTime(spec.stopTime);
    post->SetStepStatus(spec.status);
    pre->SetStepStatus(spec.preStatus);
    post->SetProcessDefinedStep(spec.process);
    const G4double mass = spec.particle->GetPDGMass();
    pre->SetMass(mass);
    post->SetMass(mass);
    pre->SetKineticEnergy(spec.preKinetic);
    post->SetKineticEnergy(spec.postKinetic);
    pre->SetMomentumDirection(direction);
    post->SetMomentumDirection(postDirection);
    for (const auto& [particle, kinetic] : spec.secondaries) {
      auto* secondary = new G4Track(new G4DynamicParticle(particle, postDirection, kinetic),
                                    spec.stopTime, spec.to);
      fTracks.emplace_back(secondary);
      step->GetfSecondary()->push_back(secondary);
    }
    track->SetStep(step.get());
    fSteps.push_back(std::move(step));
    return fSteps.back().get();
  }

 private:
  G4Navigator fNavigator;
  std::vector<std::unique_ptr<G4Track>> fTracks;
  std::vector<std::unique_ptr<G4Step>> fSteps;
  std::vector<std::unique_ptr<G4MaterialCutsCouple>> fCouples;
};

#endif
