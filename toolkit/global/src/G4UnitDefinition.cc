/*
 * Keeps a program-wide table of measurement units grouped into named categories, filled with a
 * fixed list the first time GetUnitsTable() is asked for it. Each G4UnitDefinition files itself
 * into its category when constructed, creating the category on first use, and the category then
 * owns it. Lookups by name or symbol scan categories in creation order and stop at the first
 * match. ClearUnitsTable() deletes everything and resets the built flag, so the next query
 * rebuilds the standard list. Unknown units produce warnings rather than errors.
 */
#include <algorithm>
#include <iomanip>
#include <memory>

#include "G4Exception.hh"
#include "G4SystemOfUnits.hh"
#include "G4UnitsTable.hh"
#include "G4ios.hh"

namespace {
// The table lives until the end of the program and owns its categories, which own their units;
// ClearUnitsTable() empties it earlier.
struct OwnedUnitsTable {
  // Categories in creation order; a unit's CategoryIndex is its position here, which stays valid
  // because categories are only appended and are removed only all at once.
  G4UnitsTable categories;
  // Runs at program end; after ClearUnitsTable() the vector is empty, so nothing is deleted twice.
  ~OwnedUnitsTable() {
    for (auto* category : categories) delete category;
  }
};

// The function-local static exists as soon as any definition is constructed, even before the
// standard list is built; unlike GetUnitsTable(), this never triggers a build.
G4UnitsTable& Table() {
  static OwnedUnitsTable table;
  return table.categories;
}

// Set by BuildUnitsTable() and cleared by ClearUnitsTable(); units defined before the first query
// do not count as a build.
G4bool tableBuilt = false;

// Returns the first unit whose name or symbol equals str, or null. Goes through GetUnitsTable(),
// so it builds the table first. With only the standard list, "cm2" matches in category index 1,
// "Surface", which is created right after "Length".
const G4UnitDefinition* FindUnit(const G4String& str, std::size_t* categoryIndex = nullptr) {
  G4UnitsTable& table = G4UnitDefinition::GetUnitsTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (const auto* unit : table[i]->GetUnitsList()) {
      if (str == unit->GetName() || str == unit->GetSymbol()) {
        if (categoryIndex != nullptr) *categoryIndex = i;
        return unit;
      }
    }
  }
  return nullptr;
}
}  // namespace

// Finds or creates the category, checks for clashes, then appends this unit; the unit must be
// created with new, since the category deletes it.
G4UnitDefinition::G4UnitDefinition(const G4String& name, const G4String& symbol,
                                   const G4String& category, G4double value)
    : Name(name), SymbolName(symbol), Value(value) {
  G4UnitsTable& table = Table();
  auto found = std::find_if(table.begin(), table.end(),
                            [&](const G4UnitsCategory* c) { return c->GetName() == category; });
  // A new category goes at the end, so its index is the old size.
  if (found == table.end()) {
    table.push_back(new G4UnitsCategory(category));
    found = std::prev(table.end());
  }
  CategoryIndex = static_cast<std::size_t>(found - table.begin());
  G4UnitsContainer& units = (*found)->GetUnitsList();
  // Only this category is checked. A unit with the same name or symbol draws a warning but is
  // still appended, and FindUnit keeps returning the earlier one.
  for (const auto* unit : units) {
    if (unit->GetName() == name || unit->GetSymbol() == symbol) {
      G4ExceptionDescription message;
      message << "The unit '" << name << "' (" << symbol << ") is already defined in category '"
              << category << "'.";
      G4Exception("G4UnitDefinition::G4UnitDefinition()", "UnitsTable0001", JustWarning, message);
    }
  }
  // The category now owns this unit; the maxima set PrintDefinition's column widths.
  units.push_back(this);
  (*found)->UpdateNameMxLen(static_cast<G4int>(name.length()));
  (*found)->UpdateSymbMxLen(static_cast<G4int>(symbol.length()));
}

