// G4HadronicProcessType: the sub-types of hadronic processes, Geant4's numbers (the physics
// list orders processes by them and users read them from a track's creator process).
#ifndef G4HadronicProcessType_hh
#define G4HadronicProcessType_hh

enum G4HadronicProcessType {
  fHadronElastic = 111,
  fHadronInelastic = 121,
  fCapture = 131,
  fMuAtomicCapture = 132,
  fFission = 141,
  fHadronAtRest = 151,
  fLeptonAtRest = 152,
  fChargeExchange = 161,
  fRadioactiveDecay = 210
};

#endif
