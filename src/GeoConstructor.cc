/*
 * Forms a tree of geometry builders. Each node keeps a local name, a full name that joins its
 * parent's full name and its local name with a slash, the shared DetectorConstruction, and its
 * children keyed by local name. Lookup errors, duplicate names and the base GetPiece print what
 * they can and then stop the program. The helpers build tube volumes, wireframe attributes and
 * on-axis placements, keep rotation matrices alive for placements, and parse rotation strings such
 * as "X90,Z45".
 */
#include "GeoConstructor.hh"

#include <cstdlib>
#include <memory>
#include <vector>

#include "G4Colour.hh"
#include "G4Exception.hh"
#include "G4LogicalVolume.hh"
#include "G4Material.hh"
#include "G4PVPlacement.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "G4Tubs.hh"
#include "G4UImessenger.hh"
#include "G4VisAttributes.hh"
#include "G4ios.hh"

namespace {

// A fatal G4Exception ends the program; should an exception handler let it continue, there is
// no piece or child to hand back, so the program stops here all the same.
[[noreturn]] void StopFatally(const char* origin, const char* code) {
  G4Exception(origin, code, FatalErrorInArgument, "");
  std::abort();
}

}  // namespace

GeoConstructor::GeoConstructor(const G4String& name, DetectorConstruction* detector)
    : fLocalName(name), fFullName(name), fDetectorConstruction(detector) {}

// The full name is fixed here from the parent's current name; renaming the parent later does not
// change it by itself.
GeoConstructor::GeoConstructor(const G4String& name, GeoConstructor* parent)
    : fLocalName(name),
      fFullName(parent->GetName() + "/" + name),
      fDetectorConstruction(parent->GetDetectorConstruction()),
      fParent(parent) {}

GeoConstructor::~GeoConstructor() { delete fMessenger; }

G4LogicalVolume* GeoConstructor::GetPiece() {
  StopFatally("GeoConstructor::GetPiece(): Not implemented", "");
}

void GeoConstructor::SetSensitiveDetector(G4VSensitiveDetector* detector) {
  fSensitiveDetector = detector;
}

void GeoConstructor::SetLocalName(const G4String& name) {
  fLocalName = name;
  if (fParent == nullptr) {
    fFullName = name;
  } else {
    fFullName = fParent->GetName() + "/" + name;
  }
}

// The result is an empty string for no children; otherwise each local name follows one blank.
G4String GeoConstructor::ConstructorNames() const {
  G4String names;
  for (const auto& entry : fChildren) names += " " + entry.first;
  return names;
}

void GeoConstructor::AddConstructor(GeoConstructor* child) {
  // A name already in the map makes emplace fail, and the duplicate stops the program.
  if (!fChildren.emplace(child->GetLocalName(), child).second) {
    G4cout << "Multiply defined constructor name " << child->GetName() << G4endl;
    StopFatally("GeoConstructor::AddConstructor():", " Multiple defines");
  }
}

void GeoConstructor::ReportUndefined(const G4String& name) const {
  G4cout << "Error in " << fFullName << G4endl;
  G4cout << "   Undefined constructor requested " << name << G4endl;
  G4cout << "   The choices are: " << G4endl;
  for (const auto& [localName, child] : fChildren) {
    G4cout << "        \"" << localName << "\" for constructor: " << child->GetName() << G4endl;
  }
  StopFatally("GeoConstructor::Get<>:", " Undefined constructor");
}

void GeoConstructor::ReportBadTypecast(const G4String& name) const {
  G4cout << "Error in " << fFullName << G4endl;
  G4cout << "  Cannot type cast " << name << " to requested class" << G4endl;
  StopFatally("GeoConstructor::Get<>:", " Bad typecast");
}

void GeoConstructor::SetVisible(G4bool visible) {
  if (visible != fVisible) {
    G4cout << "Set Visibility for " << fFullName << " from " << fVisible << " to " << visible
           << G4endl;
  }
  fVisible = visible;
}

// Hides this node itself and sets each direct child to the given value; grandchildren are not
// touched. The message compares the request with this node's own flag, not with the children's.
void GeoConstructor::SetVisibleDaughters(G4bool visible) {
  if (visible != fVisible) {
    G4cout << "Set daughter visibility for " << fFullName << " to " << visible << G4endl;
  }
  SetVisible(false);
  for (const auto& entry : fChildren) {
    entry.second->SetVisible(visible);
  }
}

