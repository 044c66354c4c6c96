// A directory of the command tree: its commands and sub-directories, kept in alphabetical
// order, and the G4UIdirectory that gives it guidance. The tree does not own the commands
// (their messengers do); it owns its sub-trees, and drops a sub-tree once it is empty.

#ifndef G4UIcommandTree_hh
#define G4UIcommandTree_hh

#include <vector>

#include "G4String.hh"
#include "G4Types.hh"
#include "G4UIcommand.hh"

class G4UIcommandTree {
 public:
  G4UIcommandTree() = default;
  explicit G4UIcommandTree(const char* thePathName) : pathName(thePathName) {}
  ~G4UIcommandTree();

  G4UIcommandTree(const G4UIcommandTree&) = delete;
  G4UIcommandTree& operator=(const G4UIcommandTree&) = delete;

  G4bool operator==(const G4UIcommandTree& right) const { return this == &right; }
  G4bool operator!=(const G4UIcommandTree& right) const { return this != &right; }

  void AddNewCommand(G4UIcommand* newCommand, G4bool workerThreadOnly = false);
  void RemoveCommand(G4UIcommand* aCommand, G4bool workerThreadOnly = false);
  // The command with this full path, or nullptr.
  G4UIcommand* FindPath(const char* commandPath) const;
  // The directory with this full path (ending with '/'), or nullptr.
  G4UIcommandTree* FindCommandTree(const char* commandPath);

  void SetGuidance(G4UIcommand* aGuidance) { guidance = aGuidance; }
  const G4UIcommand* GetGuidance() const { return guidance; }
  const G4String& GetPathName() const { return pathName; }
  G4int GetTreeEntry() const { return static_cast<G4int>(tree.size()); }
  G4int GetCommandEntry() const { return static_cast<G4int>(command.size()); }
  // Entries are numbered from 1, as the interactive help shows them.
  G4UIcommand* GetCommand(G4int i) { return command[i - 1]; }
  G4UIcommandTree* GetTree(G4int i) { return tree[i - 1]; }
  G4UIcommandTree* GetTree(const char* comNameC);
  const G4String GetTitle() const {
    return guidance == nullptr ? G4String("...Title not available...") : guidance->GetTitle();
  }

  void ListCurrent() const;
  void ListCurrentWithNum() const;
  // This directory and, recursively, everything below it.
  void List() const;

 private:
  G4bool IsEmpty() const { return command.empty() && tree.empty() && guidance == nullptr; }

  G4String pathName;
  std::vector<G4UIcommand*> command;
  std::vector<G4UIcommandTree*> tree;
  G4UIcommand* guidance = nullptr;
};

#endif
