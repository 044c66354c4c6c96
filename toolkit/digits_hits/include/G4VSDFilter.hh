// G4VSDFilter: a test a step must pass before a sensitive detector sees it (by particle,
// charge, energy, ...); a detector with a filter ignores the steps the filter refuses.
#ifndef G4VSDFilter_hh
#define G4VSDFilter_hh

#include "globals.hh"

class G4Step;

class G4VSDFilter {
 public:
  explicit G4VSDFilter(const G4String& name);
  virtual ~G4VSDFilter();
  G4VSDFilter(const G4VSDFilter&) = delete;
  G4VSDFilter& operator=(const G4VSDFilter&) = delete;

  virtual G4bool Accept(const G4Step*) const = 0;
  const G4String& GetName() const { return filterName; }

 protected:
  G4String filterName;
};

#endif
