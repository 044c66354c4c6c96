/*
 * Stores only the filter's name; subclasses supply the Accept test.
 */
#include "G4VSDFilter.hh"

G4VSDFilter::G4VSDFilter(const G4String& name) : filterName(name) {}

G4VSDFilter::~G4VSDFilter() = default;
