/*
 * Gives per-element radiative neutron capture cross sections. A thermal value from a table, or 1 b
 * for elements not listed, is scaled by the 1/v law sqrt(E_thermal/E). The set applies to every Z
 * of 1 and above.
 */
#include "detail/NeutronCaptureCrossSection.hh"

#include <cmath>
#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4SystemOfUnits.hh"

namespace detail {

namespace {

// Thermal capture cross sections (b), Sears 1992, natural elements.
struct Thermal {
  G4int Z;
  G4double barn;
};
const Thermal kThermal[] = {
    {1, 0.3326},  {2, 0.00747}, {3, 70.5},   {4, 0.0076}, {5, 767.},   {6, 0.0035}, {7, 1.91},
    {8, 0.00019}, {9, 0.0096},  {11, 0.530}, {12, 0.063}, {13, 0.231}, {14, 0.171}, {15, 0.172},
    {16, 0.53},   {17, 33.5},   {18, 0.675}, {19, 2.1},   {20, 0.43},  {22, 6.09},  {24, 3.05},
    {25, 13.3},   {26, 2.56},   {28, 4.49},  {29, 3.78},  {30, 1.11},  {32, 2.2},   {40, 0.185},
    {42, 2.48},   {47, 63.3},   {48, 2520.}, {50, 0.626}, {53, 6.15},  {55, 29.0},  {56, 1.1},
    {64, 49700.}, {74, 18.3},   {79, 98.65}, {80, 372.3}, {82, 0.171}, {83, 0.0338}};

const G4double kThermalEnergy = 0.0253 * eV;

}  // namespace

NeutronCaptureCrossSection::NeutronCaptureCrossSection()
    : G4VCrossSectionDataSet("NeutronCapture") {}

G4bool NeutronCaptureCrossSection::IsElementApplicable(const G4DynamicParticle*, G4int Z,
                                                       const G4Material*) {
  return Z >= 1;
}

G4double NeutronCaptureCrossSection::ThermalCrossSection(G4int Z) {
  for (const Thermal& entry : kThermal) {
    if (entry.Z == Z) return entry.barn * barn;
  }
  // Elements missing from the table get 1 barn.
  return 1. * barn;
}

G4double NeutronCaptureCrossSection::GetElementCrossSection(const G4DynamicParticle* dp, G4int Z,
                                                            const G4Material*) {
  // Energy is floored at 1e-5 eV, so a neutron at rest gives a finite value, about 50 times the
  // thermal cross section.
  const G4double energy = std::max(dp->GetKineticEnergy(), 1e-5 * eV);
  // For example, at 1 eV the factor is sqrt(0.0253), about 0.159.
  return ThermalCrossSection(Z) * std::sqrt(kThermalEnergy / energy);
}

void NeutronCaptureCrossSection::CrossSectionDescription(std::ostream& out) const {
  out << GetName() << ": radiative neutron capture, 1/v law from thermal cross sections.\n";
}

}  // namespace detail
