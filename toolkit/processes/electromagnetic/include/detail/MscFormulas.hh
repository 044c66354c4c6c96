// MscFormulas: the moments of multiple scattering along a true path t that the Urban-type model
// is built on. Transport mean free path lambda1 falling linearly along the step,
// lambda1(s) = lambda0 (1 - alpha s), as energy loss makes it (L. Urban, CERN-OPEN-2006-077):
// <cos theta> = exp(-integral ds / lambda1(s)), which is exp(-t/lambda0) for alpha = 0
// (Goudsmit-Saunderson / Lewis). Lateral moments from Lewis' transport equations (H.W. Lewis,
// Phys. Rev. 78 (1950) 526) with kappa = lambda1/lambda2: <r^2> and the direction-displacement
// correlation <r . u_perp>. Central width theta0 from the Highland formula with the Lynch-Dahl
// coefficients (G.R. Lynch and O.I. Dahl, NIM B58 (1991) 6; PDG review "Passage of particles
// through matter", eq. 34.15).
#ifndef detail_MscFormulas_hh
#define detail_MscFormulas_hh

#include "globals.hh"

namespace detail {

// <cos theta> after a true path t.
G4double MeanCosTheta(G4double truePath, G4double lambda0, G4double alpha);

struct LateralMoments {
  G4double r2 = 0.;           // <x^2 + y^2>
  G4double correlation = 0.;  // <x u_x + y u_y>
  G4double sin2 = 0.;         // <sin^2 theta>
};

// Lewis' lateral moments after tau = t/lambda1 transport mean free paths of length lambda1
// (lambda1 constant), with kappa = lambda1/lambda2 (3 for small-angle scattering).
LateralMoments LewisLateralMoments(G4double tau, G4double lambda1, G4double kappa);

// Central width (plane projection, rad) after a true path t in a material of radiation length
// X0, for a particle of charge z (units of e) whose p beta c goes from pBetaStart to pBetaEnd
// (their geometric mean is used) with beta^2 = beta2 at the start.
G4double HighlandTheta0(G4double truePath, G4double radiationLength, G4double pBetaStart,
                        G4double pBetaEnd, G4double charge, G4double beta2);

}  // namespace detail

#endif
