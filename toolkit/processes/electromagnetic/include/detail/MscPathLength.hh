// MscPathLength: conversion between the true path length t of a multiply scattered particle and
// its geometric path z (the mean advance along the initial direction), z(t) = integral of
// <cos theta>(s) ds (Lewis, Phys. Rev. 78 (1950) 526), with lambda1 falling linearly along the
// step, lambda1(s) = lambda0 (1 - alpha s) (L. Urban, CERN-OPEN-2006-077):
//   z = lambda0 (1 - (1 - alpha t)^(1 + 1/(alpha lambda0))) / (1 + alpha lambda0),
// which is lambda0 (1 - exp(-t/lambda0)) for alpha = 0; t(z) is its exact inverse.
#ifndef detail_MscPathLength_hh
#define detail_MscPathLength_hh

#include "globals.hh"

namespace detail {

class MscPathLength {
 public:
  // alpha < 0 (lambda1 growing along the step) is taken as 0; maxTruePath caps t(z) (the range,
  // or the step's own true length).
  MscPathLength(G4double lambda0, G4double alpha, G4double maxTruePath);

  G4double GeometricLength(G4double truePath) const;
  G4double TrueLength(G4double geometricPath) const;

 private:
  G4double fLambda0;
  G4double fAlpha;
  G4double fMaxTruePath;
};

}  // namespace detail

#endif
