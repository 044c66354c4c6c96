#include "G4UIbatch.hh"

#include <vector>

#include "G4UIcommandStatus.hh"
#include "G4UImanager.hh"
#include "G4ios.hh"

namespace {
// Splits a line at blanks, keeping a double-quoted string (blanks included) as one token.
std::vector<G4String> Tokenize(const G4String& line) {
  std::vector<G4String> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    i = line.find_first_not_of(' ', i);
    if (i == G4String::npos) break;
    std::size_t end = line.find(' ', i);
    if (line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close != G4String::npos) end = line.find(' ', close);
    }
    if (end == G4String::npos) end = line.size();
    tokens.push_back(line.substr(i, end - i));
    i = end;
  }
  return tokens;
}
}  // namespace

G4UIbatch::G4UIbatch(const char* fileName, G4UIsession* prevSession)
    : G4UIsession(1), previousSession(prevSession), macroName(fileName) {
  macroStream.open(fileName);
  isOpened = macroStream.is_open();
  if (!isOpened) {
    G4cerr << "ERROR: Can not open a macro file <" << fileName
           << ">. Set macro path with \"/control/macroPath\" if needed." << G4endl;
    lastRC = fParameterUnreadable;
  }
}

G4String G4UIbatch::ReadCommand() {
  G4String command;
  G4bool continued = false;
  G4String line;
  while (std::getline(macroStream, line)) {
    for (auto& c : line) {
      if (c == '\t' || c == '\r') c = ' ';
    }
    G4StrUtil::strip(line);
    if (line.empty() && !continued) continue;
    if (!continued && line[0] == '#') return line;
    continued = false;
    for (const auto& token : Tokenize(line)) {
      if (token[0] == '#') break;
      if (token == "_" || token == "\\") {
        continued = true;
        break;
      }
      command += token + " ";
    }
    if (!continued && !command.empty()) break;
  }
  G4StrUtil::strip(command);
  return command.empty() ? G4String("exit") : command;
}

G4UIsession* G4UIbatch::SessionStart() {
  if (!isOpened) return previousSession;
  G4UImanager* ui = G4UImanager::GetUIpointer();
  for (G4String command = ReadCommand(); command != "exit"; command = ReadCommand()) {
    if (command[0] == '#') {
      if (ui->GetVerboseLevel() == 2) G4cout << command << G4endl;
      continue;
    }
    const G4int status = ui->ApplyCommand(command);
    if (status != fCommandSucceeded) {
      G4cerr << "***** Batch is interrupted!! ***** (macro file <" << macroName << ">)" << G4endl;
      lastRC = status;
      break;
    }
  }
  return previousSession;
}

void G4UIbatch::PauseSessionStart(const G4String& Prompt) {
  G4cout << "Pause session <" << Prompt << "> started in a macro; it is ignored." << G4endl;
}
