#include "G4VisManager.hh"

#include "detail/TreeCommands.hh"

G4VisManager::G4VisManager(const G4String& verbosityString) {
  fVerbosity = GetVerbosityValue(verbosityString);
}

G4VisManager::~G4VisManager() = default;

G4VisManager::Verbosity G4VisManager::GetVerbosityValue(const G4String& verbosityString) {
  static const char* names[] = {"quiet",         "startup",    "errors", "warnings",
                                "confirmations", "parameters", "all"};
  const G4String lower = G4StrUtil::to_lower_copy(verbosityString);
  for (G4int i = 0; i < 7; ++i) {
    if (lower.rfind(names[i], 0) == 0 && !lower.empty()) return static_cast<Verbosity>(i);
  }
  char* end = nullptr;
  const long level = std::strtol(verbosityString.c_str(), &end, 10);
  if (end != verbosityString.c_str() && *end == '\0') {
    return static_cast<Verbosity>(std::clamp(level, 0L, 6L));
  }
  G4cout << "G4VisManager: verbosity \"" << verbosityString
         << "\" not understood; using \"warnings\"." << G4endl;
  return warnings;
}

void G4VisManager::SetVerboseLevel(G4int level) {
  fVerbosity = static_cast<Verbosity>(std::clamp(level, 0, 6));
}

void G4VisManager::Initialise() {
  if (fInitialised) {
    if (fVerbosity >= warnings)
      G4cout << "WARNING: G4VisManager::Initialise: already initialised." << G4endl;
    return;
  }
  RegisterGraphicsSystems();
  RegisterModelFactories();
  fTreeCommands = std::make_unique<detail::TreeCommands>();
  fInitialised = true;
  if (fVerbosity >= startup) {
    G4cout << "Visualization Manager initialising...\n"
           << "Available graphics system: ATree (ASCIITree), through /vis/drawTree.\n"
           << "This toolkit has no graphics drivers: other /vis/ commands are not available."
           << G4endl;
  }
}
