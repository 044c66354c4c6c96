// The table of units by category (Length, Time, Energy, ...) that commands and printouts use
// to read and write dimensioned values: G4UnitDefinition is one named unit, G4UnitsCategory one
// category, G4BestUnit prints a value in the unit of its category that suits it best. Unit
// values are CLHEP's (G4SystemOfUnits.hh); names and symbols are Geant4's.

#ifndef G4UnitsTable_hh
#define G4UnitsTable_hh

#include <iosfwd>
#include <vector>

#include "G4String.hh"
#include "G4ThreeVector.hh"
#include "G4Types.hh"

class G4UnitsCategory;
class G4UnitDefinition;

using G4UnitsTable = std::vector<G4UnitsCategory*>;
using G4UnitsContainer = std::vector<G4UnitDefinition*>;

class G4UnitDefinition {
 public:
  // The new unit is added to the table, which owns it; its category is created if needed.
  G4UnitDefinition(const G4String& name, const G4String& symbol, const G4String& category,
                   G4double value);
  ~G4UnitDefinition() = default;

  G4UnitDefinition(const G4UnitDefinition&) = delete;
  G4UnitDefinition& operator=(const G4UnitDefinition&) = delete;

  G4bool operator==(const G4UnitDefinition&) const;
  G4bool operator!=(const G4UnitDefinition&) const;

  const G4String& GetName() const { return Name; }
  const G4String& GetSymbol() const { return SymbolName; }
  G4double GetValue() const { return Value; }

  void PrintDefinition();

  static void BuildUnitsTable();
  static void PrintUnitsTable();
  static void ClearUnitsTable();
  static G4UnitsTable& GetUnitsTable();

  // Look-ups by name or symbol ("millimeter" or "mm").
  static G4bool IsUnitDefined(const G4String& str);
  static G4double GetValueOf(const G4String& str);
  static G4String GetCategory(const G4String& str);

 private:
  G4String Name;
  G4String SymbolName;
  G4double Value;
  std::size_t CategoryIndex;
};

class G4UnitsCategory {
 public:
  explicit G4UnitsCategory(const G4String& name);
  ~G4UnitsCategory();

  G4UnitsCategory(const G4UnitsCategory&) = delete;
  G4UnitsCategory& operator=(const G4UnitsCategory&) = delete;

  G4bool operator==(const G4UnitsCategory&) const;
  G4bool operator!=(const G4UnitsCategory&) const;

  const G4String& GetName() const { return Name; }
  G4UnitsContainer& GetUnitsList() { return UnitsList; }
  G4int GetNameMxLen() const { return NameMxLen; }
  G4int GetSymbMxLen() const { return SymbMxLen; }
  void UpdateNameMxLen(G4int len);
  void UpdateSymbMxLen(G4int len);
  void PrintCategory();

 private:
  G4String Name;
  G4UnitsContainer UnitsList;
  G4int NameMxLen = 0;
  G4int SymbMxLen = 0;
};

class G4BestUnit {
 public:
  G4BestUnit(G4double internalValue, const G4String& category);
  G4BestUnit(const G4ThreeVector& internalValue, const G4String& category);
  ~G4BestUnit() = default;

  G4double* GetValue() { return Value; }
  const G4String& GetCategory() const { return Category; }
  std::size_t GetIndexOfCategory() const { return IndexOfCategory; }

  operator G4String() const;

  friend std::ostream& operator<<(std::ostream&, const G4BestUnit& bu);

 private:
  G4double Value[3];
  G4int nbOfVals;
  G4String Category;
  std::size_t IndexOfCategory;
};

#endif
