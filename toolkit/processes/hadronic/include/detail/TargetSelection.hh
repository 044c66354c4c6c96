// Drawing the target isotope of an element by the isotopes' abundances (an element built
// without isotopes stands for the nucleus of its rounded mean mass number), and the element
// that captures a stopped negative particle: Fermi and Teller's Z law (probability in
// proportion to atoms times Z). In a compound, hydrogen hardly keeps the particle: a muonic
// hydrogen atom hands its muon to a heavier atom (weight 0), a pionic one is absorbed
// before, but rarely (weight 0.05 per atom: about 1.5% of pi- captures on hydrogen in CH2).
#ifndef detail_TargetSelection_hh
#define detail_TargetSelection_hh

#include "globals.hh"

class G4Element;
class G4Isotope;
class G4Material;
class G4ParticleDefinition;

namespace detail {

const G4Isotope* SampleIsotope(const G4Element* element);
G4int SampleMassNumber(const G4Element* element);
const G4Element* SelectCaptureElement(const G4Material* material,
                                      const G4ParticleDefinition* particle);

}  // namespace detail

#endif
