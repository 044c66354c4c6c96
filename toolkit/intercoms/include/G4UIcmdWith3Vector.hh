// A command with three numbers without unit (x, y, z), read as a G4ThreeVector.

#ifndef G4UIcmdWith3Vector_hh
#define G4UIcmdWith3Vector_hh

#include "G4UIcommand.hh"

class G4UIcmdWith3Vector : public G4UIcommand {
 public:
  G4UIcmdWith3Vector(const char* theCommandPath, G4UImessenger* theMessenger);

  static G4ThreeVector GetNew3VectorValue(const char* paramString) {
    return ConvertTo3Vector(paramString);
  }
  void SetParameterName(const char* theNameX, const char* theNameY, const char* theNameZ,
                        G4bool omittable, G4bool currentAsDefault = false);
  void SetDefaultValue(const G4ThreeVector& defVal);
};

#endif
