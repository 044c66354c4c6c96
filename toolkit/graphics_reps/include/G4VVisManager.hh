// The interface through which kernel code reaches the visualisation system. The concrete
// instance exists only while a graphics system can draw; this toolkit has no graphics
// drivers, so GetConcreteInstance() stays null and callers skip their drawing.

#ifndef G4VVisManager_hh
#define G4VVisManager_hh

#include "globals.hh"

class G4VVisManager {
 public:
  virtual ~G4VVisManager() = default;

  static G4VVisManager* GetConcreteInstance() { return fpConcreteInstance; }

  // Called by the kernel when the geometry has changed, so views can be rebuilt.
  virtual void GeometryHasChanged() = 0;
  virtual void NotifyHandlers() {}

 protected:
  static void SetConcreteInstance(G4VVisManager* instance) { fpConcreteInstance = instance; }

 private:
  static inline G4VVisManager* fpConcreteInstance = nullptr;
};

#endif
