/*
 * Builds elements either from Z and A directly, or incrementally from isotopes whose abundances
 * are normalised once the declared count is reached. Every element is appended to a process-wide
 * table at construction and keeps its index there. Its Coulomb factor, Tsai radiation factor and
 * ionisation parameters are computed once the composition is complete. Streaming prints single
 * elements or the whole table.
 */
#include "G4Element.hh"

#include <iomanip>

#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"

G4Element::G4Element(const G4String& name, const G4String& symbol, G4double Zeff, G4double Aeff)
    : fName(name), fSymbol(symbol), fZeff(Zeff), fZ(G4lrint(Zeff)) {
  // Z below 1 is fatal. This also keeps fZ at 1 or more, which the light-element lookup in
  // ComputeLradTsaiFactor indexes with fZ - 1.
  if (Zeff < 1.) {
    G4ExceptionDescription ed;
    ed << "Element " << name << " has Z = " << Zeff << "; it must be at least 1.";
    G4Exception("G4Element::G4Element()", "mat011", FatalException, ed);
  }
  // A Z off an integer by more than one part per million is allowed but warned about. fZ keeps the
  // rounded value.
  if (std::fabs(Zeff - fZ) > perMillion) {
    G4ExceptionDescription ed;
    ed << "Element " << name << " has a non-integer Z = " << Zeff;
    G4Exception("G4Element::G4Element()", "mat012", JustWarning, ed);
  }
  // A given without units, such as 26.98 instead of 26.98*g/mole, makes N far below Z and so trips
  // the fatal check below. N is floored at 1 first.
  fNeff = Aeff / (g / mole);
  if (fNeff < 1.) fNeff = 1.;
  if (fNeff < Zeff) {
    G4ExceptionDescription ed;
    ed << "Element " << name << " has A = " << Aeff / (g / mole)
       << " g/mole, less than its Z = " << Zeff << " (give A with its unit, g/mole).";
    G4Exception("G4Element::G4Element()", "mat013", FatalException, ed);
  }
  fAeff = Aeff;
  // The element is registered before its derived quantities are computed, so it already has a
  // table index.
  Register();
  ComputeDerivedQuantities();
}

G4Element::G4Element(const G4String& name, const G4String& symbol, G4int nbIsotopes)
    : fName(name), fSymbol(symbol), fDeclaredIsotopes(nbIsotopes) {
  if (nbIsotopes < 1) {
    G4ExceptionDescription ed;
    ed << "Element " << name << " is declared with " << nbIsotopes
       << " isotopes; it needs at least one.";
    G4Exception("G4Element::G4Element()", "mat012", FatalException, ed);
  }
  // Nothing is derived here. Z, N, A and the physics factors stay at zero until the last declared
  // isotope arrives in AddIsotope.
  Register();
}

void G4Element::AddIsotope(G4Isotope* isotope, G4double RelativeAbundance) {
  G4ExceptionDescription ed;
  // Every check writes into the same description, and a non-empty description raises one fatal
  // exception. The checks cover a null isotope or negative abundance, more isotopes than declared,
  // and a Z that differs from the first isotope's.
  if (isotope == nullptr || RelativeAbundance < 0.) {
    ed << "Element " << fName << ": an isotope needs a non-negative abundance.";
  } else if (static_cast<G4int>(fIsotopes.size()) >= fDeclaredIsotopes) {
    ed << "Element " << fName << " was declared with " << fDeclaredIsotopes << " isotopes; isotope "
       << isotope->GetName() << " is one too many.";
  } else if (!fIsotopes.empty() && isotope->GetZ() != fIsotopes.front()->GetZ()) {
    ed << "Element " << fName << ": isotope " << isotope->GetName()
       << " has Z = " << isotope->GetZ() << ", the others " << fIsotopes.front()->GetZ() << ".";
  }
  if (!ed.str().empty()) {
    G4Exception("G4Element::AddIsotope()", "mat013", FatalException, ed);
    return;
  }
  fIsotopes.push_back(isotope);
  fAbundances.push_back(RelativeAbundance);
  // Until the declared count is reached, isotopes are only collected.
  if (static_cast<G4int>(fIsotopes.size()) < fDeclaredIsotopes) return;

  G4double sum = 0.;
  // Abundances are normalised by their sum. For example, 3 and 1 become 0.75 and 0.25, and
  // isotopes with N = 35 and 37 then give fNeff = 35.5.
  for (G4double w : fAbundances) sum += w;
  if (sum <= 0.) {
    G4ExceptionDescription zero;
    zero << "The isotope abundances of element " << fName << " add up to zero.";
    G4Exception("G4Element::AddIsotope()", "mat014", FatalException, zero);
    return;
  }
  // All isotopes share one Z by the check above, so the first one gives the element's integer Z.
  // fNeff and fAeff start from zero in this constructor.
  fZ = fIsotopes.front()->GetZ();
  fZeff = fZ;
  for (std::size_t i = 0; i < fIsotopes.size(); ++i) {
    fAbundances[i] /= sum;
    fNeff += fAbundances[i] * fIsotopes[i]->GetN();
    fAeff += fAbundances[i] * fIsotopes[i]->GetA();
  }
  ComputeDerivedQuantities();
}

