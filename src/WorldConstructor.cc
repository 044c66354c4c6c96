/*
 * Builds the world: an air box into which GetPiece places either one registered module alone or
 * the full detector. An assembly check then stops construction with a fatal exception on any
 * overlap or protrusion. Init, run from the constructor, registers the sub-constructors and sets
 * the default size and mode. The full build places the CsI, the silicon stations, the beam-line
 * modules, the table-driven counters, and the crystal housing and foil, adding each top piece to
 * one region, "Region", which is renewed on each build.
 */
#include "WorldConstructor.hh"

#include <optional>
#include <utility>
#include <vector>

#include "AssemblyCheck.hh"
#include "BeamLineConstructor.hh"
#include "BeamWCConstructor.hh"
#include "CsIConstructor.hh"
#include "G4Box.hh"
#include "G4Colour.hh"
#include "G4Exception.hh"
#include "G4LogicalVolume.hh"
#include "G4PVPlacement.hh"
#include "G4PhysicalConstants.hh"
#include "G4Region.hh"
#include "G4RegionStore.hh"
#include "G4SystemOfUnits.hh"
#include "G4VisAttributes.hh"
#include "ScintConstructor.hh"
#include "SensitiveDetectorFactory.hh"
#include "SiStripConstructor.hh"
#include "WC3Constructor.hh"
#include "WC3FrameConstructor.hh"
#include "WorldMessenger.hh"

namespace {

// Surface points per placed volume in the assembly check: Geant4's default resolution of the
// overlap test, enough to find an overlap of a few percent of a surface.
constexpr G4int kAssemblyCheckPoints = 1000;

// Nominal z positions (mm) of the main elements, printed in the construction banner.
constexpr G4double kBannerB1 = -39.032;
// These constants also place the elements: S1 to S3 place the silicon stations, WC3 the chamber,
// NaI the crystal and shell, and B1, B2, Target, T1 and T2 the counters. Changing one moves the
// element, not just the banner.
constexpr G4double kBannerB2 = -30.02;
constexpr G4double kBannerS1 = -22.095;
constexpr G4double kBannerS2 = -10.315;
constexpr G4double kBannerTarget = 0.;
constexpr G4double kBannerS3 = 12.0825;
constexpr G4double kBannerT1 = 19.92;
constexpr G4double kBannerWC3 = 55.8804;
constexpr G4double kBannerT2 = 72.1804;
constexpr G4double kBannerNaI = 319.4804;

// Position along the beam axis of the zirconium foil (mm).
constexpr G4double kFoilZ = 23.44;

// A counter of the full detector: the values the world writes into it, where it goes and how it
// is drawn. Lengths in mm.
struct CounterLayout {
  const char* name;
  G4bool cylinder;
  // Used only when cylinder is false.
  G4double width, height;             // box
  // Used only when cylinder is true; an inner radius of 0 gives a full disc, as for T2.
  G4double innerRadius, outerRadius;  // cylinder
  G4double length;
  // Centre along the beam axis.
  G4double z;
  // True turns the counter by 45 degrees about the beam axis with the one shared matrix.
  G4bool rotated45;
  // Copy number of the counter's placement; the table gives 1 to 7.
  G4int copyNumber;
  G4Colour colour;
};

// A full cylinder the world builds itself around the crystal and for the foil. Lengths in mm.
struct HousingLayout {
  const char* name;
  G4double innerRadius, outerRadius, halfLength;
  // A material name for MakeTubsVolume.
  const char* material;
  const char* detector;                                      // null: passive
  // One volume may be placed several times; flange1 and flange2 each have an upstream and a
  // downstream placement.
  std::vector<std::pair<const char*, G4double>> placements;  // name, z
};

}  // namespace

WorldConstructor::WorldConstructor(const G4String& name, DetectorConstruction* detector)
    : GeoConstructor(name, detector) {
  Init();
}

WorldConstructor::~WorldConstructor() {
  // The world owns every registered sub-constructor and deletes each one.
  for (const auto& entry : GetRegistry()) delete entry.second;
}

