/*
 * Interprets terminal lines: ApplyShellCommand handles the shell words and passes everything else
 * to ExecuteCommand, with its first word made absolute. ModifyPath resolves paths against
 * currentDirectory, the only state kept here. Only ChangeDirectory alters it, and only to a
 * directory that exists in the UI manager's command tree.
 */
#include "G4VBasicShell.hh"

#include <sstream>
#include <vector>

#include "G4UIcommand.hh"
#include "G4UIcommandTree.hh"
#include "G4UImanager.hh"
#include "G4ios.hh"

namespace {
// The argument of a shell command such as "cd /run/" or "help /run/beamOn", or "" if none.
G4String ArgumentOf(const G4String& command) {
  // With no blank there is no argument; otherwise the text after the first blank is stripped, so
  // "cd /run/" gives "/run/".
  const std::size_t blank = command.find(' ');
  return blank == G4String::npos ? G4String() : G4StrUtil::strip_copy(command.substr(blank + 1));
}

// The history entry that "!N" names: N must be a plain decimal number below the number of
// entries; anything else (a sign, letters, more digits than an int holds) gives -1.
G4int HistoryIndex(const G4String& text, G4int entries) {
  const G4String digits = G4StrUtil::strip_copy(text);
  // The limit of nine digits keeps std::stoi within the int range.
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != G4String::npos) {
    return -1;
  }
  const G4int index = std::stoi(digits);
  // With 3 entries, "!2" names the last one and "!3" gives -1.
  return index < entries ? index : -1;
}

G4bool IsShellCommand(const G4String& line, const char* name) {
  const G4String n = name;
  // The word must stand alone or be followed by a blank, so "lsx" and "cdrom" go on as commands.
  return line == n || G4StrUtil::starts_with(line, G4String(n + " "));
}
}  // namespace

G4String G4VBasicShell::ModifyToFullPathCommand(const char* aCommandLine) const {
  G4String commandLine = G4StrUtil::strip_copy(aCommandLine);
  if (commandLine.empty()) return commandLine;
  const std::size_t blank = commandLine.find(' ');
  // Only the first word is resolved, and the parameters follow untouched: in /run/, "beamOn 10"
  // becomes "/run/beamOn 10".
  if (blank == G4String::npos) return ModifyPath(commandLine);
  return ModifyPath(commandLine.substr(0, blank)) + commandLine.substr(blank);
}

