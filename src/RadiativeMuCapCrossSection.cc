/*
 * Supplies a cross section that depends only on the projectile's momentum, through a fixed
 * polynomial, while every applicability query reports false. The element and isotope entry points
 * take the element or the temperature from the material and forward to GetCrossSection or
 * GetIsoZACrossSection. Those two compute the value from the particle's total energy alone.
 */
#include "RadiativeMuCapCrossSection.hh"

#include <algorithm>
#include <cmath>

#include "G4DynamicParticle.hh"
#include "G4Element.hh"
#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4ios.hh"

namespace {

// The square of the muon mass the parametrisation was made with (105.658 MeV).
const G4double kMuonMassSquared = 11163.612964;  // MeV^2

// The element of atomic number Z in the material, else the natural element of the database.
const G4Element* ElementOf(G4int Z, const G4Material* material) {
  // A null material goes straight to the database lookup; otherwise the first element with the
  // matching atomic number is returned.
  if (material != nullptr) {
    for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
      const G4Element* element = material->GetElement(static_cast<G4int>(i));
      if (element->GetZasInt() == Z) return element;
    }
  }
  return G4NistManager::Instance()->FindOrBuildElement(Z);
}

G4double TemperatureOf(const G4Material* material) {
  // Without a material the temperature is zero; no computation here uses it anyway.
  return material != nullptr ? material->GetTemperature() : 0.0;
}

}  // namespace

RadiativeMuCapCrossSection::RadiativeMuCapCrossSection() : G4VCrossSectionDataSet("") {}

RadiativeMuCapCrossSection::~RadiativeMuCapCrossSection() {
  G4cout << "RadiativeMuCapCrossSection::~RadiativeMuCapCrossSection" << G4endl;
}

G4double RadiativeMuCapCrossSection::Polynomial(G4double p) {
  // Horner form of a sixth-degree polynomial in the momentum p in MeV, scaled by 1e-28; at p = 0
  // it gives 9.043734e-28.
  return (9.043734 +
          p * (1.81284 + p * (-0.2418358 +
                              p * (0.01081611 + p * (-0.0002335374 +
                                                     p * (2.483614e-06 + p * -1.045962e-08)))))) *
         1e-28;
}

G4bool RadiativeMuCapCrossSection::IsApplicable(const G4DynamicParticle* particle,
                                                const G4Element* element) {
  // Z and N are rounded to whole numbers before the check, and the answer is printed with the
  // kinetic energy in GeV.
  const G4bool answer =
      IsZAApplicable(particle, std::round(element->GetZ()), std::round(element->GetN()));
  G4cout << "RadiativeMuCapCrossSection::IsApplicable E(GeV)= "
         << particle->GetKineticEnergy() / 1000 << " off " << element->GetName() << " - " << answer
         << G4endl;
  return answer;
}

G4bool RadiativeMuCapCrossSection::IsZAApplicable(const G4DynamicParticle*, G4double, G4double) {
  // Every applicability query ends here, so the set never claims any particle or target.
  return false;
}

G4double RadiativeMuCapCrossSection::GetCrossSection(const G4DynamicParticle* particle,
                                                     const G4Element*, G4double temperature) {
  // The element and the temperature go unused: the fixed 40 and 91 are passed on, and
  // GetIsoZACrossSection ignores them as well.
  return GetIsoZACrossSection(particle, 40, 91, temperature);
}

G4double RadiativeMuCapCrossSection::GetIsoZACrossSection(const G4DynamicParticle* particle,
                                                          G4double, G4double, G4double) {
  // Total energy comes from the kinetic energy and the particle's own mass, while the momentum
  // below uses the fixed muon mass; a muon at rest gives E² ≈ 11163.6 MeV², hence p ≈ 0.
  const G4double energy = particle->GetKineticEnergy() + particle->GetMass();
  // Zero below the muon's rest energy (another particle), not the root of a negative number.
  return Polynomial(std::sqrt(std::max(energy * energy - kMuonMassSquared, 0.0)));
}

G4bool RadiativeMuCapCrossSection::IsElementApplicable(const G4DynamicParticle* particle, G4int Z,
                                                       const G4Material* material) {
  return IsZAApplicable(particle, Z, std::round(ElementOf(Z, material)->GetN()));
}

G4bool RadiativeMuCapCrossSection::IsIsoApplicable(const G4DynamicParticle* particle, G4int Z,
                                                   G4int A, const G4Element*, const G4Material*) {
  return IsZAApplicable(particle, Z, A);
}

G4double RadiativeMuCapCrossSection::GetElementCrossSection(const G4DynamicParticle* particle,
                                                            G4int Z, const G4Material* material) {
  return GetCrossSection(particle, ElementOf(Z, material), TemperatureOf(material));
}

G4double RadiativeMuCapCrossSection::GetIsoCrossSection(const G4DynamicParticle* particle, G4int Z,
                                                        G4int A, const G4Isotope*, const G4Element*,
                                                        const G4Material* material) {
  return GetIsoZACrossSection(particle, Z, A, TemperatureOf(material));
}

// There is nothing to build or dump, because every value is computed on demand from the
// polynomial.
void RadiativeMuCapCrossSection::BuildPhysicsTable(const G4ParticleDefinition&) {}

void RadiativeMuCapCrossSection::DumpPhysicsTable(const G4ParticleDefinition&) {}
