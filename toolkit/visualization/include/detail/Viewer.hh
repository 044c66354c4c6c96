// A viewer of a file-based graphics system: its name, its view parameters and the transients
// drawn for the events, and ShowView, which draws the scene as it is now and writes the next
// file. Files appear whole or not at all (written aside and moved into place).

#ifndef detail_Viewer_hh
#define detail_Viewer_hh

#include "detail/SceneVolumes.hh"
#include "detail/Transients.hh"
#include "detail/ViewParameters.hh"
#include "globals.hh"

class G4VPhysicalVolume;

namespace detail {

class Viewer {
 public:
  explicit Viewer(const G4String& name) : fName(name) {}
  virtual ~Viewer() = default;

  const G4String& Name() const { return fName; }
  ViewParameters& View() { return fView; }
  const ViewParameters& View() const { return fView; }
  Transients& GetTransients() { return fTransients; }

  // Draws the scene and writes the next file, whose name goes to file. Returns an empty string
  // on success, else why no file was written.
  virtual G4String ShowView(const SceneVolumes& volumes, G4VPhysicalVolume& world,
                            G4String& file) = 0;

 private:
  G4String fName;
  ViewParameters fView;
  Transients fTransients;
};

}  // namespace detail

#endif