G4String G4VBasicShell::ModifyPath(const G4String& tempPath) const {
  if (tempPath.empty()) return tempPath;
  const G4String full = tempPath[0] == '/' ? tempPath : G4String(currentDirectory + tempPath);
  std::vector<G4String> parts;
  std::istringstream in(full);
  for (G4String part; std::getline(in, part, '/');) {
    // Empty parts from repeated slashes are skipped, and so is ".". A ".." drops the last part and
    // is ignored at the root.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  G4String path;
  for (const auto& part : parts) path += "/" + part;
  // A trailing slash, or a last part of "." or "..", marks a directory and keeps a trailing slash.
  // In /run/, "../gun/energy" gives "/gun/energy" but ".." gives "/".
  const G4bool isDirectory = full.back() == '/' || G4StrUtil::ends_with(full, "/.") ||
                             G4StrUtil::ends_with(full, "/..") || full == "." || full == "..";
  if (path.empty() || isDirectory) path += "/";
  return path;
}

G4bool G4VBasicShell::ChangeDirectory(const char* newDir) {
  G4String target = ModifyPath(G4StrUtil::strip_copy(newDir));
  // A directory path always ends in '/', so "cd /run" also finds "/run/". A missing directory
  // leaves currentDirectory unchanged.
  if (target.empty() || target.back() != '/') target += "/";
  if (FindDirectory(target) == nullptr) return false;
  currentDirectory = target;
  return true;
}

G4UIcommandTree* G4VBasicShell::FindDirectory(const char* dirName) const {
  G4String target = ModifyPath(G4StrUtil::strip_copy(dirName));
  if (target.empty() || target.back() != '/') target += "/";
  return G4UImanager::GetUIpointer()->GetTree()->FindCommandTree(target);
}

G4UIcommand* G4VBasicShell::FindCommand(const char* commandName) const {
  const G4String line = ModifyToFullPathCommand(commandName);
  // Only the path, up to the first blank, is looked up.
  return G4UImanager::GetUIpointer()->GetTree()->FindPath(line.substr(0, line.find(' ')).c_str());
}

void G4VBasicShell::ApplyShellCommand(const G4String& command, G4bool& exitSession,
                                      G4bool& exitPause) {
  G4UImanager* ui = G4UImanager::GetUIpointer();
  const G4String line = G4StrUtil::strip_copy(command);
  // Surrounding blanks are stripped first, so the exact matches below ignore them.
  if (line.empty()) return;
  // Comment lines are echoed and never executed.
  if (line[0] == '#') {
    G4cout << line << G4endl;
  } else if (IsShellCommand(line, "ls") || IsShellCommand(line, "lc")) {
    ListDirectory(line);
  } else if (line == "pwd") {
    G4cout << "Current Working Directory : " << GetCurrentWorkingDirectory() << G4endl;
  } else if (IsShellCommand(line, "cd")) {
    ChangeDirectoryCommand(line);
  } else if (IsShellCommand(line, "help")) {
    TerminalHelp(line);
  } else if (line[0] == '?') {
    ShowCurrent(line);
  } else if (line == "hist" || line == "history") {
    for (G4int i = 0; i < ui->GetNumberOfHistory(); ++i) {
      G4cout << i << ": " << ui->GetPreviousCommand(i) << G4endl;
    }
  } else if (line[0] == '!') {
    const G4int index = HistoryIndex(line.substr(1), ui->GetNumberOfHistory());
    if (index >= 0) {
      const G4String previous = ui->GetPreviousCommand(index);
      G4cout << previous << G4endl;
      ExecuteCommand(ModifyToFullPathCommand(previous));
    } else {
      G4cerr << "history " << line.substr(1) << " is not found." << G4endl;
    }
  } else if (line == "exit") {
    // exitPause is false only inside PauseSessionStart, where ending the session is refused.
    if (!exitPause) {
      G4cout << "You are now processing RUN." << G4endl
             << "Please abort it using \"/run/abort\" command first and use \"continue\" command "
                "until the application becomes to Idle."
             << G4endl;
    } else {
      exitSession = true;
    }
  } else if (line == "cont" || line == "continue") {
    // This ends the PauseSessionStart loop; at the top level the flag is already true, so nothing
    // changes.
    exitPause = true;
  } else {
    ExecuteCommand(ModifyToFullPathCommand(line));
  }
}

void G4VBasicShell::ShowCurrent(const G4String& newCommand) const {
  const G4String target = ModifyToFullPathCommand(newCommand.substr(1).c_str());
  const G4String current = G4UImanager::GetUIpointer()->GetCurrentValues(target);
  if (!current.empty()) G4cout << "Current value(s) of the parameter(s) : " << current << G4endl;
}

void G4VBasicShell::ChangeDirectoryCommand(const G4String& newCommand) {
  G4String target = ArgumentOf(newCommand);
  // A bare "cd" goes to the root.
  if (target.empty()) target = "/";
  if (!ChangeDirectory(target)) G4cout << "directory <" << target << "> not found." << G4endl;
}

void G4VBasicShell::ListDirectory(const G4String& newCommand) const {
  G4String target = ArgumentOf(newCommand);
  // A bare "ls" lists the current directory.
  if (target.empty()) target = GetCurrentWorkingDirectory();
  const G4UIcommandTree* tree = FindDirectory(target);
  if (tree == nullptr) {
    G4cout << "Directory <" << target << "> is not found." << G4endl;
    return;
  }
  tree->ListCurrent();
}

void G4VBasicShell::TerminalHelp(const G4String& newCommand) {
  const G4String argument = ArgumentOf(newCommand);
  if (!argument.empty()) {
    // A command with the given path is tried before a directory.
    if (G4UIcommand* command = FindCommand(argument)) {
      command->List();
    } else if (G4UIcommandTree* tree = FindDirectory(argument)) {
      tree->ListCurrent();
    } else {
      G4cout << "Command <" << argument << "> is not found." << G4endl;
    }
    return;
  }
  // Browse the tree from the current directory: a positive number opens that entry, -n goes
  // n levels up, 0 ends.
  std::vector<G4UIcommandTree*> levels{FindDirectory(GetCurrentWorkingDirectory())};
  // If the current directory is not in the tree, browsing starts from the root.
  if (levels.back() == nullptr) levels.back() = G4UImanager::GetUIpointer()->GetTree();
  levels.back()->ListCurrentWithNum();
  while (true) {
    G4cout << G4endl << "Type the number ( 0:end, -n:n level back ) : " << std::flush;
    G4int choice = 0;
    if (!GetHelpChoice(choice)) {
      // At end of input nothing more can be read, so browsing ends instead of asking again.
      if (G4cin.eof()) break;
      G4cout << G4endl << "Not a number, once more" << G4endl;
      continue;
    }
    if (choice == 0) break;
    G4UIcommandTree* current = levels.back();
    if (choice < 0) {
      const std::size_t up =
          std::min<std::size_t>(static_cast<std::size_t>(-choice), levels.size() - 1);
      levels.resize(levels.size() - up);
      levels.back()->ListCurrentWithNum();
    } else if (choice <= current->GetTreeEntry()) {
      levels.push_back(current->GetTree(choice));
      levels.back()->ListCurrentWithNum();
    } else if (choice <= current->GetTreeEntry() + current->GetCommandEntry()) {
      current->GetCommand(choice - current->GetTreeEntry())->List();
    } else {
      G4cout << "No entry " << choice << " here." << G4endl;
    }
  }
  ExitHelp();
}
