// The geometry's tolerances (a singleton): points closer to a surface than half the surface
// tolerance count as on it. Geant4's default is 1e-9 mm (and 1e-9 rad for angles); the
// geometry manager may scale them once to the world's extent before the geometry closes.

#ifndef G4GeometryTolerance_hh
#define G4GeometryTolerance_hh

#include "G4Types.hh"

class G4GeometryTolerance {
  friend class G4GeometryManager;

 public:
  static G4GeometryTolerance* GetInstance();
  ~G4GeometryTolerance() = default;

  G4GeometryTolerance(const G4GeometryTolerance&) = delete;
  G4GeometryTolerance& operator=(const G4GeometryTolerance&) = delete;

  G4double GetSurfaceTolerance() const { return fCarTolerance; }
  G4double GetAngularTolerance() const { return fAngTolerance; }
  G4double GetRadialTolerance() const { return fRadTolerance; }

 protected:
  // Scales the Cartesian and radial tolerances to 1e-11 of the world's extent.
  void SetSurfaceTolerance(G4double worldExtent);

 private:
  G4GeometryTolerance();

  G4double fCarTolerance;
  G4double fAngTolerance;
  G4double fRadTolerance;
};

#endif
