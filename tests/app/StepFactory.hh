// Test helper: hand-made steps through the built geometry. A step gets its track (particle, IDs,
// creator), its two points (positions, times, status, the process that limited the previous
// step), its deposit and length, and the touchable of its pre-step point, located in the world
// by a navigator, as the toolkit's stepping would give them.

#ifndef tests_app_StepFactory_hh
#define tests_app_StepFactory_hh

#include <memory>
#include <vector>

#include "G4DynamicParticle.hh"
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
};

class StepFactory {
 public:
  explicit StepFactory(G4VPhysicalVolume* world) { fNavigator.SetWorldVolume(world); }

  // A step owned by the factory, valid as long as the factory lives.
  G4Step* Make(const StepSpec& spec) {
    auto* track = new G4Track(
        new G4DynamicParticle(spec.particle, (spec.to - spec.from).unit(), 100. * CLHEP::MeV),
        spec.startTime, spec.from);
    track->SetTrackID(spec.trackID);
    track->SetParentID(spec.parentID);
    track->SetCreatorProcess(spec.creator);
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
