// UrbanMscSampler: the deflection and lateral displacement of a charged particle after one
// multiple-scattering step, in the manner of L. Urban's model (CERN-OPEN-2006-077). The cosine
// u of the deflection follows a mixture of a central part exp(-a (1-u)), a = 1/theta0^2 with the
// Highland-Lynch-Dahl width theta0, and a single-scattering-like tail 1/(b-u)^2 with
// b - 1 = theta0^2 / 2; the mixing weight is fixed so that <u> equals the exact
// exp(-integral ds/lambda1). When the central part alone is already as wide as <u> allows,
// it is narrowed to match <u> (no tail); when even the widest tail is too narrow, the tail alone
// is widened to match. The lateral displacement has the length sqrt(<r^2>) of Lewis' theory
// (bounded by sqrt(t^2 - z^2)), and its azimuth follows the new direction's with the
// probability that gives Lewis' correlation <r . u_perp> (through a small-angle estimate of
// <sin theta>; with a fixed length it falls up to about 20% short), else is uniform.
// Allocates nothing; root finding is a capped bisection.
#ifndef detail_UrbanMscSampler_hh
#define detail_UrbanMscSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "globals.hh"

namespace detail {

// What sampling one step needs; the model fills it from its tables.
struct MscStep {
  G4double truePath = 0.;       // t
  G4double geometricPath = 0.;  // z(t)
  G4double lambda0 = 0.;        // lambda1 at the start of the step
  G4double alpha = 0.;          // lambda1(s) = lambda0 (1 - alpha s)
  G4double kappa = 3.;          // lambda1 / lambda2
  G4double theta0 = 0.;         // central width for this step (rad)
};

struct MscDeflection {
  G4ThreeVector direction;     // the new direction
  G4ThreeVector displacement;  // lateral, perpendicular to the initial direction
};

// The angular distribution of one step: central part with probability pCentral, else tail.
struct AngularMixture {
  G4double pCentral = 1.;
  G4double a = 0.;  // central part exp(-a (1 - u))
  G4double c = 0.;  // tail 1 / (1 + c - u)^2
  bool isotropic = false;
};

class UrbanMscSampler {
 public:
  // The mixture whose <cos theta> is meanCos, with central width theta0.
  static AngularMixture Mixture(G4double meanCos, G4double theta0);
  static G4double SampleCosTheta(const AngularMixture& mixture, CLHEP::HepRandomEngine& engine);
  // <sin theta> of the mixture (small-angle estimate).
  static G4double MeanSinTheta(const AngularMixture& mixture);

  // Deflection of a particle that started the step along direction.
  static MscDeflection Sample(const MscStep& step, const G4ThreeVector& direction,
                              CLHEP::HepRandomEngine& engine);
};

}  // namespace detail

#endif
