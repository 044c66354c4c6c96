/*
 * Supplies nuclear masses, mass excesses and binding energies for a given A and Z. Mass excesses
 * come from a compiled table sorted by Z then A. Outside the table, a liquid-drop formula is
 * shifted to match the nearest tabulated isotope of the same element. Nuclear masses are atomic
 * masses rebuilt from the excess, with the electron masses removed and the electron binding added
 * back.
 */
#include "G4NucleiProperties.hh"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/ParticleData.hh"

namespace {

// One tabulated isotope; the keV field holds the mass excess as a plain number of keV and is
// multiplied by the keV unit when read.
struct MassExcess {
  G4int Z;
  G4int A;
  G4double keV;
};

const MassExcess kTable[] = {
#include "hadronic/AtomicMassExcess.inc"
};

// Binary search on (Z, A), so the table must be sorted by Z then A; the arguments themselves come
// in A, Z order.
const MassExcess* Find(G4int A, G4int Z) {
  const auto* end = std::end(kTable);
  const auto* found = std::lower_bound(
      std::begin(kTable), end, MassExcess{Z, A, 0.},
      [](const MassExcess& a, const MassExcess& b) { return a.Z != b.Z ? a.Z < b.Z : a.A < b.A; });
  return found != end && found->Z == Z && found->A == A ? found : nullptr;
}

// Total binding energy of the Z atomic electrons (Lunney et al. 2003, eq. A4).
G4double ElectronBinding(G4int Z) {
  // Example: Z = 1 gives about 14.44 eV.
  return (14.4381 * std::pow(Z, 2.39) + 1.55468e-6 * std::pow(Z, 5.35)) * eV;
}

// Bethe-Weizsaecker binding energy with pairing (Rohlf 1994 coefficients, MeV).
G4double LiquidDropBinding(G4int A, G4int Z) {
  const G4double a = A;
  const G4int N = A - Z;
  // Volume, surface, Coulomb (using Z(Z-1)) and asymmetry terms, all in MeV.
  G4double binding = 15.75 * a - 17.8 * std::cbrt(a * a) - 0.711 * Z * (Z - 1) / std::cbrt(a) -
                     23.7 * (N - Z) * (N - Z) / a;
  // Pairing is added for even-even nuclei, subtracted for odd-odd ones, and absent for odd A.
  if (Z % 2 == 0 && N % 2 == 0) binding += 11.18 / std::sqrt(a);
  if (Z % 2 == 1 && N % 2 == 1) binding -= 11.18 / std::sqrt(a);
  return binding * MeV;
}

const G4double kAtomicMassUnit = 931.49410242 * MeV;  // CODATA 2018

G4double LiquidDropMassExcess(G4int A, G4int Z) {
  // Nucleon masses minus the binding give the nuclear mass. Adding the electrons and subtracting
  // their binding gives the atomic mass, and removing A atomic mass units leaves an excess in the
  // table's convention.
  const G4double nuclear = Z * detail::pdg2024::kProtonMass +
                           (A - Z) * detail::pdg2024::kNeutronMass - LiquidDropBinding(A, Z);
  return nuclear + Z * electron_mass_c2 - ElectronBinding(Z) - A * kAtomicMassUnit;
}

void CheckNucleus(G4int A, G4int Z) {
  // Rejects A <= 0, Z < 0 and Z > A; if the fatal exception returns, the caller carries on with
  // the bad values.
  if (A <= 0 || Z < 0 || Z > A) {
    G4ExceptionDescription message;
    message << "no nucleus has A = " << A << " and Z = " << Z;
    G4Exception("G4NucleiProperties::GetNuclearMass()", "PART201", FatalErrorInArgument, message);
  }
}

}  // namespace

G4double G4NucleiProperties::GetMassExcess(const G4int A, const G4int Z) {
  CheckNucleus(A, Z);
  if (const MassExcess* entry = Find(A, Z)) return entry->keV * keV;
  // Off the table: the liquid drop, shifted by its error on the nearest tabulated isotope of
  // the same element so that separation energies stay continuous across the table's edge.
  G4double shift = 0.;
  const MassExcess* nearest = nullptr;
  for (const MassExcess& entry : kTable) {
    // The strict < keeps the first-found isotope on a tie. For A = 10 between tabulated 9 and 11,
    // the Z-then-A order reaches 9 first.
    if (entry.Z == Z && (nearest == nullptr || std::abs(entry.A - A) < std::abs(nearest->A - A))) {
      nearest = &entry;
    }
  }
  // An element absent from the table gets no shift and uses the raw liquid drop.
  if (nearest != nullptr) shift = nearest->keV * keV - LiquidDropMassExcess(nearest->A, Z);
  return LiquidDropMassExcess(A, Z) + shift;
}

G4double G4NucleiProperties::GetNuclearMass(const G4int A, const G4int Z, const G4int) {
  CheckNucleus(A, Z);
  // A = 1 bypasses the table, returning the proton mass for Z = 1 and the neutron mass for Z = 0.
  if (A == 1) return Z == 1 ? detail::pdg2024::kProtonMass : detail::pdg2024::kNeutronMass;
  // Atomic mass is A u plus the excess; subtracting Z electron masses and adding back their
  // binding energy leaves the bare nucleus.
  return A * kAtomicMassUnit + GetMassExcess(A, Z) - Z * electron_mass_c2 + ElectronBinding(Z);
}

G4double G4NucleiProperties::GetNuclearMass(const G4double A, const G4double Z) {
  // Rounds to the nearest integer, so 11.6 becomes 12.
  return GetNuclearMass(static_cast<G4int>(std::lround(A)), static_cast<G4int>(std::lround(Z)));
}

G4bool G4NucleiProperties::IsInStableTable(const G4int A, const G4int Z) {
  // True exactly when the isotope has a table entry.
  return Find(A, Z) != nullptr;
}

G4bool G4NucleiProperties::IsInStableTable(const G4double A, const G4double Z) {
  return IsInStableTable(static_cast<G4int>(std::lround(A)), static_cast<G4int>(std::lround(Z)));
}

G4double G4NucleiProperties::GetBindingEnergy(const G4int A, const G4int Z) {
  // Nucleon masses minus the nuclear mass. A = 1 gives 0, because GetNuclearMass returns the
  // nucleon mass itself.
  return Z * detail::pdg2024::kProtonMass + (A - Z) * detail::pdg2024::kNeutronMass -
         GetNuclearMass(A, Z);
}

G4double G4NucleiProperties::GetBindingEnergy(const G4double A, const G4double Z) {
  return GetBindingEnergy(static_cast<G4int>(std::lround(A)), static_cast<G4int>(std::lround(Z)));
}
