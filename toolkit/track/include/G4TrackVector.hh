// G4TrackVector: the list of secondary tracks of a step or of a tracked particle.
#ifndef G4TrackVector_hh
#define G4TrackVector_hh

#include <vector>

class G4Track;

using G4TrackVector = std::vector<G4Track*>;

#endif
