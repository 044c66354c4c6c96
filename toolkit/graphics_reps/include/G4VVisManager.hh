// The interface through which kernel and user code reach the visualisation system. The
// concrete instance exists only while a viewer can draw (G4VisManager sets it when a scene and
// a viewer are ready and drawing is enabled); otherwise GetConcreteInstance() is null and
// callers skip their drawing.

#ifndef G4VVisManager_hh
#define G4VVisManager_hh

#include "G4Transform3D.hh"
#include "globals.hh"

class G4LogicalVolume;
class G4VPhysicalVolume;
class G4VSolid;
class G4VTrajectory;
class G4VisAttributes;

class G4VVisManager {
 public:
  virtual ~G4VVisManager() = default;

  static G4VVisManager* GetConcreteInstance() { return fpConcreteInstance; }

  // Called by the kernel when the geometry has changed, so views can be rebuilt.
  virtual void GeometryHasChanged() = 0;
  virtual void NotifyHandlers() {}

  // Draw a volume or a solid with the given attributes, placed by the transformation.
  virtual void Draw(const G4LogicalVolume& logicalVolume, const G4VisAttributes& attributes,
                    const G4Transform3D& objectTransformation = G4Transform3D()) = 0;
  virtual void Draw(const G4VPhysicalVolume& physicalVolume, const G4VisAttributes& attributes,
                    const G4Transform3D& objectTransformation = G4Transform3D()) = 0;
  virtual void Draw(const G4VSolid& solid, const G4VisAttributes& attributes,
                    const G4Transform3D& objectTransformation = G4Transform3D()) = 0;

  // Draws a trajectory with the current trajectory model, if it passes the trajectory filters.
  virtual void DispatchToModel(const G4VTrajectory& trajectory) = 0;
  // Whether the trajectory passes the trajectory filters.
  virtual G4bool FilterTrajectory(const G4VTrajectory& trajectory) = 0;

 protected:
  static void SetConcreteInstance(G4VVisManager* instance) { fpConcreteInstance = instance; }

 private:
  static inline G4VVisManager* fpConcreteInstance = nullptr;
};

#endif
