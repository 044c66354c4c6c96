// G4Field: base of every field the tracking can meet. A field returns its components at a point
// of space-time (x, y, z, t in internal units): the three magnetic components first, then any
// electric ones. Whether it can change a particle's energy decides how it is integrated.
#ifndef G4Field_hh
#define G4Field_hh

#include "globals.hh"

class G4Field {
 public:
  explicit G4Field(G4bool gravityOn = false) : fGravityActive(gravityOn) {}
  G4Field(const G4Field&) = default;
  G4Field& operator=(const G4Field&) = default;
  virtual ~G4Field() = default;

  // point = (x, y, z, t); fieldArr receives up to MAX_NUMBER_OF_COMPONENTS values.
  virtual void GetFieldValue(const G4double Point[4], G4double* fieldArr) const = 0;
  virtual G4bool DoesFieldChangeEnergy() const = 0;

  G4bool IsGravityActive() const { return fGravityActive; }
  void SetGravityActive(G4bool OnOffFlag) { fGravityActive = OnOffFlag; }

  // Fields shared between threads must override this; the default refuses (fatal).
  virtual G4Field* Clone() const;

  static constexpr G4int MAX_NUMBER_OF_COMPONENTS = 24;

 protected:
  G4bool fGravityActive = false;
};

#endif
