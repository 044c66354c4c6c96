// The toolkit's output streams. G4cout and G4cerr collect text and, at each flush (G4endl),
// hand it to the destination set with G4iosSetDestination(), or to std::cout/std::cerr when
// none is set. Sessions and tests use this to capture everything the toolkit prints.

#ifndef G4ios_hh
#define G4ios_hh

#include <iostream>

#include "G4Types.hh"

class G4coutDestination;

std::ostream& G4cout_p();
std::ostream& G4cerr_p();

#define G4cout G4cout_p()
#define G4cerr G4cerr_p()
#define G4endl std::endl
#define G4cin std::cin

void G4iosInitialization();
void G4iosFinalization();
// Sets where G4cout and G4cerr go; nullptr restores std::cout and std::cerr. Pending text is
// flushed to the old destination first.
void G4iosSetDestination(G4coutDestination* sink);

#endif
