/*
 * Returns the sensitive detector for a name. It reuses one already registered with the SD manager
 * or creates and registers a new one, so all constructors asking for one name share one object.
 */
#include "SensitiveDetectorFactory.hh"

#include "CrystalSD.hh"
#include "G4Exception.hh"
#include "G4SDManager.hh"
#include "G4ios.hh"
#include "ScintSD.hh"
#include "WireChamberSD.hh"
#include "ZirconiumSD.hh"

SensitiveDetectorFactory::SensitiveDetectorFactory(const G4String& detectorType)
    : fDetectorType(detectorType) {}

G4VSensitiveDetector* SensitiveDetectorFactory::GetSD(const G4String& name) const {
  // With false, the manager stays quiet when the name is not registered and returns null.
  return G4SDManager::GetSDMpointer()->FindSensitiveDetector(name, false);
}

G4VSensitiveDetector* SensitiveDetectorFactory::MakeSD(const G4String& name) const {
  if (G4VSensitiveDetector* registered = GetSD(name)) {
    return registered;
  }
  // Only the "segment" type builds detectors; any other type returns null unless the name is
  // already registered.
  if (fDetectorType != "segment") {
    return nullptr;
  }
  G4VSensitiveDetector* detector = nullptr;
  if (name == "scintSD") {
    detector = new ScintSD(name);
  } else if (name == "crystalSD") {
    detector = new CrystalSD(name);
  } else if (name == "wireChamberSD") {
    detector = new WireChamberSD(name);
  } else if (name == "zirconiumSD") {
    detector = new ZirconiumSD(name);
  } else {
    G4cout << "No such sensitive detector " << name << G4endl;
    G4Exception("sensitive detector type not implemented", "", FatalErrorInArgument, "");
    return nullptr;
  }
  G4SDManager::GetSDMpointer()->AddNewDetector(detector);
  return detector;
}
