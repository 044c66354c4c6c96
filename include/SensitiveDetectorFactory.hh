// SensitiveDetectorFactory: turns a detector name into the one detector object of that name.
// A name already registered with the toolkit's detector manager yields that detector; for the
// type "segment" the four known names create their detector kind (scintSD, crystalSD,
// wireChamberSD, zirconiumSD) and register it; any other name with that type is fatal.

#ifndef SensitiveDetectorFactory_hh
#define SensitiveDetectorFactory_hh

#include "G4String.hh"

class G4VSensitiveDetector;

class SensitiveDetectorFactory {
 public:
  explicit SensitiveDetectorFactory(const G4String& detectorType);
  virtual ~SensitiveDetectorFactory() = default;

  // The detector registered under `name`, or null.
  G4VSensitiveDetector* GetSD(const G4String& name) const;
  // The detector of that name, created and registered when needed; null for a name not yet
  // registered when this factory's type is not "segment". Owned by the detector manager.
  G4VSensitiveDetector* MakeSD(const G4String& name) const;

 private:
  G4String fDetectorType;
};

#endif
