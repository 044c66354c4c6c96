/*
 * Randomly picks a target. An isotope is drawn by relative abundance, giving a mass number;
 * without isotopes the element's rounded mean A is used, kept at least Z. For capture in a
 * compound, an element is drawn with weight atoms per volume times Z, hydrogen scaled by 0.05 (0
 * for leptons).
 */
#include "detail/TargetSelection.hh"

#include <cmath>

#include "G4Element.hh"
#include "G4Isotope.hh"
#include "G4Material.hh"
#include "G4ParticleDefinition.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

namespace detail {

const G4Isotope* SampleIsotope(const G4Element* element) {
  const std::size_t count = element->GetNumberOfIsotopes();
  if (count == 0) return nullptr;
  const G4double* abundance = element->GetRelativeAbundanceVector();
  G4double draw = G4UniformRand();
  // Abundances are subtracted cumulatively. The last isotope takes whatever remains, so a sum
  // slightly below 1 still picks one.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    draw -= abundance[i];
    if (draw <= 0.) return element->GetIsotope(static_cast<G4int>(i));
  }
  return element->GetIsotope(static_cast<G4int>(count - 1));
}

G4int SampleMassNumber(const G4Element* element) {
  if (const G4Isotope* isotope = SampleIsotope(element)) return isotope->GetN();
  const G4int A = static_cast<G4int>(std::lround(element->GetN()));
  return std::max(A, element->GetZasInt());
}

const G4Element* SelectCaptureElement(const G4Material* material,
                                      const G4ParticleDefinition* particle) {
  const std::size_t count = material->GetNumberOfElements();
  if (count == 1) return material->GetElement(0);
  const G4double hydrogenWeight = particle->GetParticleType() == "lepton" ? 0.0 : 0.05;
  const G4double* atoms = material->GetVecNbOfAtomsPerVolume();
  auto weight = [&](std::size_t i) {
    const G4int Z = material->GetElement(static_cast<G4int>(i))->GetZasInt();
    return atoms[i] * Z * (Z == 1 ? hydrogenWeight : 1.0);
  };
  G4double sum = 0.;
  for (std::size_t i = 0; i < count; ++i) sum += weight(i);
  G4double draw = G4UniformRand() * sum;
  for (std::size_t i = 0; i < count; ++i) {
    draw -= weight(i);
    // The weight check keeps a zero-weight element, such as hydrogen for a lepton, from being
    // picked when draw is already at zero.
    if (draw <= 0. && weight(i) > 0.) return material->GetElement(static_cast<G4int>(i));
  }
  // Rounding can leave draw just above zero after the loop, and the last element is then returned.
  return material->GetElement(static_cast<G4int>(count - 1));
}

}  // namespace detail
