// Writes the sample detector to the GDML file named on the command line and prints what the
// toolkit itself knows of it (GeometryReport.hh), for gdml_check.py to compare with its own
// reading of the file.

#include <cstdio>
#include <iostream>

#include "G4GDMLParser.hh"
#include "G4VPhysicalVolume.hh"
#include "GeometryReport.hh"
#include "SampleDetector.hh"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gdml_sample_tool OUTPUT.gdml" << std::endl;
    return 2;
  }
  G4VPhysicalVolume* world = BuildSampleDetector();
  std::remove(argv[1]);
  G4GDMLParser parser;
  parser.SetSDExport(true);
  parser.Write(argv[1], world, false);
  PrintGeometryReport(std::cout, *world);
  return 0;
}
