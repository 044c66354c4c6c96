// G4RunManagerFactory: makes the run manager of the kind asked for. This toolkit has the
// sequential run manager only: the default and the multi-threaded and tasking kinds give it
// (with a line saying so); a kind asked for with "Only" that is not Serial is fatal.
#ifndef G4RunManagerFactory_hh
#define G4RunManagerFactory_hh

#include <set>
#include <string>

#include "G4RunManager.hh"
#include "globals.hh"

class G4VUserTaskQueue;

enum class G4RunManagerType : G4int {
  Serial = 0,
  SerialOnly,
  MT,
  MTOnly,
  Tasking,
  TaskingOnly,
  TBB,
  TBBOnly,
  SubEvt,
  SubEvtOnly,
  Default
};

class G4RunManagerFactory {
 public:
  static G4RunManager* CreateRunManager(G4RunManagerType _type = G4RunManagerType::Default,
                                        G4VUserTaskQueue* _queue = nullptr,
                                        G4bool fail_if_unavail = true, G4int nthreads = 0);
  static G4RunManager* CreateRunManager(G4RunManagerType _type, G4bool fail_if_unavail,
                                        G4int nthreads = 0, G4VUserTaskQueue* _queue = nullptr) {
    return CreateRunManager(_type, _queue, fail_if_unavail, nthreads);
  }
  static G4RunManager* CreateRunManager(G4RunManagerType _type, G4int nthreads,
                                        G4bool fail_if_unavail = true,
                                        G4VUserTaskQueue* _queue = nullptr) {
    return CreateRunManager(_type, _queue, fail_if_unavail, nthreads);
  }

  static G4RunManagerType GetDefaultRunManagerType() { return G4RunManagerType::Serial; }
  static std::string GetDefault() { return "Serial"; }
  static std::string GetName(G4RunManagerType);
  static G4RunManagerType GetType(const std::string&);
  static std::set<std::string> GetOptions() { return {"Serial", "Default"}; }
  static G4RunManager* GetMasterRunManager() { return G4RunManager::GetRunManager(); }
};

#endif