void WorldConstructor::Init() {
  fMessenger = new WorldMessenger(this);
  AddConstructor(new CsIConstructor("CsI", this));
  AddConstructor(new BeamLineConstructor("BeamLine", this));
  AddConstructor(new SiStripConstructor("SiStrip", this));
  AddConstructor(new BeamWCConstructor("BeamWC", this));
  AddConstructor(new WC3Constructor("WC3", this));
  AddConstructor(new WC3FrameConstructor("WC3Frame", this));
  // SW is registered but absent from PlaceCounters' table, so the full detector never places it.
  for (const char* counter : {"B1", "B2", "SW", "Target", "T1", "T2", "V2", "V3"}) {
    AddConstructor(new ScintConstructor(counter, this));
  }
  // Default world of 1000 x 1000 x 3000 mm; GetPiece halves these for the box.
  fLength = 3000. * mm;
  fWidth = 1000. * mm;
  fHeight = 1000. * mm;
  // The full detector is built by default.
  SetUseStandAloneModule(false);
  SetStandAloneModuleName("NoNameSpecified");
}

G4LogicalVolume* WorldConstructor::GetPiece() {
  // The region is renewed before anything is built, so this build's pieces join a fresh region.
  G4Region* region = RenewRegion();
  PrintBanner();

  auto* box = new G4Box(GetName(), fWidth / 2., fHeight / 2., fLength / 2.);
  auto* world = new G4LogicalVolume(box, FindMaterial("G4_AIR"), GetName());
  world->SetVisAttributes(G4VisAttributes::GetInvisible());

  // A stand-alone build adds nothing to the region.
  if (fUseStandAloneModule) {
    PlaceStandAloneModule(world);
  } else {
    BuildFullDetector(world, region);
  }
  // The check runs in both modes and ends construction with a fatal exception on any fault.
  RefuseFaultyAssembly(*world);
  return world;
}

G4String WorldConstructor::SizeCommands(const G4String& placement) {
  // Only the CsI placement has size commands; for any other name an empty string tells
  // RefuseFaultyAssembly to add nothing.
  if (placement == Get<GeoConstructor>("CsI").GetName()) {
    return placement + "/innerRadius, crystalLength, ringLength, crystalsPerRing or rings";
  }
  return G4String();
}

void WorldConstructor::RefuseFaultyAssembly(const G4LogicalVolume& world) {
  const std::optional<AssemblyCheck::Fault> fault =
      AssemblyCheck::FindFault(world, kAssemblyCheckPoints);
  if (!fault) return;
  G4ExceptionDescription description;
  std::vector<G4String> commands;
  // An empty other name means the volume pokes out of the world rather than overlapping a
  // neighbour.
  if (fault->other.empty()) {
    description << "The volume " << fault->volume << " reaches outside the world of " << fWidth
                << " x " << fHeight << " x " << fLength << " mm.";
    commands.push_back(GetName() + "/width, height or length");
  } else {
    description << "The volumes " << fault->volume << " and " << fault->other << " overlap.";
  }
  // Each of the two names may add its own size commands. A CsI protrusion, for example, suggests
  // both the world's size commands and the CsI's.
  for (const G4String& volume : {fault->volume, fault->other}) {
    if (!SizeCommands(volume).empty()) commands.push_back(SizeCommands(volume));
  }
  description << " Change";
  for (std::size_t i = 0; i < commands.size(); ++i) {
    description << (i == 0 ? " " : "; or ") << commands[i];
  }
  // Only an overlap of two volumes, neither of them the CsI, leaves no commands to suggest.
  if (commands.empty()) description << " the geometry (the layout fixes both volumes)";
  description << " and construct the geometry again.";
  G4Exception("WorldConstructor::GetPiece()", "World002", FatalErrorInArgument, description);
}

G4Region* WorldConstructor::RenewRegion() {
  // The region from a previous build, if any, is deleted; when none exists the lookup gives null
  // and delete does nothing.
  delete G4RegionStore::GetInstance()->GetRegion("Region", false);
  return new G4Region("Region");
}

