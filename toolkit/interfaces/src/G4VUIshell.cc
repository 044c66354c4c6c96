/*
 * Builds the shell prompt from the template given at construction, rebuilding promptString on each
 * MakePrompt call, and records the listing colours that SetLsColor switches on.
 */
#include "G4VUIshell.hh"

#include "G4StateManager.hh"
#include "G4UImanager.hh"

G4VUIshell::G4VUIshell(const G4String& prompt) : promptSetting(prompt) {}

void G4VUIshell::SetLsColor(TermColorIndex dirColor, TermColorIndex cmdColor) {
  lsColorFlag = true;
  directoryColor = dirColor;
  commandColor = cmdColor;
}

void G4VUIshell::MakePrompt(const char* msg) {
  promptString.clear();
  for (std::size_t i = 0; i < promptSetting.size(); ++i) {
    // A lone % at the very end is copied as is; any unknown escape emits only the character after
    // the %, so "%%" gives "%".
    if (promptSetting[i] != '%' || i + 1 == promptSetting.size()) {
      promptString += promptSetting[i];
      continue;
    }
    switch (promptSetting[++i]) {
      case 's': {
        G4StateManager* states = G4StateManager::GetStateManager();
        // %s shows msg when one is passed, otherwise the name of the current application state.
        promptString +=
            msg != nullptr ? G4String(msg) : states->GetStateString(states->GetCurrentState());
        break;
      }
      case '/':
        promptString += currentCommandDir;
        break;
      case 'h':
        // For example, "%h> " becomes "12> " when the history holds 12 commands.
        promptString += std::to_string(G4UImanager::GetUIpointer()->GetNumberOfHistory());
        break;
      default:
        promptString += promptSetting[i];
    }
  }
}
