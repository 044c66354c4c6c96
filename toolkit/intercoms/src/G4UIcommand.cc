/*
 * Holds one UI command: its path, parameters, allowed application states, range expression and
 * messenger. DoIt turns a typed parameter list into a complete one token by token: it joins quoted
 * strings, lets a last string parameter take the rest of the line, checks each value, and fills
 * omitted values from the default or from the messenger's current value. The finished list must
 * then be finite in internal units and pass the range expression before the messenger receives it.
 * Refusals leave their reason in failureDescription, and static converters translate between text
 * and values, with units taken from the units table.
 */
#include "G4UIcommand.hh"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "G4StateManager.hh"
#include "G4Tokenizer.hh"
#include "G4UIcommandStatus.hh"
#include "G4UImanager.hh"
#include "G4UImessenger.hh"
#include "G4UnitsTable.hh"
#include "G4ios.hh"
#include "detail/ParameterCheck.hh"
#include "detail/RangeExpression.hh"
#include "detail/ValueSyntax.hh"

namespace {
// Reads the next token; a token opening with a double quote extends to the token that closes
// it. Returns false for an unterminated quote.
G4bool ReadQuotedToken(G4Tokenizer& next, G4String& token) {
  token = next();
  if (token.empty() || token[0] != '"') return true;
  // A lone '"' only opens a quote, so reading goes on; for example, the tokens "\"a" and "b\""
  // join into "\"a b\"".
  while (token.size() == 1 || token.back() != '"') {
    const G4String more = next();
    // Running out of tokens before a closing quote is the refusal case.
    if (more.empty()) return false;
    token += " " + more;
  }
  return true;
}

// The last string parameter takes the rest of the line, up to a comment.
void AppendRestOfLine(G4Tokenizer& next, G4String& token) {
  // Example: with "hello big world#x" the token "hello" grows to "hello big world"; a token that
  // starts with '#' adds nothing.
  for (G4String more = next(); !more.empty(); more = next()) {
    const std::size_t hash = more.find('#');
    if (hash == 0) break;
    token += " " + more.substr(0, hash);
    if (hash != G4String::npos) break;
  }
}

// The value at the start of a text, or zero when it does not start with one.
template <class T>
T LeadingValue(const char* st) {
  T value{};
  // Trailing text is ignored, so "12abc" gives 12; text that does not start with a number gives
  // zero.
  std::istringstream(st) >> value;
  return value;
}

G4bool IsNumericType(char type) {
  // Both cases count as numeric, so a parameter of either case becomes a range variable.
  return G4String("IiLlDd").find(type) != G4String::npos;
}

// A value with a unit must stay finite in internal units: "1e308 km" would otherwise reach the
// messenger as infinity.
G4bool HasFiniteInternalValue(G4UIcommand::CommandType type, const G4String& parameters) {
  if (type == G4UIcommand::WithADoubleAndUnitCmd) {
    return std::isfinite(G4UIcommand::ConvertToDimensionedDouble(parameters));
  }
  if (type == G4UIcommand::With3VectorAndUnitCmd) {
    const G4ThreeVector v = G4UIcommand::ConvertToDimensioned3Vector(parameters);
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
  }
  return true;
}
}  // namespace

G4UIcommand::G4UIcommand(const char* theCommandPath, G4UImessenger* theMessenger, G4bool tBB)
    : toBeBroadcasted(tBB), messenger(theMessenger) {
  G4UIcommandCommonConstructorCode(theCommandPath);
}

void G4UIcommand::G4UIcommandCommonConstructorCode(const char* theCommandPath) {
  commandPath = theCommandPath;
  if (commandPath.empty() || commandPath[0] != '/' || G4StrUtil::contains(commandPath, ' ')) {
    G4ExceptionDescription ed;
    ed << "The command path <" << commandPath
       << "> must be a full path, starting with '/' and without blanks.";
    G4Exception("G4UIcommand::G4UIcommand()", "UIcom0001", FatalException, ed);
  }
  // The name is the last path element, and a directory keeps its trailing slash: "/run/beamOn"
  // gives "beamOn" and "/run/" gives "run/".
  const std::size_t last = commandPath.back() == '/' ? commandPath.size() - 1 : commandPath.size();
  const std::size_t slash = commandPath.rfind('/', last - 1);
  commandName = commandPath.substr(slash + 1);
  // Every state listed here allows the command until AvailableForStates replaces the list.
  availabelStateList = {G4State_PreInit, G4State_Init, G4State_Idle, G4State_GeomClosed,
                        G4State_EventProc};
  // Registration is skipped when no UI manager exists.
  if (G4UImanager* ui = G4UImanager::GetUIpointer()) ui->AddNewCommand(this);
}

