/*
 * Defines isotopes and keeps every constructed one in a process-wide table. The constructor treats
 * Z < 1 or N < Z as fatal, fills a non-positive atomic mass from a liquid-drop estimate, warns on
 * a repeated name, and then appends the isotope. The destructor empties its slot instead of
 * removing it, so the slot indices of later isotopes do not shift. GetIsotope returns the first
 * live isotope with a given name. The stream operators print one isotope and restore the stream's
 * precision and float format afterwards.
 */
#include "G4Isotope.hh"

#include <iomanip>

#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

namespace {
// Atomic mass estimate (MeV/c2): nucleons less the liquid-drop binding energy, with the
// volume, surface, Coulomb, asymmetry and pairing terms in MeV (Rohlf 1994).
G4double EstimatedAtomicMass(G4int Z, G4int N) {
  // N is the nucleon count here, so A = N, and N - 2Z is neutrons minus protons.
  const G4double A = N;
  const G4double volume = 15.75 * A;
  const G4double surface = 17.8 * std::pow(A, 2. / 3.);
  const G4double coulomb = 0.711 * Z * (Z - 1) / std::cbrt(A);
  const G4double asymmetry = 23.7 * sqr(N - 2 * Z) / A;
  G4double pairing = 0.;
  // Pairing applies only to even mass numbers, positive for even Z and negative for odd Z: Z = 2,
  // N = 4 gives 11.18 / 2 = 5.59 MeV.
  if (N % 2 == 0) pairing = ((Z % 2 == 0) ? 11.18 : -11.18) / std::sqrt(A);
  // A single nucleon has no binding, so Z = 1, N = 1 gives just the proton plus electron mass.
  const G4double binding = (N > 1) ? volume - surface - coulomb - asymmetry + pairing : 0.;
  return Z * (proton_mass_c2 + electron_mass_c2) + (N - Z) * neutron_mass_c2 - binding * MeV;
}
}  // namespace

G4Isotope::G4Isotope(const G4String& name, G4int z, G4int n, G4double a, G4int mlevel)
    : fName(name), fZ(z), fN(n), fA(a), fm(mlevel) {
  if (z < 1 || n < z) {
    G4ExceptionDescription ed;
    ed << "Isotope " << name << " has Z = " << z << " and N = " << n
       << "; it needs Z >= 1 and N >= Z.";
    G4Exception("G4Isotope::G4Isotope()", "mat001", FatalException, ed);
  }
  // The MeV/c2 estimate is divided by amu_c2 and expressed as g/mole, one amu per g/mole.
  if (fA <= 0.) fA = EstimatedAtomicMass(z, n) / amu_c2 * (g / mole);
  if (GetIsotope(name) != nullptr) {
    G4ExceptionDescription ed;
    ed << "An isotope named " << name << " already exists; the new one is added all the same.";
    G4Exception("G4Isotope::G4Isotope()", "mat002", JustWarning, ed);
  }
  // The size before the push is the index of this isotope's own slot.
  fIndexInTable = GetIsotopeTable()->size();
  GetIsotopeTable()->push_back(this);
}

G4Isotope::~G4Isotope() {
  (*GetIsotopeTable())[fIndexInTable] = nullptr;
}

G4IsotopeTable* G4Isotope::GetIsotopeTable() {
  // Never destroyed: what the table holds lives, and stays reachable, to the end of the program,
  // also for the destructors of other static objects.
  static auto* table = new G4IsotopeTable;
  return table;
}

std::size_t G4Isotope::GetNumberOfIsotopes() {
  // Counts every slot, including those emptied by destroyed isotopes.
  return GetIsotopeTable()->size();
}

G4Isotope* G4Isotope::GetIsotope(const G4String& name, G4bool warning) {
  for (G4Isotope* isotope : *GetIsotopeTable()) {
    if (isotope != nullptr && isotope->GetName() == name) return isotope;
  }
  if (warning) {
    G4cout << "G4Isotope::GetIsotope() WARNING: The isotope <" << name
           << "> does not exist in the table. Return NULL pointer." << G4endl;
  }
  return nullptr;
}

std::ostream& operator<<(std::ostream& flux, const G4Isotope* isotope) {
  std::ios::fmtflags mode = flux.flags();
  flux.setf(std::ios::fixed, std::ios::floatfield);
  const auto prec = flux.precision(3);
  flux << " Isotope: " << std::setw(5) << isotope->fName << "   Z = " << std::setw(2) << isotope->fZ
       << "   N = " << std::setw(3) << isotope->fN << "   A = " << std::setw(6)
       << std::setprecision(2) << isotope->fA / (g / mole) << " g/mole";
  // Only the precision and the floatfield bits are put back; setw applies to one item only and
  // needs no restoring.
  flux.precision(prec);
  flux.setf(mode, std::ios::floatfield);
  return flux;
}

std::ostream& operator<<(std::ostream& flux, const G4Isotope& isotope) {
  return flux << &isotope;
}
