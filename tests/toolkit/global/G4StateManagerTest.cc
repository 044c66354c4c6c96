/*
 * Exercises how the singleton state manager notifies state-dependent objects. Each state change
 * asks every registered dependent in turn, one refusal keeps the old state, and dependents marked
 * bottom are asked after the others. Listener records each notification by name in a vector owned
 * by the test, so the log shows the call order. Dependents register when constructed and
 * deregister when destroyed, and the tests rely on that for setup and cleanup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "G4StateManager.hh"
#include "G4VStateDependent.hh"

namespace {
class Listener : public G4VStateDependent {
 public:
  // The bottom flag goes to the base class. veto is the single requested state this listener
  // refuses; the Abort default lets it accept every transition requested here.
  Listener(std::vector<std::string>& log, std::string name, G4bool bottom = false,
           G4ApplicationState veto = G4State_Abort)
      : G4VStateDependent(bottom), log_(log), name_(std::move(name)), veto_(veto) {}
  G4bool Notify(G4ApplicationState requested) override {
    log_.push_back(name_);
    return requested != veto_;
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  G4ApplicationState veto_;
};

class G4StateManagerTest : public ::testing::Test {
 protected:
  // The manager is global, so each test is returned to PreInit. TearDown also runs after a failed
  // expectation, so a leftover Idle or GeomClosed cannot leak into the next test.
  void TearDown() override { manager->SetNewState(G4State_PreInit); }
  G4StateManager* manager = G4StateManager::GetStateManager();
};
}  // namespace

TEST_F(G4StateManagerTest, DependentsAreNotifiedInOrderWithBottomLast) {
  std::vector<std::string> log;
  // bottom is registered first yet must be notified last, while first and second keep their
  // registration order.
  Listener bottom(log, "bottom", true);
  Listener first(log, "first");
  Listener second(log, "second");
  EXPECT_TRUE(manager->SetNewState(G4State_Idle));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "bottom"}));
  EXPECT_EQ(manager->GetCurrentState(), G4State_Idle);
  EXPECT_EQ(manager->GetPreviousState(), G4State_PreInit);
}

TEST_F(G4StateManagerTest, AVetoKeepsTheState) {
  std::vector<std::string> log;
  Listener vetoing(log, "vetoing", false, G4State_GeomClosed);
  ASSERT_TRUE(manager->SetNewState(G4State_Idle));
  // One refusal makes SetNewState return false, and neither the current nor the previous state
  // moves.
  EXPECT_FALSE(manager->SetNewState(G4State_GeomClosed));
  EXPECT_EQ(manager->GetCurrentState(), G4State_Idle);
  EXPECT_EQ(manager->GetPreviousState(), G4State_PreInit);
}

TEST_F(G4StateManagerTest, DestroyedDependentIsNoLongerNotified) {
  std::vector<std::string> log;
  { Listener gone(log, "gone"); }
  manager->SetNewState(G4State_Idle);
  EXPECT_TRUE(log.empty());
}

TEST_F(G4StateManagerTest, StateStrings) {
  const std::pair<G4ApplicationState, const char*> cases[] = {
      {G4State_PreInit, "PreInit"},     {G4State_Init, "Init"},
      {G4State_Idle, "Idle"},           {G4State_GeomClosed, "GeomClosed"},
      {G4State_EventProc, "EventProc"}, {G4State_Quit, "Quit"},
      {G4State_Abort, "Abort"}};
  for (const auto& [state, name] : cases) EXPECT_EQ(manager->GetStateString(state), name);
}

namespace {
// A dependent that runs an action of its own when notified.
class Reacting : public G4VStateDependent {
 public:
  explicit Reacting(std::function<void()> action) : action_(std::move(action)) {}
  G4bool Notify(G4ApplicationState) override {
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};
}  // namespace

TEST_F(G4StateManagerTest, DependentsMayComeAndGoWhileBeingNotified) {
  // The first dependent destroys a later one and itself, and registers a newcomer: the one
  // destroyed is not notified any more, the newcomer only from the next change on.
  std::vector<std::string> log;
  auto victim = std::make_unique<Listener>(log, "victim");
  std::unique_ptr<Listener> newcomer;
  std::unique_ptr<Reacting> juggler;
  // The lambda captures by reference, so it can reset victim, create newcomer and deregister
  // juggler itself while the manager is part way through its list.
  juggler = std::make_unique<Reacting>([&] {
    log.push_back("juggler");
    victim.reset();
    newcomer = std::make_unique<Listener>(log, "newcomer");
    manager->DeregisterDependent(juggler.get());
  });
  // The juggler registered last: move the victim behind it.
  manager->DeregisterDependent(victim.get());
  manager->RegisterDependent(victim.get());
  Listener last(log, "last");

  EXPECT_TRUE(manager->SetNewState(G4State_Idle));
  // victim was destroyed before its turn, and newcomer registered during this pass, so neither
  // appears.
  EXPECT_EQ(log, (std::vector<std::string>{"juggler", "last"}));
  log.clear();
  EXPECT_TRUE(manager->SetNewState(G4State_GeomClosed));
  EXPECT_EQ(log, (std::vector<std::string>{"last", "newcomer"}));
}
