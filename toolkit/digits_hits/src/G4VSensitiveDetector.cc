/*
 * Splits a detector's name into a directory and a short name, fails fatally on the default Clone,
 * and looks up collection IDs through the manager.
 */
#include "G4VSensitiveDetector.hh"

#include "G4Exception.hh"
#include "G4SDManager.hh"

G4VSensitiveDetector::G4VSensitiveDetector(const G4String& name) {
  // "calo/ecal" gives the name "ecal", the path "/calo/" and the full path "/calo/ecal"; a name
  // without a slash goes under "/".
  const std::size_t lastSlash = name.rfind('/');
  if (lastSlash == std::string::npos) {
    SensitiveDetectorName = name;
    thePathName = "/";
  } else {
    SensitiveDetectorName = name.substr(lastSlash + 1);
    thePathName = name.substr(0, lastSlash + 1);
    if (thePathName[0] != '/') thePathName.insert(0, "/");
  }
  fullPathName = thePathName + SensitiveDetectorName;
}

G4VSensitiveDetector* G4VSensitiveDetector::Clone() const {
  G4ExceptionDescription message;
  message << "Sensitive detector <" << SensitiveDetectorName
          << "> does not implement Clone(), which only multi-threaded runs need.";
  G4Exception("G4VSensitiveDetector::Clone()", "DetHit0002", FatalException, message);
  return nullptr;
}

G4int G4VSensitiveDetector::GetCollectionID(G4int i) {
  // Uses the short detector name, which is the name AddNewDetector registers this detector's
  // collections under.
  return G4SDManager::GetSDMpointer()->GetCollectionID(SensitiveDetectorName + "/" +
                                                       collectionName[static_cast<std::size_t>(i)]);
}
