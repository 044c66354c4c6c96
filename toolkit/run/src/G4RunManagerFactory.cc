/*
 * Maps run-manager kind names to enum values and back, and builds a run manager from a requested
 * kind. Serial, SerialOnly and Default kinds get a sequential G4RunManager directly. Every other
 * kind gets the same sequential manager after a printed notice, unless it is an "...Only" kind and
 * the caller asked to fail; then a fatal exception is raised.
 */
#include "G4RunManagerFactory.hh"

#include <array>

#include "G4Exception.hh"
#include "G4ios.hh"

namespace {

// GetName indexes this table by the enum's numeric value, and GetType turns a table index back
// into the enum, so the entries must stay in the same order as G4RunManagerType.
const std::array<const char*, 11> kNames = {"Serial",  "SerialOnly",  "MT",     "MTOnly",
                                            "Tasking", "TaskingOnly", "TBB",    "TBBOnly",
                                            "SubEvt",  "SubEvtOnly",  "Default"};

}  // namespace

std::string G4RunManagerFactory::GetName(G4RunManagerType type) {
  return kNames[static_cast<std::size_t>(type)];
}

// The match is exact and case-sensitive. For example, "mt" matches no entry, so the loop finishes
// and the result is Default.
G4RunManagerType G4RunManagerFactory::GetType(const std::string& name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<G4RunManagerType>(i);
  }
  return G4RunManagerType::Default;
}

// The task-queue and thread-count arguments are unnamed and unused. Only the kind and
// fail_if_unavail affect the result.
G4RunManager* G4RunManagerFactory::CreateRunManager(G4RunManagerType _type, G4VUserTaskQueue*,
                                                    G4bool fail_if_unavail, G4int) {
  const auto index = static_cast<G4int>(_type);
  const G4bool serial = _type == G4RunManagerType::Serial ||
                        _type == G4RunManagerType::SerialOnly || _type == G4RunManagerType::Default;
  // The "...Only" kinds sit at odd positions: they must not fall back.
  const G4bool only = _type != G4RunManagerType::Default && index % 2 == 1;
  if (!serial) {
    G4ExceptionDescription message;
    message << "The run manager type " << GetName(_type)
            << " is not available in this toolkit, which runs sequentially.";
    // Worked cases: TBB has index 6, so only is false and the call falls back to sequential.
    // TBBOnly has index 7, so with fail_if_unavail true the exception is fatal. With
    // fail_if_unavail false it still falls back.
    if (only && fail_if_unavail) {
      G4Exception("G4RunManagerFactory::CreateRunManager()", "Run0123", FatalException, message);
      // The return is reached only if the exception handler lets execution continue. The caller
      // then receives a null pointer instead of a run manager.
      return nullptr;
    }
    G4cout << "G4RunManagerFactory: " << GetName(_type)
           << " is not available; a sequential run manager is created." << G4endl;
  }
  return new G4RunManager;
}
