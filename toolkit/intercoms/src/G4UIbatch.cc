/*
 * Runs a macro file as a session. ReadLine pulls raw lines under a length limit, and ReadCommand
 * joins continuation lines and drops comments to build one command. SessionStart passes each
 * command to the UI manager until "exit", the end of the file or the first failure. tooLong, which
 * either reader can set, turns the end into an error that names the line, and lastRC holds the
 * status the session ends with.
 */
#include "G4UIbatch.hh"

#include <sys/stat.h>

#include <vector>

#include "G4UIcommandStatus.hh"
#include "G4UImanager.hh"
#include "G4ios.hh"
#include "detail/CommandLimits.hh"

namespace {
// stat follows symbolic links, so a link to a regular file is accepted.
G4bool IsRegularFile(const char* fileName) {
  struct stat info {};
  return stat(fileName, &info) == 0 && S_ISREG(info.st_mode);
}

// Splits a line at blanks, keeping a double-quoted string (blanks included) as one token.
std::vector<G4String> Tokenize(const G4String& line) {
  std::vector<G4String> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    i = line.find_first_not_of(' ', i);
    if (i == G4String::npos) break;
    std::size_t end = line.find(' ', i);
    // A quoted string runs to the blank after its closing quote, so 'a "b c" d' gives a, "b c" and
    // d; an unclosed quote falls back to splitting at the next blank.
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
  // A device or FIFO (/dev/zero, a terminal) may never end; only a regular file is a macro.
  if (IsRegularFile(fileName)) macroStream.open(fileName);
  isOpened = macroStream.is_open();
  if (!isOpened) {
    G4cerr << "ERROR: Can not open a macro file <" << fileName
           << ">: it is not a readable regular file. Set macro path with \"/control/macroPath\" "
           << "if needed." << G4endl;
    lastRC = fParameterUnreadable;
  }
}

G4bool G4UIbatch::ReadLine(G4String& line) {
  line.clear();
  std::streambuf* in = macroStream.rdbuf();
  // Reads one byte at a time from the stream buffer so that a line never grows past
  // kMaxCommandLength characters; the newline itself is dropped.
  for (int c = in->sbumpc(); c != '\n'; c = in->sbumpc()) {
    if (c == std::char_traits<char>::eof()) {
      // A last line without a newline is still returned; only end of file with nothing read means
      // there is no line.
      if (line.empty()) return false;
      break;
    }
    if (line.size() == detail::kMaxCommandLength) {
      tooLong = true;
      return false;
    }
    line += static_cast<char>(c);
  }
  // lineNumber counts complete lines, so an overlong line is reported as lineNumber + 1.
  ++lineNumber;
  return true;
}

G4String G4UIbatch::ReadCommand() {
  G4String command;
  G4bool continued = false;
  G4String line;
  while (ReadLine(line)) {
    for (auto& c : line) {
      if (c == '\t' || c == '\r') c = ' ';
    }
    G4StrUtil::strip(line);
    if (line.empty() && !continued) continue;
    // A comment line outside a continuation is returned whole so that SessionStart can echo it.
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
    if (command.size() > detail::kMaxCommandLength) {
      tooLong = true;
      break;
    }
    // Stops at the first line that completes a non-empty command; blank lines inside a
    // continuation keep the reading going.
    if (!continued && !command.empty()) break;
  }
  // Overlong input and end of file both become "exit", the value SessionStart stops on.
  if (tooLong) return "exit";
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
  if (tooLong) {
    G4cerr << "***** Batch is interrupted!! ***** (macro file <" << macroName << ">, line "
           << lineNumber + 1 << ": a command longer than " << detail::kMaxCommandLength
           << " characters)" << G4endl;
    lastRC = fParameterUnreadable;
  }
  return previousSession;
}

void G4UIbatch::PauseSessionStart(const G4String& Prompt) {
  G4cout << "Pause session <" << Prompt << "> started in a macro; it is ignored." << G4endl;
}