// Compares identity, not value: two definitions with equal name and value are unequal unless they
// are the same object.
G4bool G4UnitDefinition::operator==(const G4UnitDefinition& right) const {
  return this == &right;
}

G4bool G4UnitDefinition::operator!=(const G4UnitDefinition& right) const {
  return this != &right;
}

// The first call fills the standard list; later calls return the table unchanged.
G4UnitsTable& G4UnitDefinition::GetUnitsTable() {
  if (!tableBuilt) BuildUnitsTable();
  return Table();
}

G4bool G4UnitDefinition::IsUnitDefined(const G4String& str) {
  return FindUnit(str) != nullptr;
}

// "km" gives the value of kilometer; an unknown string warns and gives 0, so 0 marks a failed
// lookup.
G4double G4UnitDefinition::GetValueOf(const G4String& str) {
  if (const auto* unit = FindUnit(str)) return unit->GetValue();
  G4ExceptionDescription message;
  message << "The unit '" << str << "' does not exist in the Units Table!";
  G4Exception("G4UnitDefinition::GetValueOf()", "InvalidUnit", JustWarning, message);
  return 0.;
}

// FindUnit reports which category held the match; an unknown unit warns and gives the string
// "None".
G4String G4UnitDefinition::GetCategory(const G4String& str) {
  std::size_t index = 0;
  if (FindUnit(str, &index) != nullptr) return GetUnitsTable()[index]->GetName();
  G4ExceptionDescription message;
  message << "The unit '" << str << "' does not exist in the Units Table!";
  G4Exception("G4UnitDefinition::GetCategory()", "InvalidUnit", JustWarning, message);
  return "None";
}

// Right-aligns name and symbol to the widest in the category. In the standard Length category the
// longest names have 10 characters and the longest symbol ("Ang") has 3, so "meter" is padded to
// 10 and "m" to 3.
void G4UnitDefinition::PrintDefinition() {
  const G4int nameWidth = Table()[CategoryIndex]->GetNameMxLen();
  const G4int symbolWidth = Table()[CategoryIndex]->GetSymbMxLen();
  G4cout << std::setw(nameWidth) << Name << " (" << std::setw(symbolWidth) << SymbolName
         << ") = " << Value << G4endl;
}

// Goes through GetUnitsTable(), so printing an unbuilt table builds it first.
void G4UnitDefinition::PrintUnitsTable() {
  G4cout << "\n          ----- The Table of Units ----- \n";
  for (auto* category : GetUnitsTable()) category->PrintCategory();
}

// Deleting a category deletes its units, so every definition pointer held elsewhere is invalid
// afterwards; the next GetUnitsTable() rebuilds the standard list.
void G4UnitDefinition::ClearUnitsTable() {
  for (auto* category : Table()) delete category;
  Table().clear();
  tableBuilt = false;
}

