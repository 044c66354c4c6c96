// The status codes of G4UImanager::ApplyCommand. Refusals of a parameter carry the index of
// the parameter added (401: the second parameter is unreadable); 399 is a refusal by the
// command's own range expression.

#ifndef G4UIcommandStatus_hh
#define G4UIcommandStatus_hh

enum G4UIcommandStatus {
  fCommandSucceeded = 0,
  fCommandNotFound = 100,
  fIllegalApplicationState = 200,
  fParameterOutOfRange = 300,
  fParameterUnreadable = 400,
  fParameterOutOfCandidates = 500,
  fAliasNotFound = 600
};

#endif