G4UIcommand::~G4UIcommand() {
  if (!commandPath.empty()) {
    if (G4UImanager* ui = G4UImanager::GetUIpointer()) ui->RemoveCommand(this);
  }
  // The command owns its parameters and deletes them.
  for (auto* p : parameter) delete p;
}

G4int G4UIcommand::Refuse(G4int code, std::size_t index, const G4String& reason) {
  std::ostringstream os;
  os << "parameter " << index;
  if (!parameter[index]->GetParameterName().empty()) {
    os << " (" << parameter[index]->GetParameterName() << ")";
  }
  os << ": " << reason;
  failureDescription = os.str();
  // The code carries the parameter's index: for example, a refusal of the third parameter returns
  // fParameterUnreadable + 2.
  return code + static_cast<G4int>(index);
}

G4int G4UIcommand::DoIt(G4String parameterList) {
  G4String correctParameters;
  G4Tokenizer next(parameterList);
  for (std::size_t i = 0; i < parameter.size(); ++i) {
    if (i > 0) correctParameters += " ";
    G4UIparameter& par = *parameter[i];
    G4String token;
    if (!ReadQuotedToken(next, token)) {
      return Refuse(fParameterUnreadable, i, "unterminated quoted string");
    }
    // An unquoted last string parameter takes the remaining tokens, so for a command of one 'i'
    // and one 's' parameter, "3 big red dog" gives the string "big red dog".
    if (!token.empty() && token[0] != '"' && i + 1 == parameter.size() &&
        par.GetParameterType() == 's') {
      AppendRestOfLine(next, token);
    }
    // An empty token or "!" counts as omitted; "!" lets a later parameter be given while this one
    // is skipped.
    if (!token.empty() && token != "!") {
      G4String reason;
      const G4int status = detail::CheckParameterValue(par, token, reason);
      if (status != 0) return Refuse(status, i, reason);
      correctParameters += token;
      continue;
    }
    if (!par.IsOmittable()) return Refuse(fParameterUnreadable, i, "is not omittable");
    // An omitted omittable parameter takes its default value, or, with currentAsDefault, the
    // matching token of the messenger's current value.
    if (!par.GetCurrentAsDefault()) {
      correctParameters += par.GetDefaultValue();
      continue;
    }
    G4Tokenizer current(GetCurrentValue());
    G4String value;
    // Reads tokens 0 to i of the current value so that parameter i gets the i-th one; if the
    // current value is shorter, the value stays empty.
    for (std::size_t k = 0; k <= i; ++k) {
      if (!ReadQuotedToken(current, value)) {
        return Refuse(fParameterUnreadable, i, "current value has an unterminated quote");
      }
    }
    correctParameters += value;
  }

  // The check runs on the completed list, so defaults and current values are tested too.
  if (!HasFiniteInternalValue(commandType, correctParameters)) {
    failureDescription = "'" + correctParameters + "' is not finite in internal units";
    // The code adds 99 instead of a parameter index.
    return fParameterOutOfRange + 99;
  }
  if (CheckNewValue(correctParameters) != 0) return fParameterOutOfRange + 99;
  if (messenger != nullptr) messenger->SetNewValue(this, correctParameters);
  return fCommandSucceeded;
}

