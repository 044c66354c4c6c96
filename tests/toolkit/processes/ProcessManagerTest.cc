// Process ordering as Geant4 keeps it: DoIt lists by increasing ordering parameter (ties in
// the order of addition), GPIL lists reversed, inactivated processes left as nulls.

#include <gtest/gtest.h>

#include <vector>

#include "G4Electron.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4VDiscreteProcess.hh"

namespace {

// A discrete process whose applicability is set by the constructor, so AddProcess can be shown to
// reject a process that is not applicable.
class Dummy : public G4VDiscreteProcess {
 public:
  explicit Dummy(const G4String& name, G4bool applicable = true)
      : G4VDiscreteProcess(name), applicable_(applicable) {}
  G4bool IsApplicable(const G4ParticleDefinition&) override { return applicable_; }

 protected:
  G4double GetMeanFreePath(const G4Track&, G4double, G4ForceCondition*) override { return 1.; }

 private:
  G4bool applicable_;
};

// Maps each slot to its process name, writing "null" where an inactivated process leaves an empty
// slot.
std::vector<G4String> Names(const G4ProcessVector& vector) {
  std::vector<G4String> names;
  for (std::size_t i = 0; i < vector.entries(); ++i) {
    const G4VProcess* process = vector[static_cast<G4int>(i)];
    names.push_back(process != nullptr ? process->GetProcessName() : G4String("null"));
  }
  return names;
}

TEST(ProcessManager, OrdersDoItsByParameterAndReversesTheGPILs) {
  G4ProcessManager manager(G4Electron::Definition());
  Dummy ionisation("ionisation"), decay("decay"), limiter("limiter"), transport("transport"),
      inapplicable("inapplicable", false);
  // The three arguments are the at-rest, along-step and post-step ordering parameters; ordInActive
  // leaves the process out of that list.
  manager.AddProcess(&limiter, ordInActive, ordInActive, 1000);
  manager.AddProcess(&ionisation, ordInActive, 2, 2);
  manager.AddProcess(&decay, 1000, ordInActive, 1000);
  // The transport process is then put at the front of both its along-step and post-step lists.
  manager.AddProcess(&transport);
  manager.SetProcessOrderingToFirst(&transport, idxAlongStep);
  manager.SetProcessOrderingToFirst(&transport, idxPostStep);
  // An inapplicable process and a second addition of decay are both refused with -1, so only four
  // processes are registered.
  EXPECT_EQ(manager.AddProcess(&inapplicable, 1, 1, 1), -1);
  EXPECT_EQ(manager.AddProcess(&decay), -1);
  EXPECT_EQ(manager.GetProcessListLength(), 4);

  using Names_ = std::vector<G4String>;
  // Transport is first, ionisation has parameter 2, and limiter and decay tie at 1000, so limiter
  // comes first because it was added earlier.
  EXPECT_EQ(Names(*manager.GetPostStepProcessVector(typeDoIt)),
            (Names_{"transport", "ionisation", "limiter", "decay"}));
  EXPECT_EQ(Names(*manager.GetPostStepProcessVector(typeGPIL)),
            (Names_{"decay", "limiter", "ionisation", "transport"}));
  EXPECT_EQ(Names(*manager.GetAlongStepProcessVector(typeGPIL)),
            (Names_{"ionisation", "transport"}));
  EXPECT_EQ(Names(*manager.GetAtRestProcessVector(typeDoIt)), (Names_{"decay"}));
  EXPECT_EQ(manager.GetProcessOrdering(&ionisation, idxAlongStep), 2);

  // Inactivating a process leaves a null in its slot, so indices do not shift and ionisation is
  // back at index 1 once reactivated.
  manager.SetProcessActivation(&ionisation, false);
  EXPECT_FALSE(manager.GetProcessActivation(&ionisation));
  EXPECT_EQ(Names(*manager.GetPostStepProcessVector(typeDoIt)),
            (Names_{"transport", "null", "limiter", "decay"}));
  manager.SetProcessActivation(&ionisation, true);
  EXPECT_EQ(manager.GetPostStepIndex(&ionisation, typeDoIt), 1);

  // RemoveProcess returns the removed process, and the processes after it move up one slot.
  EXPECT_EQ(manager.RemoveProcess(&limiter), &limiter);
  EXPECT_EQ(Names(*manager.GetPostStepProcessVector(typeDoIt)),
            (Names_{"transport", "ionisation", "decay"}));
  EXPECT_EQ(manager.GetProcess("decay"), &decay);
  // The processes live on the stack here: the manager must not delete them.
  for (G4VProcess* process :
       {static_cast<G4VProcess*>(&ionisation), static_cast<G4VProcess*>(&decay),
        static_cast<G4VProcess*>(&transport)}) {
    manager.RemoveProcess(process);
  }
}

}  // namespace
