/*
 * Keeps one directory level of the UI command hierarchy: the commands directly under pathName, a
 * child tree for each subdirectory, and the directory command itself as guidance. AddNewCommand
 * and RemoveCommand walk down one path segment per tree level. They create child trees when needed
 * and delete child trees that become empty. FindPath and FindCommandTree answer lookups by
 * following the same segment-by-segment descent. Child trees and commands are held in vectors kept
 * sorted by path and by name. The tree deletes its child trees but not the commands it indexes.
 */
#include "G4UIcommandTree.hh"

#include <algorithm>

#include "G4ios.hh"

G4UIcommandTree::~G4UIcommandTree() {
  // Only child trees are deleted here; the command objects are left to whoever created them.
  for (auto* t : tree) delete t;
}

void G4UIcommandTree::AddNewCommand(G4UIcommand* newCommand, G4bool workerThreadOnly) {
  const G4String& commandPath = newCommand->GetCommandPath();
  // Assumes commandPath begins with pathName. The rest of the path, for example "run/beamOn" under
  // "/", decides whether the command lives here or deeper.
  const G4String remainingPath = commandPath.substr(pathName.size());
  // An empty remainder means the command path equals this directory's path, so the command is the
  // directory command whose guidance this tree shows.
  if (remainingPath.empty()) {
    guidance = newCommand;
    return;
  }
  const std::size_t slash = remainingPath.find('/');
  if (slash != G4String::npos) {
    // For "/run/beamOn" under "/", slash is at 3 and subPath becomes "/run/".
    const G4String subPath = pathName + remainingPath.substr(0, slash + 1);
    // lower_bound keeps tree sorted by path and finds either the existing child or the insertion
    // point for a new one.
    auto it = std::lower_bound(
        tree.begin(), tree.end(), subPath,
        [](const G4UIcommandTree* t, const G4String& p) { return t->GetPathName() < p; });
    if (it == tree.end() || (*it)->GetPathName() != subPath) {
      it = tree.insert(it, new G4UIcommandTree(subPath.c_str()));
    }
    (*it)->AddNewCommand(newCommand, workerThreadOnly);
    return;
  }
  // Commands are likewise kept sorted by name. A duplicate name is refused with a warning, and the
  // earlier command stays.
  auto it = std::lower_bound(
      command.begin(), command.end(), remainingPath,
      [](const G4UIcommand* c, const G4String& name) { return c->GetCommandName() < name; });
  if (it != command.end() && (*it)->GetCommandName() == remainingPath) {
    G4ExceptionDescription ed;
    ed << "Command <" << commandPath << "> already exists. New command is not added.";
    G4Exception("G4UIcommandTree::AddNewCommand()", "UIcomTree0001", JustWarning, ed);
    return;
  }
  command.insert(it, newCommand);
}

void G4UIcommandTree::RemoveCommand(G4UIcommand* aCommand, G4bool workerThreadOnly) {
  // The directory command is matched first, before any path test.
  if (guidance == aCommand) {
    guidance = nullptr;
    return;
  }
  const G4String& commandPath = aCommand->GetCommandPath();
  // Paths outside this directory are ignored.
  if (commandPath.compare(0, pathName.size(), pathName) != 0) return;
  const G4String remainingPath = commandPath.substr(pathName.size());
  const std::size_t slash = remainingPath.find('/');
  if (slash == G4String::npos) {
    command.erase(std::remove(command.begin(), command.end(), aCommand), command.end());
    return;
  }
  const G4String subPath = pathName + remainingPath.substr(0, slash + 1);
  for (auto it = tree.begin(); it != tree.end(); ++it) {
    if ((*it)->GetPathName() != subPath) continue;
    (*it)->RemoveCommand(aCommand, workerThreadOnly);
    // A child left empty is deleted and erased at once; the return right after means the
    // invalidated iterator is never used again.
    if ((*it)->IsEmpty()) {
      delete *it;
      tree.erase(it);
    }
    return;
  }
}

// Returns nullptr for a path outside this directory, for an unknown command name and for an
// unknown subdirectory.
G4UIcommand* G4UIcommandTree::FindPath(const char* commandPath) const {
  const G4String path = commandPath;
  if (path.compare(0, pathName.size(), pathName) != 0) return nullptr;
  const G4String remainingPath = path.substr(pathName.size());
  const std::size_t slash = remainingPath.find('/');
  if (slash == G4String::npos) {
    for (auto* c : command) {
      if (c->GetCommandName() == remainingPath) return c;
    }
    return nullptr;
  }
  const G4String subPath = pathName + remainingPath.substr(0, slash + 1);
  for (const auto* t : tree) {
    if (t->GetPathName() == subPath) return t->FindPath(commandPath);
  }
  return nullptr;
}

G4UIcommandTree* G4UIcommandTree::FindCommandTree(const char* commandPath) {
  const G4String path = commandPath;
  if (path == pathName) return this;
  if (path.compare(0, pathName.size(), pathName) != 0) return nullptr;
  // Searching from pathName.size() finds the end of the next path segment. "/run/particle/"
  // searched from "/" gives subPath "/run/", and the /run/ tree then recurses on the full path.
  const std::size_t slash = path.find('/', pathName.size());
  if (slash == G4String::npos) return nullptr;
  const G4String subPath = path.substr(0, slash + 1);
  for (auto* t : tree) {
    if (t->GetPathName() == subPath) return t->FindCommandTree(commandPath);
  }
  return nullptr;
}

// Only direct children are searched, and the name must match a child's full path, including the
// trailing '/'.
G4UIcommandTree* G4UIcommandTree::GetTree(const char* comNameC) {
  const G4String name = comNameC;
  for (auto* t : tree) {
    if (t->GetPathName() == name) return t;
  }
  return nullptr;
}

void G4UIcommandTree::ListCurrent() const {
  G4cout << "Command directory path : " << pathName << G4endl;
  if (guidance != nullptr) guidance->List();
  G4cout << " Sub-directories : " << G4endl;
  for (const auto* t : tree)
    G4cout << "   " << t->GetPathName() << "   " << t->GetTitle() << G4endl;
  G4cout << " Commands : " << G4endl;
  for (const auto* c : command)
    G4cout << "   " << c->GetCommandName() << " * " << c->GetTitle() << G4endl;
}

void G4UIcommandTree::ListCurrentWithNum() const {
  G4cout << "Command directory path : " << pathName << G4endl;
  if (guidance != nullptr) guidance->List();
  // One counter runs across subdirectories and then commands, so with two subdirectories the first
  // command is numbered 3.
  G4int i = 0;
  G4cout << " Sub-directories : " << G4endl;
  for (const auto* t : tree) {
    G4cout << " " << ++i << ") " << t->GetPathName() << "   " << t->GetTitle() << G4endl;
  }
  G4cout << " Commands : " << G4endl;
  for (const auto* c : command) {
    G4cout << " " << ++i << ") " << c->GetCommandName() << " * " << c->GetTitle() << G4endl;
  }
}

void G4UIcommandTree::List() const {
  // Lists depth-first: this directory first, then each subtree in sorted order.
  ListCurrent();
  for (const auto* t : tree) t->List();
}
