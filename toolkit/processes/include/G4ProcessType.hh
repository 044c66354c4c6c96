// G4ProcessType: the family of a process. The numbers are Geant4's and are read by users (a
// creator process of type 6 is a decay), so the order must not change.
#ifndef G4ProcessType_hh
#define G4ProcessType_hh

enum G4ProcessType {
  fNotDefined,
  fTransportation,
  fElectromagnetic,
  fOptical,
  fHadronic,
  fPhotolepton_hadron,
  fDecay,
  fGeneral,
  fParameterisation,
  fUserDefined,
  fParallel,
  fPhonon,
  fUCN
};

#endif