void WorldConstructor::PrintBanner() {
  G4cout << "##############################################" << G4endl;
  G4cout << "#     CONSTRUCT THE TARVO WORLD GEOMETRY     #" << G4endl;
  G4cout << "##############################################" << G4endl;
  G4cout << " B1 " << kBannerB1 << " B2 " << kBannerB2 << " S1 " << kBannerS1 << " S2 " << kBannerS2
         << " Tg " << kBannerTarget << " S3 " << kBannerS3 << " T1 " << kBannerT1 << " WC3 "
         << kBannerWC3 << " T2 " << kBannerT2 << " Bina " << kBannerNaI << G4endl;
}

void WorldConstructor::PlaceStandAloneModule(G4LogicalVolume* world) {
  const auto entry = GetRegistry().find(fStandAloneModuleName);
  if (entry == GetRegistry().end()) {
    G4cout << "WARNING Name of standalone module not known: " << fStandAloneModuleName << G4endl;
    G4ExceptionDescription description;
    description << "No module \"" << fStandAloneModuleName
                << "\" to build alone; the modules are listed by /control/manual /tarvo/";
    G4Exception("WorldConstructor::GetPiece()", "World001", FatalErrorInArgument, description);
    // If the exception handler returns, the world is left with no module in it.
    return;
  }
  GeoConstructor* module = entry->second;
  // The module is placed unrotated at the origin with copy number 0.
  new G4PVPlacement(nullptr, G4ThreeVector(), module->GetPiece(), module->GetName(), world, false,
                    0, false);
}

void WorldConstructor::BuildFullDetector(G4LogicalVolume* world, G4Region* region) {
  // The housing comes last because it also sets the world's own sensitive detector.
  PlacePieces(world, region);
  PlaceCounters(world, region);
  PlaceCrystalHousingAndFoil(world);
}

void WorldConstructor::PlacePieces(G4LogicalVolume* world, G4Region* region) {
  const auto place = [world](G4LogicalVolume* piece, const G4String& name, G4double z,
                             G4int copyNumber) { PlaceOnAxis(piece, name, world, z, copyNumber); };

  GeoConstructor& csi = Get<GeoConstructor>("CsI");
  G4LogicalVolume* csiPiece = csi.GetPiece();
  place(csiPiece, csi.GetName(), 201.5124 * mm, 0);
  region->AddRootLogicalVolume(csiPiece);

  // One silicon strip module, placed at the three stations.
  G4LogicalVolume* siStrip = Get<GeoConstructor>("SiStrip").GetPiece();
  place(siStrip, "SS1", kBannerS1 * mm, 1);
  place(siStrip, "SS2", kBannerS2 * mm, 2);
  place(siStrip, "SS3", kBannerS3 * mm, 3);
  region->AddRootLogicalVolume(siStrip);

  const std::pair<const char*, G4double> modules[] = {{"BeamLine", -585.7154 * mm},
                                                      {"BeamWC", -98.362 * mm},  //
                                                      {"WC3", kBannerWC3 * mm},
                                                      {"WC3Frame", 45.8804 * mm}};  //
  for (const auto& [name, z] : modules) {
    GeoConstructor& module = Get<GeoConstructor>(name);
    G4LogicalVolume* piece = module.GetPiece();
    // Each module is built, placed with copy number 0 and added to the region.
    place(piece, module.GetName(), z, 0);
    region->AddRootLogicalVolume(piece);
  }
}

