// G4Nucleus: the target nucleus of a hadronic interaction: its mass number A and charge Z
// (and the isotope they were drawn from), the nucleus a model acts on.
#ifndef G4Nucleus_hh
#define G4Nucleus_hh

#include "globals.hh"

class G4Isotope;
class G4Material;

class G4Nucleus {
 public:
  G4Nucleus() = default;
  G4Nucleus(const G4int A, const G4int Z, const G4int numberOfLambdas = 0);
  // A nucleus of the material, drawn by the number of atoms of each element and the isotopes'
  // abundances.
  explicit G4Nucleus(const G4Material* aMaterial);

  void ChooseParameters(const G4Material* aMaterial);
  void SetParameters(const G4int A, const G4int Z, const G4int numberOfLambdas = 0);

  G4int GetA_asInt() const { return theA; }
  G4int GetN_asInt() const { return theA - theZ; }
  G4int GetZ_asInt() const { return theZ; }
  G4int GetL() const { return theL; }
  const G4Isotope* GetIsotope() const { return fIsotope; }
  void SetIsotope(const G4Isotope* iso);

  // Mass of the nucleus in its ground state (MeV).
  G4double AtomicMass(const G4int A, const G4int Z, const G4int numberOfLambdas = 0) const;

 private:
  G4int theA = 0;
  G4int theZ = 0;
  G4int theL = 0;
  const G4Isotope* fIsotope = nullptr;
};

#endif
