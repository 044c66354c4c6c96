/*
 * The default Clone for fields that do not override it stops with a fatal exception.
 */
#include "G4Field.hh"

#include "G4Exception.hh"

G4Field* G4Field::Clone() const {
  G4Exception("G4Field::Clone()", "GeomField0004", FatalException,
              "This field does not implement Clone().");
  return nullptr;
}
