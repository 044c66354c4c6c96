// Materials: the one source of the materials the geometry uses. Its construction registers all of
// them in the toolkit's material table: the standard ones from the NIST database (G4_Galactic,
// G4_AIR, G4_SODIUM_IODIDE, G4_CESIUM_IODIDE, G4_Al, G4_MYLAR, G4_Si, G4_Zr) and our own
// Scintillator, G10, Rohacell, Iron, Isobutane, CF4, WCGas, Ceramic and Vac, whose compositions,
// densities and sources are given where they are defined.

#ifndef Materials_hh
#define Materials_hh

#include "G4String.hh"

class G4Material;

class Materials {
 public:
  static Materials* GetInstance();

  // The material of that name in the toolkit's material table, or null when there is none.
  G4Material* GetMaterial(const G4String& name) const;

  Materials(const Materials&) = delete;
  Materials& operator=(const Materials&) = delete;

 private:
  Materials();
  static void BuildStandardMaterials();
  static void BuildPlastics();
  static void BuildGases();
  static void BuildMetalsAndCeramics();
};

#endif
