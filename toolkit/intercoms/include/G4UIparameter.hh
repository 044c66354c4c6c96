// One parameter of a command: its name, type ('b' bool, 'i' integer, 'l' long integer, 'd'
// double, 's' string), whether it may be omitted and what replaces it then (a default value,
// or the command's current value), a range expression on its own name ("fNb>=0") and a list of
// candidates. CheckNewValue applies Geant4's checks in that order: type, range, candidates.

#ifndef G4UIparameter_hh
#define G4UIparameter_hh

#include "G4String.hh"
#include "G4Types.hh"

class G4UIparameter {
 public:
  G4UIparameter() = default;
  explicit G4UIparameter(char theType);
  G4UIparameter(const char* theName, char theType, G4bool theOmittable);
  ~G4UIparameter() = default;

  G4bool operator==(const G4UIparameter& right) const { return this == &right; }
  G4bool operator!=(const G4UIparameter& right) const { return this != &right; }

  // Returns 0, or fParameterUnreadable, fParameterOutOfRange or fParameterOutOfCandidates.
  G4int CheckNewValue(const char* newValue);

  void List();

  void SetDefaultValue(const char* theDefaultValue) { defaultValue = theDefaultValue; }
  void SetDefaultValue(G4int theDefaultValue);
  void SetDefaultValue(G4long theDefaultValue);
  void SetDefaultValue(G4double theDefaultValue);
  // For a unit parameter: the default unit, whose category's units become the candidates.
  void SetDefaultUnit(const char* theDefaultUnit);
  const G4String& GetDefaultValue() const { return defaultValue; }

  char GetParameterType() const { return parameterType; }
  void SetParameterType(char theType) { parameterType = theType; }

  void SetParameterRange(const char* theRange) { parameterRange = theRange; }
  const G4String& GetParameterRange() const { return parameterRange; }

  void SetParameterName(const char* pName) { parameterName = pName; }
  const G4String& GetParameterName() const { return parameterName; }

  void SetParameterCandidates(const char* theString) { parameterCandidate = theString; }
  const G4String& GetParameterCandidates() const { return parameterCandidate; }

  void SetOmittable(G4bool om) { omittable = om; }
  G4bool IsOmittable() const { return omittable; }

  void SetCurrentAsDefault(G4bool val) { currentAsDefault = val; }
  G4bool GetCurrentAsDefault() const { return currentAsDefault; }

  void SetGuidance(const char* theGuidance) { parameterGuidance = theGuidance; }
  const G4String& GetParameterGuidance() const { return parameterGuidance; }

 private:
  G4String parameterName;
  G4String parameterGuidance;
  G4String defaultValue;
  G4String parameterRange;
  G4String parameterCandidate;
  char parameterType = '\0';
  G4bool omittable = false;
  G4bool currentAsDefault = false;
};

#endif
