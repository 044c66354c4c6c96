// Writes the detector geometry to a GDML file (Geometry Description Markup Language, the
// exchange format Geant4 and ROOT read): materials, solids, the volume tree and the setup.
// The file appears complete or not at all: it is written under a temporary name and renamed
// when finished. Creates the /persistency/gdml/ commands, as Geant4 does. Reading GDML is not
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

 private:
  std::unique_ptr<G4GDMLMessenger> fMessenger;
  G4bool fAddPointerToName = true;
  G4bool fOverwrite = false;
};

#endif
