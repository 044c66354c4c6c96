// G4SDStructure: one directory of the detector manager's tree ("/", "/calo/", ...), holding
// sensitive detectors and subdirectories. It owns both; it passes event start and end to every
// active detector below it and switches detectors on and off by name or by directory.
#ifndef G4SDStructure_hh
#define G4SDStructure_hh

#include <vector>

#include "globals.hh"

class G4HCofThisEvent;
class G4VSensitiveDetector;

class G4SDStructure {
 public:
  explicit G4SDStructure(const G4String& aPath);
  ~G4SDStructure();
  G4SDStructure(const G4SDStructure&) = delete;
  G4SDStructure& operator=(const G4SDStructure&) = delete;

  // Adds the detector under treeStructure (a directory path relative to this one, "/a/b/");
  // a second detector of the same full name is fatal.
  void AddNewDetector(G4VSensitiveDetector* aSD, const G4String& treeStructure);
  // aName is a detector's full path or a directory ending in "/" (all detectors below it).
  void Activate(const G4String& aName, G4bool sensitiveFlag);
  void Initialize(G4HCofThisEvent* HCE);
  void Terminate(G4HCofThisEvent* HCE);
  G4VSensitiveDetector* FindSensitiveDetector(const G4String& aName, G4bool warning = true);
  G4VSensitiveDetector* GetSD(const G4String& aName) const;
  void ListTree() const;

  const G4String& GetPathName() const { return pathName; }
  void SetVerboseLevel(G4int vl);

 private:
  G4SDStructure* FindSubDirectory(const G4String& subD) const;

  std::vector<G4SDStructure*> structure;
  std::vector<G4VSensitiveDetector*> detector;
  G4String pathName;
  G4String dirName;
  G4int verboseLevel = 0;
};

#endif
