// The table of all elements, in order of creation (G4Element::GetElementTable()).

#ifndef G4ElementTable_hh
#define G4ElementTable_hh

#include <vector>

class G4Element;
using G4ElementTable = std::vector<G4Element*>;

#endif
