// GeoConstructor: base of every named geometry building block of the detector. Constructors form
// a tree under the world "/tarvo"; each keeps its own settings and command directory (its full
// name), builds its piece as a logical volume on request and leaves the placing to its parent.
// Shared helpers: child lookup by name with a type check, material lookup, rotation strings.

#ifndef GeoConstructor_hh
#define GeoConstructor_hh

#include <map>

#include "G4RotationMatrix.hh"
#include "G4String.hh"

class DetectorConstruction;
class G4Colour;
class G4LogicalVolume;
class G4Material;
class G4UImessenger;
class G4VSensitiveDetector;
class G4VisAttributes;

class GeoConstructor {
 public:
  // A root of the tree: local and full name are both `name`.
  GeoConstructor(const G4String& name, DetectorConstruction* detector);
  // A child: full name is the parent's full name, "/", then `name`. The creator registers it
  // with parent->AddConstructor(child).
  GeoConstructor(const G4String& name, GeoConstructor* parent);
  // Releases the names and the registry only: children and the command set live on.
  // Deletes the constructor's messenger, so that its commands go with it.
  virtual ~GeoConstructor();

  GeoConstructor(const GeoConstructor&) = delete;
  GeoConstructor& operator=(const GeoConstructor&) = delete;

  // Builds the piece from the current settings and returns it unplaced. The base body is only
  // reachable by an explicit qualified call and stops the program.
  virtual G4LogicalVolume* GetPiece() = 0;
  virtual void SetSensitiveDetector(G4VSensitiveDetector* detector);

  G4String GetName() const { return fFullName; }
  const G4String& GetLocalName() const { return fLocalName; }
  GeoConstructor* GetParent() const { return fParent; }
  DetectorConstruction* GetDetectorConstruction() const { return fDetectorConstruction; }
  G4VSensitiveDetector* GetSensitiveDetector() const { return fSensitiveDetector; }
  G4UImessenger* GetMessenger() const { return fMessenger; }
  G4bool IsVisible() const { return fVisible; }

  void SetLocalName(const G4String& name);
  void AddConstructor(GeoConstructor* child);
  // Whether a child is registered under that local name; the local names of all children in
  // registry order, each after a blank.
  G4bool HasConstructor(const G4String& name) const { return fChildren.count(name) != 0; }
  G4String ConstructorNames() const;

  // The direct child registered under the local name `name`, as a T; a missing name or a child
  // of another class stops the program after listing the choices.
  template <class T>
  T& Get(const G4String& name);

  void SetVisible(G4bool visible);
  void SetVisibleDaughters(G4bool visible);

  // The material of that exact name in the toolkit's material table, or null (with the
  // toolkit's warning).
  static G4Material* FindMaterial(const G4String& name);

  // "Z90,Y90": elementary rotations (axis letter, angle in degrees) applied in the order written.
  // A malformed element is reported on G4cout and ends the parsing.
  static G4RotationMatrix stringToRotationMatrix(const G4String& spec);

  // The rotation argument of a placement, which keeps the pointer without owning it: one matrix
  // per distinct rotation lives to the end of the program, however often the geometry is built.
  static G4RotationMatrix* SharedRotation(const G4RotationMatrix& rotation);

 protected:
  using Registry = std::map<G4String, GeoConstructor*>;
  const Registry& GetRegistry() const { return fChildren; }

  // Building blocks shared by the pieces: a logical volume of a full cylinder, solid and volume
  // both named `name`, of the named material (lengths in mm); drawing attributes that show a
  // volume as a wireframe of the given colour (a volume keeps its own copy).
  static G4LogicalVolume* MakeTubsVolume(const G4String& name, G4double innerRadius,
                                         G4double outerRadius, G4double halfLength,
                                         const G4String& material);
  static G4VisAttributes MakeWireframeAttributes(const G4Colour& colour);
  // A single placement on the z axis, without overlap check; the placement is named `name`.
  static void PlaceOnAxis(G4LogicalVolume* volume, const G4String& name, G4LogicalVolume* mother,
                          G4double z, G4int copyNumber, G4RotationMatrix* rotation = nullptr);
  // The same, named after the logical volume.
  static void PlaceOnAxis(G4LogicalVolume* volume, G4LogicalVolume* mother, G4double z,
                          G4int copyNumber, G4RotationMatrix* rotation = nullptr);
  // The same as SharedRotation() for a turn about z by `angle`.
  static G4RotationMatrix* RotationZ(G4double angle);

  // Set by the subclass's Init; the constructor does not own it.
  G4UImessenger* fMessenger = nullptr;

 private:
  [[noreturn]] void ReportUndefined(const G4String& name) const;
  [[noreturn]] void ReportBadTypecast(const G4String& name) const;

  G4String fLocalName;
  G4String fFullName;
  DetectorConstruction* fDetectorConstruction = nullptr;
  GeoConstructor* fParent = nullptr;
  G4bool fVisible = false;
  Registry fChildren;
  G4VSensitiveDetector* fSensitiveDetector = nullptr;
};

template <class T>
T& GeoConstructor::Get(const G4String& name) {
  const auto entry = fChildren.find(name);
  if (entry == fChildren.end()) {
    ReportUndefined(name);
  }
  T* child = dynamic_cast<T*>(entry->second);
  if (child == nullptr) {
    ReportBadTypecast(name);
  }
  return *child;
}

#endif