G4int G4UIcommand::CheckNewValue(const char* newValue) {
  // With no range expression, every value is in range.
  if (rangeExpression.empty()) return 0;
  std::vector<detail::RangeExpression::Variable> variables;
  G4Tokenizer next(newValue);
  // Every parameter takes its token to keep positions aligned, but only numeric ones become
  // variables under their parameter names. Example: parameters x ('d') and s ('s') with "2.5 abc"
  // give the single variable x=2.5.
  for (const auto* par : parameter) {
    G4String token;
    ReadQuotedToken(next, token);
    if (IsNumericType(par->GetParameterType())) {
      variables.push_back({par->GetParameterName(), ConvertToDouble(token)});
    }
  }
  G4String error;
  if (detail::RangeExpression::Holds(rangeExpression, variables, error)) return 0;
  // An empty error means the expression was well formed but false; the message then lists the
  // values, as in "x=-1 is out of range (x>=0)".
  if (error.empty()) {
    std::ostringstream os;
    for (const auto& v : variables) os << v.name << "=" << v.value << " ";
    os << "is out of range (" << rangeExpression << ")";
    error = os.str();
  }
  failureDescription = error;
  return fParameterOutOfRange;
}

G4String G4UIcommand::GetCurrentValue() {
  // Empty without a messenger, so a currentAsDefault parameter is then filled with empty text.
  return messenger != nullptr ? messenger->GetCurrentValue(this) : G4String();
}

// Each overload replaces the whole list of states instead of adding to it.
void G4UIcommand::AvailableForStates(G4ApplicationState s1) {
  availabelStateList = {s1};
}

void G4UIcommand::AvailableForStates(G4ApplicationState s1, G4ApplicationState s2) {
  availabelStateList = {s1, s2};
}

void G4UIcommand::AvailableForStates(G4ApplicationState s1, G4ApplicationState s2,
                                     G4ApplicationState s3) {
  availabelStateList = {s1, s2, s3};
}

void G4UIcommand::AvailableForStates(G4ApplicationState s1, G4ApplicationState s2,
                                     G4ApplicationState s3, G4ApplicationState s4) {
  availabelStateList = {s1, s2, s3, s4};
}

void G4UIcommand::AvailableForStates(G4ApplicationState s1, G4ApplicationState s2,
                                     G4ApplicationState s3, G4ApplicationState s4,
                                     G4ApplicationState s5) {
  availabelStateList = {s1, s2, s3, s4, s5};
}

void G4UIcommand::AvailableForStates(G4ApplicationState s1, G4ApplicationState s2,
                                     G4ApplicationState s3, G4ApplicationState s4,
                                     G4ApplicationState s5, G4ApplicationState s6) {
  availabelStateList = {s1, s2, s3, s4, s5, s6};
}

G4bool G4UIcommand::IsAvailable() {
  // Compares with the application state at the time of the call.
  const G4ApplicationState current = G4StateManager::GetStateManager()->GetCurrentState();
  return std::find(availabelStateList.begin(), availabelStateList.end(), current) !=
         availabelStateList.end();
}

void G4UIcommand::List() {
  G4cout << G4endl << G4endl;
  // A trailing slash marks a directory, which lists no command line and no states.
  if (commandPath.back() != '/') G4cout << "Command " << commandPath << G4endl;
  G4cout << "Guidance :" << G4endl;
  for (const auto& line : commandGuidance) G4cout << line << G4endl;
  if (!rangeExpression.empty()) G4cout << " Range of parameters : " << rangeExpression << G4endl;
  for (auto* par : parameter) par->List();
  if (commandPath.back() != '/') {
    G4cout << " Available Geant4 state(s) : ";
    for (const auto state : availabelStateList) {
      G4cout << G4StateManager::GetStateManager()->GetStateString(state) << " ";
    }
    G4cout << G4endl;
  }
  G4cout << G4endl;
}

void G4UIcommand::CommandFailed(G4int errCode, G4ExceptionDescription& ed) {
  // Records a failure that the messenger reports; the overload without a code uses 1, and
  // ResetFailure clears both the code and the text.
  commandFailureCode = errCode;
  failureDescription = ed.str();
}

void G4UIcommand::CommandFailed(G4ExceptionDescription& ed) {
  CommandFailed(1, ed);
}

void G4UIcommand::ResetFailure() {
  commandFailureCode = 0;
  failureDescription.clear();
}

