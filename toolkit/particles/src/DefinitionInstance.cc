/*
 * Finds or makes the single instance of a definition class. A particle name already taken by
 * another class raises the fatal exception PART103, which names the Definition() to use.
 */
#include "detail/DefinitionInstance.hh"

namespace detail {

void ReportForeignDefinition(const G4String& name, const char* className) {
  G4ExceptionDescription message;
  message << "the particle table already holds a \"" << name << "\" that is not a " << className
          << "; define \"" << name << "\" only through " << className << "::Definition()";
  G4String origin = className;
  origin += "::Definition()";
  G4Exception(origin, "PART103", FatalException, message);
}

}  // namespace detail
