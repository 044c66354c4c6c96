// G4PhysicsVectorType: the kinds of physics vector (how the energy nodes are laid out) and the
// boundary conditions of their cubic splines.
#ifndef G4PhysicsVectorType_hh
#define G4PhysicsVectorType_hh

enum G4PhysicsVectorType {
  T_G4PhysicsFreeVector = 0,
  T_G4PhysicsLinearVector,
  T_G4PhysicsLogVector
};

// Base: natural spline in the interior with end slopes from the nearest three nodes;
// FixedEdges: end slopes given by the caller; SimpleSpline: natural spline (zero curvature at
// both ends).
enum class G4SplineType { Base = 0, FixedEdges, SimpleSpline };

#endif
