// Writes the full detector, as /run/initialize builds it, to the GDML file named on the command
// line, sensitive detectors included, and prints what the toolkit itself knows of it
// (GeometryReport.hh), for gdml_check.py to compare with its own reading of the file.

#include <cstdio>
#include <iostream>

#include "DetectorConstruction.hh"
#include "G4GDMLParser.hh"
#include "G4VPhysicalVolume.hh"
#include "GeometryReport.hh"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: detector_gdml_tool OUTPUT.gdml" << std::endl;
    return 2;
  }
  DetectorConstruction detector;
  G4VPhysicalVolume* world = detector.Construct();
  std::remove(argv[1]);
  G4GDMLParser parser;
  parser.SetSDExport(true);
  parser.Write(argv[1], world);
  PrintGeometryReport(std::cout, *world);
  return 0;
}
