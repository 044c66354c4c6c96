// The overlap test of a whole volume tree (/geometry/test/run): every placement below the
// target, from recursion level start down to the given depth, runs CheckOverlaps() against its
// mother and sisters. A logical volume placed many times has its contents checked once.

#ifndef G4GeomTestVolume_hh
#define G4GeomTestVolume_hh

#include "globals.hh"

class G4VPhysicalVolume;

class G4GeomTestVolume {
 public:
  G4GeomTestVolume(G4VPhysicalVolume* theTarget, G4double theTolerance = 0.0,
                   G4int numberOfPoints = 10000, G4bool theVerbosity = true);
  ~G4GeomTestVolume() = default;

  G4double GetTolerance() const { return fTolerance; }
  void SetTolerance(G4double tolerance) { fTolerance = tolerance; }
  G4int GetResolution() const { return fResolution; }
  void SetResolution(G4int points) { fResolution = points; }
  G4bool GetVerbosity() const { return fVerbosity; }
  void SetVerbosity(G4bool verbosity) { fVerbosity = verbosity; }
  G4int GetErrorsThreshold() const { return fMaxErr; }
  void SetErrorsThreshold(G4int max) { fMaxErr = max; }

  // Checks the target's daughters (one level).
  void TestOverlapInTree() const;
  // Checks the tree below the target, starting sLevel levels down, to depth levels (-1: all).
  // Each overlap found is reported as a warning.
  void TestRecursiveOverlap(G4int sLevel = 0, G4int depth = -1);

 private:
  G4VPhysicalVolume* fTarget;
  G4double fTolerance;
  G4int fResolution;
  G4bool fVerbosity;
  G4int fMaxErr = 1;
};

#endif
