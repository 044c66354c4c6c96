// G4GPILSelection: whether an along-step process that proposes the shortest step may be named
// as the process that limited it (multiple scattering, for example, shortens steps without
// claiming them).
#ifndef G4GPILSelection_hh
#define G4GPILSelection_hh

enum G4GPILSelection { CandidateForSelection, NotCandidateForSelection };

#endif