void WorldConstructor::PlaceCounters(G4LogicalVolume* world, G4Region* region) {
  const G4Colour green(0.2, 0.5, 0.2, 1.);
  const G4Colour grey(0.5, 0.5, 0.5, 1.);
  const G4Colour blue(0.5, 0.5, 1., 0.);
  const CounterLayout counters[] = {
      {"B1", false, 100., 100., 0., 0., 6.604, kBannerB1, false, 1, green},
      {"B2", false, 45., 45., 0., 0., 3.07, kBannerB2, false, 2, green},
      {"Target", false, 70., 70., 0., 0., 8.05, kBannerTarget, true, 3, grey},
      {"T1", false, 80., 80., 0., 0., 3.04, kBannerT1, true, 4, blue},
      {"T2", true, 0., 0., 0., 171.45, 6.6, kBannerT2, false, 5, blue},
      {"V2", true, 0., 0., 107.95, 150.65, 6.35, 38.7054, false, 6, blue},
      {"V3", true, 0., 0., 177.8, 241.3, 6.35, 41.1804, false, 7, blue},
  };
  // One matrix for this construction, shared by the target and T1.
  G4RotationMatrix* rotation45 = RotationZ(pi / 4.);

  for (const CounterLayout& layout : counters) {
    // Each name here must be registered in Init; all seven are.
    auto& counter = Get<ScintConstructor>(layout.name);
    if (layout.cylinder) {
      // Box counters call no SetShape, so they keep the shape their constructor already holds.
      counter.SetShape(ScintConstructor::kTubs);
      counter.SetInnerRadius(layout.innerRadius * mm);
      counter.SetOuterRadius(layout.outerRadius * mm);
    } else {
      counter.SetWidth(layout.width * mm);
      counter.SetHeight(layout.height * mm);
    }
    counter.SetLength(layout.length * mm);
    // The position is set before GetPiece and read back for the placement below.
    counter.SetPosition(G4ThreeVector(0., 0., layout.z * mm));

    G4LogicalVolume* piece = counter.GetPiece();
    piece->SetVisAttributes(MakeWireframeAttributes(layout.colour));
    // Target and T1 take the 45-degree matrix; every other counter is placed unrotated.
    new G4PVPlacement(layout.rotated45 ? rotation45 : nullptr, counter.GetPosition(), piece,
                      counter.GetName(), world, false, layout.copyNumber, false);
    region->AddRootLogicalVolume(piece);
  }
}

void WorldConstructor::PlaceCrystalHousingAndFoil(G4LogicalVolume* world) {
  const HousingLayout housing[] = {
      {"NaI", 0., 241.3, 240.5, "G4_SODIUM_IODIDE", "crystalSD", {{"NaI", kBannerNaI}}},
      {"shell", 242.3, 245.3, 240.5, "G4_Al", nullptr, {{"shell", kBannerNaI}}},
      {"front", 0., 228.6, 0.25, "G4_Al", "crystalSD", {{"front", 78.7304}}},
      {"flange1",
       245.3,
       269.1,
       34.481,
       "G4_Al",
       nullptr,
       {{"flange1_u", 80.9994}, {"flange1_d", 557.4614}}},
      {"flange2",
       178.,
       245.3,
       15.981,
       "G4_Al",
       nullptr,
       {{"flange2_u", 62.4994}, {"flange2_d", 575.9614}}},
      {"Zr", 0., 70., 0.125, "G4_Zr", "zirconiumSD", {{"Zr", kFoilZ}}},
  };
  const G4Colour grey(0.5, 0.5, 0.5, 1.);
  const SensitiveDetectorFactory factory("segment");

  // After the loop this holds the last row's volume, the Zr foil, so that row must stay last.
  G4LogicalVolume* foil = nullptr;  // the last row
  for (const HousingLayout& layout : housing) {
    G4LogicalVolume* volume =
        MakeTubsVolume(layout.name, layout.innerRadius * mm, layout.outerRadius * mm,
                       layout.halfLength * mm, layout.material);
    // Rows with a null detector name stay passive.
    if (layout.detector != nullptr) {
      volume->SetSensitiveDetector(factory.MakeSD(layout.detector));
    }
    volume->SetVisAttributes(MakeWireframeAttributes(grey));
    for (const auto& [placementName, z] : layout.placements) {
      PlaceOnAxis(volume, placementName, world, z * mm, 0);
    }
    foil = volume;
  }
  G4cout << "T1 Z " << kBannerT1 << " Zr Z " << kFoilZ << G4endl;

  // The world's own detector is the foil's, whatever a sensitive command chose before.
  SetSensitiveDetector(SensitiveDetectorFactory("segment").MakeSD("zirconiumSD"));
  // The foil ends up with the world's detector rather than the one the loop attached.
  foil->SetSensitiveDetector(GetSensitiveDetector());
}
