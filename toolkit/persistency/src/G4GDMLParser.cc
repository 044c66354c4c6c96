#include "G4GDMLParser.hh"

#include <cstdio>
#include <fstream>

#include "G4GDMLMessenger.hh"
#include "G4LogicalVolume.hh"
#include "G4Navigator.hh"
#include "G4TransportationManager.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/GdmlWriter.hh"

namespace {
void Refuse(const G4String& filename, const G4String& reason) {
  G4ExceptionDescription ed;
  ed << "GDML file " << filename << " not written: " << reason;
  G4Exception("G4GDMLParser::Write()", "InvalidSetup", JustWarning, ed);
}
}  // namespace

G4GDMLParser::G4GDMLParser() : fMessenger(std::make_unique<G4GDMLMessenger>(this)) {}

G4GDMLParser::~G4GDMLParser() = default;

void G4GDMLParser::Write(const G4String& filename, const G4VPhysicalVolume* pvol,
                         G4bool storeReferences, const G4String& SchemaLocation) {
  if (pvol == nullptr) {
    pvol = G4TransportationManager::GetTransportationManager()
               ->GetNavigatorForTracking()
               ->GetWorldVolume();
  }
  if (pvol == nullptr) {
    Refuse(filename, "there is no world volume yet (initialise the run first).");
    return;
  }
  Write(filename, pvol->GetLogicalVolume(), storeReferences, SchemaLocation);
}

void G4GDMLParser::Write(const G4String& filename, const G4LogicalVolume* lvol,
                         G4bool storeReferences, const G4String& SchemaLocation) {
  if (lvol == nullptr) {
    Refuse(filename, "no volume was given.");
    return;
  }
  if (filename.empty()) {
    Refuse(filename, "the file name is empty.");
    return;
  }
  if (!fOverwrite && std::ifstream(filename).good()) {
    Refuse(filename, "the file already exists.");
    return;
  }
  detail::GdmlWriter writer(storeReferences && fAddPointerToName, SchemaLocation);
  const G4String unsupported = writer.Prepare(*lvol);
  if (!unsupported.empty()) {
    Refuse(filename, "GDML cannot describe the " + unsupported + ".");
    return;
  }
  const G4String partial = filename + ".part";
  {
    std::ofstream out(partial);
    if (out) writer.Write(out, *lvol);
    if (!out || !out.flush()) {
      out.close();
      std::remove(partial.c_str());
      Refuse(filename, "cannot write to " + partial + ".");
      return;
    }
  }
  if (std::rename(partial.c_str(), filename.c_str()) != 0) {
    std::remove(partial.c_str());
    Refuse(filename, "cannot rename " + partial + " to it.");
    return;
  }
  G4cout << "G4GDML: Writing '" << filename << "' done !" << G4endl;
}
