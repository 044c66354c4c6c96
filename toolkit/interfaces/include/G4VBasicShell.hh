// The shell commands of a terminal session, on top of the command system: ls, cd and pwd in
// the command tree, help (browsing the tree by number, or one command's guidance), ?command
// (current value), history and !n (repeat), exit and continue. Everything else is a command,
// completed to a full path relative to the current directory.

#ifndef G4VBasicShell_hh
#define G4VBasicShell_hh

#include "G4UIsession.hh"

class G4UIcommand;
class G4UIcommandTree;

class G4VBasicShell : public G4UIsession {
 public:
  G4VBasicShell() = default;
  ~G4VBasicShell() override = default;

  G4UIsession* SessionStart() override = 0;
  void PauseSessionStart(const G4String& Prompt) override = 0;

 protected:
  G4String ModifyToFullPathCommand(const char* aCommandLine) const;
  G4String GetCurrentWorkingDirectory() const { return currentDirectory; }
  G4bool ChangeDirectory(const char* newDir);
  G4UIcommandTree* FindDirectory(const char* dirName) const;
  G4UIcommand* FindCommand(const char* commandName) const;

  virtual void ExecuteCommand(const G4String& aCommand) = 0;
  // Reads the number chosen in the help browser; false when none could be read.
  virtual G4bool GetHelpChoice(G4int& aInt) = 0;
  virtual void ExitHelp() const = 0;

  // Carries out one line typed by the user. exitSession is set by "exit" (refused while
  // exitPause is false, that is during a paused run), exitPause by "continue".
  void ApplyShellCommand(const G4String& command, G4bool& exitSession, G4bool& exitPause);
  void ShowCurrent(const G4String& newCommand) const;
  void ChangeDirectoryCommand(const G4String& newCommand);
  void ListDirectory(const G4String& newCommand) const;
  void TerminalHelp(const G4String& newCommand);

 private:
  // An absolute, normalised path for a path typed relative to the current directory.
  G4String ModifyPath(const G4String& tempPath) const;

  G4String currentDirectory = "/";
};

#endif