G4Material* GeoConstructor::FindMaterial(const G4String& name) {
  return G4Material::GetMaterial(name, true);
}

G4LogicalVolume* GeoConstructor::MakeTubsVolume(const G4String& name, G4double innerRadius,
                                                G4double outerRadius, G4double halfLength,
                                                const G4String& material) {
  auto* solid = new G4Tubs(name, innerRadius, outerRadius, halfLength, 0., twopi);
  return new G4LogicalVolume(solid, FindMaterial(material), name);
}

G4VisAttributes GeoConstructor::MakeWireframeAttributes(const G4Colour& colour) {
  G4VisAttributes attributes(colour);
  attributes.SetVisibility(true);
  attributes.SetForceWireframe(true);
  return attributes;
}

void GeoConstructor::PlaceOnAxis(G4LogicalVolume* volume, const G4String& name,
                                 G4LogicalVolume* mother, G4double z, G4int copyNumber,
                                 G4RotationMatrix* rotation) {
  // G4PVPlacement keeps the rotation pointer, so the matrix must outlive the geometry;
  // SharedRotation provides such matrices.
  new G4PVPlacement(rotation, G4ThreeVector(0., 0., z), volume, name, mother, false, copyNumber,
                    false);
}

void GeoConstructor::PlaceOnAxis(G4LogicalVolume* volume, G4LogicalVolume* mother, G4double z,
                                 G4int copyNumber, G4RotationMatrix* rotation) {
  PlaceOnAxis(volume, volume->GetName(), mother, z, copyNumber, rotation);
}

// Matrices live in a function-level static for the program's lifetime. An equal matrix already
// kept is reused, so repeated requests for one rotation share a pointer. The search is linear in
// the number of matrices kept.
G4RotationMatrix* GeoConstructor::SharedRotation(const G4RotationMatrix& rotation) {
  static std::vector<std::unique_ptr<G4RotationMatrix>> kept;
  for (const auto& matrix : kept) {
    if (*matrix == rotation) return matrix.get();
  }
  kept.push_back(std::make_unique<G4RotationMatrix>(rotation));
  return kept.back().get();
}

G4RotationMatrix* GeoConstructor::RotationZ(G4double angle) {
  return SharedRotation(G4RotationMatrix().rotateZ(angle));
}

// Applies each comma-separated element in order: "X90,Y45" applies rotateX by 90 deg, then rotateY
// by 45 deg. On a bad axis letter or on text after an angle, it prints the spec and returns the
// rotation built so far.
G4RotationMatrix GeoConstructor::stringToRotationMatrix(const G4String& spec) {
  G4RotationMatrix rotation;
  std::size_t position = 0;
  while (position < spec.size()) {
    // The axis letter is checked before the angle, so an element that starts with a wrong
    // character (such as the blank in "Z90, Y90") is reported as a bad axis.
    const char axis = spec[position];
    if (std::string("XxYyZz").find(axis) == std::string::npos) {
      G4cout << " Invalid rotation specification: " << spec << G4endl;
      return rotation;
    }
    const char* angleText = spec.c_str() + position + 1;
    char* angleEnd = nullptr;
    // strtod skips leading blanks, so "Z 90" is read as 90. An element with no number, as in "X,",
    // reads as 0 with angleEnd at the comma and is accepted.
    const G4double angle = std::strtod(angleText, &angleEnd) * deg;
    if (*angleEnd != ',' && *angleEnd != '\0') {
      G4cout << "Invalid rotation specification: " << spec << G4endl;
      return rotation;
    }
    if (axis == 'X' || axis == 'x') {
      rotation.rotateX(angle);
    } else if (axis == 'Y' || axis == 'y') {
      rotation.rotateY(angle);
    } else {
      rotation.rotateZ(angle);
    }
    // The search starts at this element's axis letter and finds the comma that ends it; a trailing
    // comma leaves position at the end and ends the loop.
    position = spec.find(',', position);
    if (position == std::string::npos) {
      return rotation;
    }
    ++position;
  }
  return rotation;
}