G4String G4UIcommand::ConvertToString(G4bool boolVal) {
  // "1" and "0" are boolean spellings that the parameter check accepts, so a default written here
  // passes it.
  return boolVal ? "1" : "0";
}

G4String G4UIcommand::ConvertToString(G4int intValue) {
  return std::to_string(intValue);
}

G4String G4UIcommand::ConvertToString(G4long longValue) {
  return std::to_string(longValue);
}

G4String G4UIcommand::ConvertToString(G4double doubleValue) {
  std::ostringstream os;
  // The stream default is 6 significant digits; the UI manager's switch asks for 17, enough to
  // read the double back exactly.
  if (G4UImanager::DoublePrecisionStr()) os << std::setprecision(17);
  os << doubleValue;
  return os.str();
}

G4String G4UIcommand::ConvertToString(G4double doubleValue, const char* unitName) {
  // Example: 0.25 in internal units (mm) with "cm" gives "0.025 cm".
  return ConvertToString(doubleValue / ValueOf(unitName)) + " " + unitName;
}

G4String G4UIcommand::ConvertToString(const G4ThreeVector& vec) {
  return ConvertToString(vec.x()) + " " + ConvertToString(vec.y()) + " " + ConvertToString(vec.z());
}

G4String G4UIcommand::ConvertToString(const G4ThreeVector& vec, const char* unitName) {
  // Divides the whole vector by the unit's value, then writes its components through the vector
  // overload.
  return ConvertToString(vec / ValueOf(unitName)) + " " + unitName;
}

G4bool G4UIcommand::ConvertToBool(const char* st) {
  G4Tokenizer next(st);
  // Only the first token counts, and BoolValue expects text that IsBool accepted.
  return detail::BoolValue(next());
}

G4int G4UIcommand::ConvertToInt(const char* st) {
  return LeadingValue<G4int>(st);
}

G4long G4UIcommand::ConvertToLongInt(const char* st) {
  return LeadingValue<G4long>(st);
}

G4double G4UIcommand::ConvertToDouble(const char* st) {
  return LeadingValue<G4double>(st);
}

G4double G4UIcommand::ConvertToDimensionedDouble(const char* st) {
  G4double value = 0.;
  G4String unit;
  // Example: "3 cm" gives 3 times ValueOf("cm"), which is 30 in internal units.
  std::istringstream(st) >> value >> unit;
  return value * ValueOf(unit);
}

G4ThreeVector G4UIcommand::ConvertTo3Vector(const char* st) {
  G4double x = 0., y = 0., z = 0.;
  // Components that cannot be read stay 0.
  std::istringstream(st) >> x >> y >> z;
  return G4ThreeVector(x, y, z);
}

G4ThreeVector G4UIcommand::ConvertToDimensioned3Vector(const char* st) {
  G4double x = 0., y = 0., z = 0.;
  G4String unit;
  std::istringstream(st) >> x >> y >> z >> unit;
  return G4ThreeVector(x, y, z) * ValueOf(unit);
}

G4double G4UIcommand::ValueOf(const char* unitName) {
  return G4UnitDefinition::GetValueOf(unitName);
}

G4String G4UIcommand::CategoryOf(const char* unitName) {
  return G4UnitDefinition::GetCategory(unitName);
}

G4String G4UIcommand::UnitsList(const char* unitCategory) {
  for (auto* category : G4UnitDefinition::GetUnitsTable()) {
    if (category->GetName() != unitCategory) continue;
    G4String symbols;
    G4String names;
    for (const auto* unit : category->GetUnitsList()) {
      // Lists all symbols first and then all names, separated by blanks: units with symbols mm and
      // cm and names millimeter and centimeter give "mm cm millimeter centimeter", so either
      // spelling is a candidate.
      symbols += (symbols.empty() ? "" : " ") + unit->GetSymbol();
      names += " " + unit->GetName();
    }
    return symbols + names;
  }
  // An unknown category prints an error and gives an empty list.
  G4cerr << "Unit category <" << unitCategory << "> is not defined." << G4endl;
  return G4String();
}
