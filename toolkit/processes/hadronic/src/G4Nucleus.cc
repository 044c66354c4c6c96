/*
 * Holds a target nucleus's A, Z, lambda count and optional isotope. ChooseParameters draws one
 * element of a material in proportion to its atoms per volume and takes that element's Z with a
 * sampled mass number. SetParameters and SetIsotope overwrite the values directly.
 */
#include "G4Nucleus.hh"

#include <cmath>

#include "G4Element.hh"
#include "G4Exception.hh"
#include "G4Isotope.hh"
#include "G4Material.hh"
#include "G4NucleiProperties.hh"
#include "Randomize.hh"
#include "detail/TargetSelection.hh"

G4Nucleus::G4Nucleus(const G4int A, const G4int Z, const G4int numberOfLambdas) {
  SetParameters(A, Z, numberOfLambdas);
}

G4Nucleus::G4Nucleus(const G4Material* aMaterial) {
  ChooseParameters(aMaterial);
}

void G4Nucleus::ChooseParameters(const G4Material* aMaterial) {
  const std::size_t count = aMaterial->GetNumberOfElements();
  const G4double* atoms = aMaterial->GetVecNbOfAtomsPerVolume();
  // Example: densities 2 and 1 give a total of 3; a draw of 1.5 ends at element 0 (1.5 - 2 < 0),
  // and a draw of 2.4 ends at element 1.
  G4double draw = G4UniformRand() * aMaterial->GetTotNbOfAtomsPerVolume();
  // The last element is the default in case rounding leaves draw above zero after the loop.
  std::size_t chosen = count - 1;
  for (std::size_t i = 0; i < count; ++i) {
    draw -= atoms[i];
    if (draw <= 0.) {
      chosen = i;
      break;
    }
  }
  const G4Element* element = aMaterial->GetElement(static_cast<G4int>(chosen));
  SetParameters(detail::SampleMassNumber(element), element->GetZasInt());
}

void G4Nucleus::SetParameters(const G4int A, const G4int Z, const G4int numberOfLambdas) {
  // A must be at least 1 and Z must lie within 0..A; if the exception returns, a refused pair
  // leaves the old values in place.
  if (A < 1 || Z < 0 || Z > A) {
    G4ExceptionDescription message;
    message << "there is no nucleus with A = " << A << " and Z = " << Z;
    G4Exception("G4Nucleus::SetParameters()", "HAD_NUC_001", FatalErrorInArgument, message);
    return;
  }
  theA = A;
  theZ = Z;
  theL = numberOfLambdas;
  // An isotope set earlier no longer matches the new values, so it is cleared.
  fIsotope = nullptr;
}

void G4Nucleus::SetIsotope(const G4Isotope* iso) {
  fIsotope = iso;
  // A null isotope only clears the link; Z, A and the lambda count are kept.
  if (iso != nullptr) {
    theZ = iso->GetZ();
    theA = iso->GetN();
  }
}

G4double G4Nucleus::AtomicMass(const G4int A, const G4int Z, const G4int) const {
  // The third argument is ignored.
  return G4NucleiProperties::GetNuclearMass(A, Z);
}
