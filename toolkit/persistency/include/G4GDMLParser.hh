// Writes the detector geometry to a GDML file (Geometry Description Markup Language, the
// exchange format Geant4 and ROOT read): materials, solids, the volume tree and the setup.
// The file appears complete or not at all, and nothing at the path but a regular file is ever
// replaced (detail::SafeFileWrite). Creates the /persistency/gdml/ commands, as Geant4 does; a
// write that fails makes the command fail, where a direct Write only warns. Reading GDML is not
// provided by this toolkit.

#ifndef G4GDMLParser_hh
#define G4GDMLParser_hh

#include <memory>

#include "globals.hh"

class G4VPhysicalVolume;
class G4LogicalVolume;
class G4GDMLMessenger;

#define G4GDML_DEFAULT_SCHEMALOCATION \
  G4String("http://service-spi.web.cern.ch/service-spi/app/releases/GDML/schema/gdml.xsd")

class G4GDMLParser {
 public:
  G4GDMLParser();
  ~G4GDMLParser();

  G4GDMLParser(const G4GDMLParser&) = delete;
  G4GDMLParser& operator=(const G4GDMLParser&) = delete;

  // Writes the tree of pvol (the tracking world when null). With storeReferences the object
  // addresses are appended to the names, which keeps repeated names distinct.
  void Write(const G4String& filename, const G4VPhysicalVolume* pvol = nullptr,
             G4bool storeReferences = true,
             const G4String& SchemaLocation = G4GDML_DEFAULT_SCHEMALOCATION);
  void Write(const G4String& filename, const G4LogicalVolume* lvol, G4bool storeReferences = true,
             const G4String& SchemaLocation = G4GDML_DEFAULT_SCHEMALOCATION);

  void SetAddPointerToName(G4bool set) { fAddPointerToName = set; }
  // An existing file is replaced only when this is set; otherwise the write is refused.
  void SetOutputFileOverwrite(G4bool flag) { fOverwrite = flag; }
  // With this set, a volume with a sensitive detector carries <auxiliary auxtype="SensDet"
  // auxvalue="detector name"/>.
  void SetSDExport(G4bool flag) { fSDExport = flag; }

 private:
  friend class G4GDMLMessenger;

  // The world volume the write commands use: the tracking world, or null before there is one.
  static const G4LogicalVolume* TrackingWorld();
  // Writes the tree of lvol; returns why nothing was written, or an empty string.
  G4String TryWrite(const G4String& filename, const G4LogicalVolume* lvol, G4bool storeReferences,
                    const G4String& SchemaLocation) const;

  std::unique_ptr<G4GDMLMessenger> fMessenger;
  G4bool fAddPointerToName = true;
  G4bool fOverwrite = false;
  G4bool fSDExport = false;
};

#endif
