// Geometry definitions shared by solids and navigation: kInfinity (the "no intersection"
// distance), the axes of replication, the answers of G4VSolid::Inside and the kinds of volume.
// The values are Geant4's.

#ifndef geomdefs_hh
#define geomdefs_hh

#include "G4Types.hh"

const G4double kInfinity = 9.0E99;

const G4int kMinMeshSections = 3;
const G4int kMaxMeshSections = 37;
const G4double kMeshAngleDefault = 3.14159265358979323846 / 4;  // 45 degrees, in rad

enum EAxis { kXAxis, kYAxis, kZAxis, kRho, kRadial3D, kPhi, kUndefined };

enum EInside { kOutside, kSurface, kInside };

enum EVolume { kNormal, kReplica, kParameterised, kExternal };

#endif
