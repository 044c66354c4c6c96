/*
 * Builds the beam-line section as an air cylinder holding an 8-inch iron pipe, then a 4-inch iron
 * pipe with a reducing disk where they meet, and a thin iron window at the +z end. Each pipe is
 * filled by its own vacuum cylinder.
 */
#include "BeamLineConstructor.hh"

#include "G4Colour.hh"
#include "G4LogicalVolume.hh"
#include "G4VisAttributes.hh"
#include "GeoConstructorMessenger.hh"

BeamLineConstructor::BeamLineConstructor(const G4String& name, GeoConstructor* parent)
    : GeoConstructor(name, parent) {
  Init();
}

void BeamLineConstructor::Init() {
  SetVisible(false);
  fMessenger = new GeoConstructorMessenger(this, nullptr);
}

G4LogicalVolume* BeamLineConstructor::GetPiece() {
  const G4VisAttributes attributes = MakeWireframeAttributes(G4Colour(0.5, 0.1, 0.1, 1.));

  // Half-lengths in mm.
  G4LogicalVolume* pipe8 = MakeTubsVolume("beamline_8inch_pipe", 98., 101.6, 236.75, "Iron");
  G4LogicalVolume* vacuum8 = MakeTubsVolume("beamline_8inch_vacuum", 0., 98., 236.75, "Vac");
  G4LogicalVolume* pipe4 = MakeTubsVolume("beamline_4inch_pipe", 48.514, 51.054, 195.631, "Iron");
  G4LogicalVolume* vacuum4 = MakeTubsVolume("beamline_4inch_vacuum", 0., 48.514, 195.631, "Vac");
  G4LogicalVolume* disk = MakeTubsVolume("beamline_8to4inch_disk", 51.054, 101.6, 19.05, "Iron");
  G4LogicalVolume* window = MakeTubsVolume("beamline_vacuum_window", 0., 51.054, 0.0381, "Iron");
  // The sections laid end to end: 236.75 + 195.631 + 0.0381.
  G4LogicalVolume* envelope = MakeTubsVolume("beamline_envelope", 0., 101.6, 432.4191, "G4_AIR");
  for (G4LogicalVolume* volume : {pipe8, pipe4, disk, window}) {
    volume->SetVisAttributes(attributes);
  }

  // The 8-inch section starts at the envelope's -z face, so its centre is -432.4191 + 236.75 =
  // -195.6691 and it ends at 41.0809. There the 4-inch section begins, centred at 41.0809 +
  // 195.631 = 236.7119.
  PlaceOnAxis(pipe8, "beamline8inchpipe", envelope, -195.6691, 0);
  PlaceOnAxis(vacuum8, "beamline8inchvacuum", envelope, -195.6691, 0);
  PlaceOnAxis(pipe4, "beamline4inchpipe", envelope, 236.7119, 0);
  PlaceOnAxis(vacuum4, "beamline4inchvacuum", envelope, 236.7119, 0);
  // The disk spans 41.0809 to 79.1809 mm and fills the radii between the two pipes' outer walls.
  PlaceOnAxis(disk, "beamline8to4inchdisk", envelope, 60.1309, 0);
  // The window ends flush with the envelope: 432.4191 - 0.0381 = 432.381.
  PlaceOnAxis(window, "beamlinevacuumwindow", envelope, 432.381, 0);
  return envelope;
}
