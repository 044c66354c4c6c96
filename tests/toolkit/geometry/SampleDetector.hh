// A test detector with every solid, placement and rotation kind the experiment's geometry
// uses, modelled on its silicon strip module (Boolean boards with displaced windows, a
// 48-strip replica, sensors turned by rotateX 180 and rotateZ 90), the third wire chamber
// (48 trapezoid cells in a rotated plane) and its frame (phi segments, displaced ribs), plus a
// union and an intersection. Used by the GDML, tree-printing and navigation tests.

#ifndef tests_toolkit_geometry_SampleDetector_hh
#define tests_toolkit_geometry_SampleDetector_hh

class G4VPhysicalVolume;

// Builds the detector (once per process) and returns its world volume, named "SampleWorld".
G4VPhysicalVolume* BuildSampleDetector();

#endif
