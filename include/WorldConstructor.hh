// WorldConstructor: the root "/tarvo" of the constructor tree. It creates one child constructor
// per sub-detector and counter, builds the air-filled world box, and either lays out the full
// detector in it (positions, counter sizes and the crystal housing: see BuildFullDetector) or
// places one chosen module alone at the centre. The sub-detector pieces and placed counters are
// the root volumes of the region "Region". A construction in which a placed volume leaves the
// world or overlaps another is a fatal error (AssemblyCheck).

#ifndef WorldConstructor_hh
#define WorldConstructor_hh

#include "GeoConstructor.hh"

class G4Region;

class WorldConstructor : public GeoConstructor {
 public:
  WorldConstructor(const G4String& name, DetectorConstruction* detector);
  // Deletes the module constructors it made, and with them their commands.
  ~WorldConstructor() override;

  // The world logical volume with the full detector or the standalone module inside.
  G4LogicalVolume* GetPiece() override;

  virtual void SetUseStandAloneModule(G4bool use) { fUseStandAloneModule = use; }
  virtual void SetStandAloneModuleName(const G4String& name) { fStandAloneModuleName = name; }

  // Full sizes of the world box in mm: width along x, height along y, length along z.
  void SetWidth(G4double width) { fWidth = width; }
  void SetHeight(G4double height) { fHeight = height; }
  void SetLength(G4double length) { fLength = length; }

  G4double GetWidth() const { return fWidth; }
  G4double GetHeight() const { return fHeight; }
  G4double GetLength() const { return fLength; }
  G4bool GetUseStandAloneModule() const { return fUseStandAloneModule; }
  const G4String& GetStandAloneModuleName() const { return fStandAloneModuleName; }

 private:
  void Init();
  static G4Region* RenewRegion();
  static void PrintBanner();
  void PlaceStandAloneModule(G4LogicalVolume* world);
  void BuildFullDetector(G4LogicalVolume* world, G4Region* region);
  void PlacePieces(G4LogicalVolume* world, G4Region* region);
  void PlaceCounters(G4LogicalVolume* world, G4Region* region);
  void PlaceCrystalHousingAndFoil(G4LogicalVolume* world);
  // A world in which a volume reaches outside or two overlap is a fatal error that names them
  // and the commands to change.
  void RefuseFaultyAssembly(const G4LogicalVolume& world);
  // The commands that set the size of a placed volume; empty for those fixed by the layout.
  G4String SizeCommands(const G4String& placement);

  G4double fLength = 0.;
  G4double fWidth = 0.;
  G4double fHeight = 0.;
  G4bool fUseStandAloneModule = false;
  G4String fStandAloneModuleName;
};

#endif
