// G4AttValue: the value of one attribute of one object, as text, named after its G4AttDef;
// the show label is an optional short label for displays. Objects hand out vectors of these
// from CreateAttValues(), and the caller owns the vector.
#ifndef G4AttValue_hh
#define G4AttValue_hh

#include "globals.hh"

class G4AttValue {
 public:
  G4AttValue(const G4String& name, const G4String& value, const G4String& showLabel)
      : m_name(name), m_value(value), m_showLabel(showLabel) {}
  G4AttValue() = default;

  const G4String& GetName() const { return m_name; }
  const G4String& GetValue() const { return m_value; }
  const G4String& GetShowLabel() const { return m_showLabel; }

  void SetName(const G4String& name) { m_name = name; }
  void SetValue(const G4String& val) { m_value = val; }
  void SetShowLabel(const G4String& lab) { m_showLabel = lab; }

 private:
  G4String m_name;
  G4String m_value;
  G4String m_showLabel;
};

#endif
