/*
 * Carries out the parser's writes. Each write resolves a logical volume, builds a fresh
 * GdmlWriter, checks the tree and renders the whole document into memory before handing it to
 * SafeFileWrite. TryWrite returns the reason nothing was written. The public Write turns that
 * reason into a warning, while the messenger turns it into a command failure.
 */
#include "G4GDMLParser.hh"

#include <sstream>

#include "G4GDMLMessenger.hh"
#include "G4LogicalVolume.hh"
#include "G4Navigator.hh"
#include "G4TransportationManager.hh"
#include "G4VPhysicalVolume.hh"
#include "detail/GdmlWriter.hh"
#include "detail/SafeFileWrite.hh"

namespace {
// Used only by the public Write overloads; as JustWarning the run goes on.
void Warn(const G4String& filename, const G4String& reason) {
  G4ExceptionDescription ed;
  ed << "GDML file " << filename << " not written: " << reason;
  G4Exception("G4GDMLParser::Write()", "InvalidSetup", JustWarning, ed);
}
}  // namespace

// Each parser makes its own messenger, destroyed with it.
G4GDMLParser::G4GDMLParser() : fMessenger(std::make_unique<G4GDMLMessenger>(this)) {}

G4GDMLParser::~G4GDMLParser() = default;

const G4LogicalVolume* G4GDMLParser::TrackingWorld() {
  const G4VPhysicalVolume* world = G4TransportationManager::GetTransportationManager()
                                       ->GetNavigatorForTracking()
                                       ->GetWorldVolume();
  // Before a tracking world has been set this is null, and TryWrite then refuses with a message.
  return world != nullptr ? world->GetLogicalVolume() : nullptr;
}

void G4GDMLParser::Write(const G4String& filename, const G4VPhysicalVolume* pvol,
                         G4bool storeReferences, const G4String& SchemaLocation) {
  // A null pvol means the tracking world, looked up at call time.
  Write(filename, pvol != nullptr ? pvol->GetLogicalVolume() : TrackingWorld(), storeReferences,
        SchemaLocation);
}

void G4GDMLParser::Write(const G4String& filename, const G4LogicalVolume* lvol,
                         G4bool storeReferences, const G4String& SchemaLocation) {
  const G4String failure = TryWrite(filename, lvol, storeReferences, SchemaLocation);
  if (!failure.empty()) Warn(filename, failure);
}

G4String G4GDMLParser::TryWrite(const G4String& filename, const G4LogicalVolume* lvol,
                                G4bool storeReferences, const G4String& SchemaLocation) const {
  if (lvol == nullptr) return "there is no world volume yet (initialise the run first).";
  // A new writer per call, so names and suffixes never carry over from an earlier write. Addresses
  // are appended only when both the caller and the parser flag ask for them.
  detail::GdmlWriter writer(storeReferences && fAddPointerToName, fSDExport, SchemaLocation);
  const G4String unsupported = writer.Prepare(*lvol);
  if (!unsupported.empty()) return "GDML cannot describe the " + unsupported + ".";
  // The document is complete in memory before any file is touched, so an unsupported solid or a
  // failed write leaves the path as it was.
  std::ostringstream text;
  writer.Write(text, *lvol);
  const G4String failure = detail::SafeFileWrite(filename, text.str(), fOverwrite);
  if (!failure.empty()) return failure + ".";
  G4cout << "G4GDML: Writing '" << filename << "' done !" << G4endl;
  return G4String();
}
