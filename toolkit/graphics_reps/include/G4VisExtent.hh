// An axis-aligned bounding box in a volume's own frame, as solids report it (GetExtent()).

#ifndef G4VisExtent_hh
#define G4VisExtent_hh

#include <iosfwd>

#include "G4Point3D.hh"
#include "globals.hh"

class G4VisExtent {
 public:
  // Bounds come in min, max pairs per axis in the order x, y, z; the all-zero default is a
  // degenerate box at the origin.
  G4VisExtent(G4double xmin = 0., G4double xmax = 0., G4double ymin = 0., G4double ymax = 0.,
              G4double zmin = 0., G4double zmax = 0.);

  G4double GetXmin() const { return fXmin; }
  G4double GetXmax() const { return fXmax; }
  G4double GetYmin() const { return fYmin; }
  G4double GetYmax() const { return fYmax; }
  G4double GetZmin() const { return fZmin; }
  G4double GetZmax() const { return fZmax; }
  G4Point3D GetExtentCenter() const;
  // Other spelling of GetExtentCenter(); both give the same point.
  G4Point3D GetExtentCentre() const { return GetExtentCenter(); }
  // Half the diagonal.
  G4double GetExtentRadius() const;

  G4bool operator==(const G4VisExtent& e) const;
  G4bool operator!=(const G4VisExtent& e) const { return !(*this == e); }

  friend std::ostream& operator<<(std::ostream&, const G4VisExtent&);

 private:
  // Bounds in the volume's own frame, fixed at construction since the class has no setters.
  G4double fXmin, fXmax, fYmin, fYmax, fZmin, fZmax;
};

#endif