void G4Element::Register() {
  // Duplicate names are only warned about. GetElement returns the earliest live match, so a later
  // duplicate is reachable only through the table or its index.
  if (GetElement(fName, false) != nullptr) {
    G4ExceptionDescription ed;
    ed << "An element named " << fName << " already exists; the new one is added all the same.";
    G4Exception("G4Element::G4Element()", "mat014", JustWarning, ed);
  }
  // The index is the slot the element is about to fill, so GetIndex() equals its position in the
  // table.
  fIndexInTable = GetElementTable()->size();
  GetElementTable()->push_back(this);
}

void G4Element::ComputeDerivedQuantities() {
  ComputeCoulombFactor();
  ComputeLradTsaiFactor();
  fIonisation = std::make_unique<G4IonisParamElm>(fZeff);
}

// The slot is nulled, not erased, so the indices of later elements stay valid. Table size and
// GetNumberOfElements still count the emptied slot.
G4Element::~G4Element() {
  (*GetElementTable())[fIndexInTable] = nullptr;
}

G4ElementTable* G4Element::GetElementTable() {
  // Never destroyed: what the table holds lives, and stays reachable, to the end of the program,
  // also for the destructors of other static objects.
  static auto* table = new G4ElementTable;
  return table;
}

std::size_t G4Element::GetNumberOfElements() {
  return GetElementTable()->size();
}

G4Element* G4Element::GetElement(const G4String& name, G4bool warning) {
  for (G4Element* element : *GetElementTable()) {
    // Null slots left by destroyed elements are skipped, and the first exact name match wins.
    if (element != nullptr && element->GetName() == name) return element;
  }
  if (warning) {
    G4cout << "\n---> warning from G4Element::GetElement(). The element: " << name
           << " does not exist in the table. Return NULL pointer." << G4endl;
  }
  return nullptr;
}

void G4Element::ComputeCoulombFactor() {
  // Davies, Bethe, Maximon, Phys. Rev. 93 (1954) 788, in the series of Tsai (1974) eq. 3.3.
  constexpr G4double k1 = 0.0083, k2 = 0.20206, k3 = 0.0020, k4 = 0.0369;
  // az2 is (alpha Z)^2. The result grows with Z and is the f(Z) subtracted from Lrad in the Tsai
  // factor.
  const G4double az2 = sqr(fine_structure_const * fZeff);
  const G4double az4 = az2 * az2;
  fCoulomb = (k1 * az4 + k2 + 1. / (1. + az2)) * az2 - (k3 * az4 + k4) * az4;
}

void G4Element::ComputeLradTsaiFactor() {
  // Tsai (1974), eq. 3.66 and table B.2: radiation logarithms of the light elements.
  constexpr G4double Lrad_light[] = {5.31, 4.79, 4.74, 4.71};
  constexpr G4double Lprad_light[] = {6.144, 5.621, 5.805, 5.924};
  const G4double logZ3 = std::log(fZeff) / 3.;
  G4double Lrad, Lprad;
  // Z = 1 to 4 take the tabulated logarithms at index Z - 1. Heavier elements use Lrad = ln(184.15
  // Z^-1/3) and L'rad = ln(1194 Z^-2/3).
  if (fZ <= 4) {
    Lrad = Lrad_light[fZ - 1];
    Lprad = Lprad_light[fZ - 1];
  } else {
    Lrad = std::log(184.15) - logZ3;
    Lprad = std::log(1194.) - 2 * logZ3;
  }
  fRadTsai = 4 * alpha_rcl2 * fZeff * (fZeff * (Lrad - fCoulomb) + Lprad);
}

std::ostream& operator<<(std::ostream& flux, const G4Element* element) {
  // The caller's float format and precision are saved here and restored at the end, so printing an
  // element leaves the stream as it was.
  std::ios::fmtflags mode = flux.flags();
  flux.setf(std::ios::fixed, std::ios::floatfield);
  const auto prec = flux.precision(3);
  flux << " Element: " << element->fName << " (" << element->fSymbol << ")"
       << "   Z = " << std::setw(4) << std::setprecision(1) << element->fZeff
       << "   N = " << std::setw(5) << std::setprecision(1) << G4lrint(element->fNeff)
       << "   A = " << std::setw(6) << std::setprecision(3) << element->fAeff / (g / mole)
       << " g/mole";
  for (std::size_t i = 0; i < element->fIsotopes.size(); ++i) {
    // Each isotope is printed through its own operator<<, with its normalised abundance shown as a
    // percentage.
    flux << "\n         ---> " << element->fIsotopes[i] << "   abundance: " << std::setw(6)
         << std::setprecision(3) << element->fAbundances[i] / perCent << " %";
  }
  flux.precision(prec);
  flux.setf(mode, std::ios::floatfield);
  return flux;
}

std::ostream& operator<<(std::ostream& flux, const G4Element& element) {
  return flux << &element;
}

std::ostream& operator<<(std::ostream& flux, const G4ElementTable& table) {
  // The count includes slots emptied by destroyed elements, which the loop skips.
  flux << "\n***** Table : Nb of elements = " << table.size() << " *****\n";
  for (const G4Element* element : table) {
    if (element != nullptr) flux << element << "\n\n";
  }
  return flux;
}
