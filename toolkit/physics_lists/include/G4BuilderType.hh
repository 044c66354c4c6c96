// G4BuilderType: the kinds of physics constructor; a modular physics list holds at most one
// constructor of each kind.
#ifndef G4BuilderType_hh
#define G4BuilderType_hh

enum G4BuilderType {
  bUnknown = 0,
  bTransportation,
  bElectromagnetic,
  bEmExtra,
  bDecay,
  bHadronElastic,
  bHadronInelastic,
  bStopping,
  bIons
};

#endif
