// G4DecayProcessType: the sub-types of the decay family (Geant4's numbers).
#ifndef G4DecayProcessType_hh
#define G4DecayProcessType_hh

enum G4DecayProcessType {
  DECAY = 201,
  DECAY_WithSpin = 202,
  DECAY_PionMakeSpin = 203,
  DECAY_Radioactive = 210,
  DECAY_Unknown = 211,
  DECAY_MuAtom = 221,
  DECAY_External = 231
};

#endif
