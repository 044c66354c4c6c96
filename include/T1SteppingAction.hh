// T1SteppingAction: a diagnostic stepping action. After every step it writes to G4cout the
// process that limited the step, the processes that took part in it, read from the stepping
// manager's process lists and selection flags (G4ForceCondition values), and the secondaries
// the step created, each with its position, kinetic energy, particle and creator process.

#ifndef T1SteppingAction_hh
#define T1SteppingAction_hh

#include <vector>

#include "G4StepStatus.hh"
#include "G4UserSteppingAction.hh"
#include "globals.hh"

class G4ProcessVector;

class T1SteppingAction : public G4UserSteppingAction {
 public:
  // What the stepping manager knows of the processes of one step. A selection list holds one
  // flag per process, in the reverse order of the process list.
  struct StepProcesses {
    G4StepStatus status = fUndefined;
    const G4ProcessVector* atRest = nullptr;
    const std::vector<G4int>* atRestSelection = nullptr;
    const G4ProcessVector* alongStep = nullptr;
    const G4ProcessVector* postStep = nullptr;
    const std::vector<G4int>* postStepSelection = nullptr;
    G4int secondariesAtRest = 0;
    G4int secondariesAlongStep = 0;
    G4int secondariesPostStep = 0;
  };

  T1SteppingAction() = default;
  ~T1SteppingAction() override = default;

  void UserSteppingAction(const G4Step* step) override;

  // Writes the report of one step, with the stepping manager's view of its processes.
  static void Report(const G4Step& step, const StepProcesses& processes);

 private:
  // One line per process whose selection flag says it took part: plain when it was chosen by
  // its interaction length, with " (forced)" when it is invoked at every step.
  static void ListSelected(const G4ProcessVector* processes, const std::vector<G4int>* selection,
                           const char* prefix);
  static void ListSecondaries(const G4Step& step, const StepProcesses& processes);
};

#endif