// Sets the built flag, then constructs one definition per entry below; each constructor files
// itself, so the pointers from new need not be kept. A second call without ClearUnitsTable()
// appends every unit again, with a clash warning for each.
void G4UnitDefinition::BuildUnitsTable() {
  tableBuilt = true;
  // Plain records so the list reads as a table; the strings become G4String when passed to the
  // constructor.
  struct Entry {
    const char* name;
    const char* symbol;
    const char* category;
    G4double value;
  };
  // Names, symbols and categories as in Geant4's units table; values from G4SystemOfUnits.hh.
  const Entry entries[] = {
      {"parsec", "pc", "Length", parsec},
      {"kilometer", "km", "Length", kilometer},
      {"meter", "m", "Length", meter},
      {"centimeter", "cm", "Length", centimeter},
      {"millimeter", "mm", "Length", millimeter},
      {"micrometer", "um", "Length", micrometer},
      {"nanometer", "nm", "Length", nanometer},
      {"angstrom", "Ang", "Length", angstrom},
      {"fermi", "fm", "Length", fermi},
      {"kilometer2", "km2", "Surface", kilometer2},
      {"meter2", "m2", "Surface", meter2},
      {"centimeter2", "cm2", "Surface", centimeter2},
      {"millimeter2", "mm2", "Surface", millimeter2},
      {"barn", "barn", "Surface", barn},
      {"millibarn", "mbarn", "Surface", millibarn},
      {"microbarn", "mubarn", "Surface", microbarn},
      {"nanobarn", "nbarn", "Surface", nanobarn},
      {"picobarn", "pbarn", "Surface", picobarn},
      {"kilometer3", "km3", "Volume", kilometer3},
      {"meter3", "m3", "Volume", meter3},
      {"centimeter3", "cm3", "Volume", centimeter3},
      {"millimeter3", "mm3", "Volume", millimeter3},
      {"liter", "L", "Volume", liter},
      {"dL", "dL", "Volume", dL},
      {"cL", "cL", "Volume", cL},
      {"mL", "mL", "Volume", mL},
      {"radian", "rad", "Angle", radian},
      {"milliradian", "mrad", "Angle", milliradian},
      {"degree", "deg", "Angle", degree},
      {"steradian", "sr", "Solid angle", steradian},
      {"millisteradian", "msr", "Solid angle", steradian * 0.001},
      {"second", "s", "Time", second},
      {"millisecond", "ms", "Time", millisecond},
      {"microsecond", "us", "Time", microsecond},
      {"nanosecond", "ns", "Time", nanosecond},
      {"picosecond", "ps", "Time", picosecond},
      {"minute", "min", "Time", minute},
      {"hour", "h", "Time", hour},
      {"day", "d", "Time", day},
      {"year", "y", "Time", year},
      {"hertz", "Hz", "Frequency", hertz},
      {"kilohertz", "kHz", "Frequency", kilohertz},
      {"megahertz", "MHz", "Frequency", megahertz},
      {"eplus", "e+", "Electric charge", eplus},
      {"coulomb", "C", "Electric charge", coulomb},
      {"electronvolt", "eV", "Energy", electronvolt},
      {"millielectronvolt", "meV", "Energy", millielectronvolt},
      {"kiloelectronvolt", "keV", "Energy", kiloelectronvolt},
      {"megaelectronvolt", "MeV", "Energy", megaelectronvolt},
      {"gigaelectronvolt", "GeV", "Energy", gigaelectronvolt},
      {"teraelectronvolt", "TeV", "Energy", teraelectronvolt},
      {"petaelectronvolt", "PeV", "Energy", petaelectronvolt},
      {"joule", "J", "Energy", joule},
      // Momenta are held as p*c in energy units, so a unit "MeV/c" has the value of MeV.
      {"eV/c", "eV/c", "Momentum", eV},
      {"keV/c", "keV/c", "Momentum", keV},
      {"MeV/c", "MeV/c", "Momentum", MeV},
      {"GeV/c", "GeV/c", "Momentum", GeV},
      {"TeV/c", "TeV/c", "Momentum", TeV},
      {"GeV/cm", "GeV/cm", "Energy/Length", GeV / cm},
      {"MeV/cm", "MeV/cm", "Energy/Length", MeV / cm},
      {"keV/cm", "keV/cm", "Energy/Length", keV / cm},
      {"eV/cm", "eV/cm", "Energy/Length", eV / cm},
      {"inverse of cm", "1/cm", "Inverse Length", 1. / cm},
      {"inverse of mm", "1/mm", "Inverse Length", 1. / mm},
      {"inverse of um", "1/um", "Inverse Length", 1. / um},
      {"inverse of nm", "1/nm", "Inverse Length", 1. / nm},
      {"GeV/(g/cm2)", "GeV*cm2/g", "Energy/Mass", GeV * cm2 / g},
      {"MeV/(g/cm2)", "MeV*cm2/g", "Energy/Mass", MeV * cm2 / g},
      {"keV/(g/cm2)", "keV*cm2/g", "Energy/Mass", keV * cm2 / g},
      {"eV/(g/cm2)", "eV*cm2/g", "Energy/Mass", eV * cm2 / g},
      {"milligram", "mg", "Mass", milligram},
      {"gram", "g", "Mass", gram},
      {"kilogram", "kg", "Mass", kilogram},
      {"g/cm3", "g/cm3", "Volumic Mass", g / cm3},
      {"mg/cm3", "mg/cm3", "Volumic Mass", mg / cm3},
      {"kg/m3", "kg/m3", "Volumic Mass", kg / m3},
      {"g/cm2", "g/cm2", "Mass/Surface", g / cm2},
      {"mg/cm2", "mg/cm2", "Mass/Surface", mg / cm2},
      {"kg/cm2", "kg/cm2", "Mass/Surface", kg / cm2},
      {"cm2/g", "cm2/g", "Surface/Mass", cm2 / g},
      {"watt", "W", "Power", watt},
      {"newton", "N", "Force", newton},
      {"pascal", "Pa", "Pressure", hep_pascal},
      {"bar", "bar", "Pressure", bar},
      {"atmosphere", "atm", "Pressure", atmosphere},
      {"ampere", "A", "Electric current", ampere},
      {"milliampere", "mA", "Electric current", milliampere},
      {"microampere", "muA", "Electric current", microampere},
      {"nanoampere", "nA", "Electric current", nanoampere},
      {"megavolt", "MV", "Electric potential", megavolt},
      {"kilovolt", "kV", "Electric potential", kilovolt},
      {"volt", "V", "Electric potential", volt},
      {"volt/m", "V/m", "Electric field", volt / m},
      {"kilovolt/m", "kV/m", "Electric field", kilovolt / m},
      {"megavolt/m", "MV/m", "Electric field", megavolt / m},
      {"ohm", "Ohm", "Electric resistance", ohm},
      {"farad", "F", "Electric capacitance", farad},
      {"millifarad", "mF", "Electric capacitance", millifarad},
      {"microfarad", "uF", "Electric capacitance", microfarad},
      {"nanofarad", "nF", "Electric capacitance", nanofarad},
      {"picofarad", "pF", "Electric capacitance", picofarad},
      {"weber", "Wb", "Magnetic flux", weber},
      {"tesla", "T", "Magnetic flux density", tesla},
      {"kilogauss", "kG", "Magnetic flux density", kilogauss},
      {"gauss", "G", "Magnetic flux density", gauss},
      {"henry", "H", "Inductance", henry},
      {"kelvin", "K", "Temperature", kelvin},
      {"mole", "mol", "Amount of substance", mole},
      {"g/mole", "g/mole", "Molar mass", g / mole},
      {"becquerel", "Bq", "Activity", becquerel},
      {"curie", "Ci", "Activity", curie},
      {"gray", "Gy", "Dose", gray},
      {"kilogray", "kGy", "Dose", kilogray},
      {"milligray", "mGy", "Dose", milligray},
      {"microgray", "uGy", "Dose", microgray},
      {"km/s", "km/s", "Speed", km / s},
      {"m/s", "m/s", "Speed", m / s},
      {"cm/us", "cm/us", "Speed", cm / us},
      {"cm/ns", "cm/ns", "Speed", cm / ns},
      {"mm/ns", "mm/ns", "Speed", mm / ns},
      {"um/ns", "um/ns", "Speed", um / ns},
      {"mm/MeV", "mm/MeV", "Length/Energy", mm / MeV},
      {"mm/keV", "mm/keV", "Length/Energy", mm / keV},
      {"cm/MeV", "cm/MeV", "Length/Energy", cm / MeV},
      {"cm/keV", "cm/keV", "Length/Energy", cm / keV},
  };
  for (const auto& e : entries) new G4UnitDefinition(e.name, e.symbol, e.category, e.value);
}
