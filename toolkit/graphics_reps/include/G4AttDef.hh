// G4AttDef: the definition of one attribute that a hit, trajectory or trajectory point offers to
// the visualisation and to pickers: its name, a description, a category ("Physics", "Bookkeeping"),
// an extra tag ("G4BestUnit" when the value carries a unit) and the name of its value type.
// Definitions live in the stores of G4AttDefStore; values come separately as G4AttValue.
#ifndef G4AttDef_hh
#define G4AttDef_hh

#include <iosfwd>
#include <map>

#include "globals.hh"

class G4AttDef {
 public:
  G4AttDef(const G4String& name, const G4String& desc, const G4String& category,
           const G4String& extra, const G4String& valueType)
      : m_name(name), m_desc(desc), m_category(category), m_extra(extra), m_valueType(valueType) {}
  G4AttDef() = default;
  virtual ~G4AttDef() = default;

  const G4String& GetName() const { return m_name; }
  const G4String& GetDesc() const { return m_desc; }
  const G4String& GetCategory() const { return m_category; }
  const G4String& GetExtra() const { return m_extra; }
  const G4String& GetValueType() const { return m_valueType; }

  void SetName(const G4String& name) { m_name = name; }
  void SetDesc(const G4String& desc) { m_desc = desc; }
  void SetCategory(const G4String& cat) { m_category = cat; }
  void SetExtra(const G4String& extra) { m_extra = extra; }
  void SetValueType(const G4String& type) { m_valueType = type; }

 private:
  G4String m_name;
  G4String m_desc;
  G4String m_category;
  G4String m_extra;
  G4String m_valueType;
};

std::ostream& operator<<(std::ostream& os, const G4AttDef& definition);
std::ostream& operator<<(std::ostream& os, const std::map<G4String, G4AttDef>* definitions);

#endif
