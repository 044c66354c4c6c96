/*
 * Holds the compound records that G4NistManager uses to build materials and to list their names.
 * The table is built once on first call and then shared.
 */
#include "detail/NistMaterialData.hh"

namespace detail {

// Each entry gives the name, the density in g/cm3, the mean excitation energy in eV, the state,
// and whether the amounts are atom counts, then {Z, amount} pairs, and optionally a temperature in
// K and a pressure in atm. The mass fractions of air and concrete each add up to exactly 1, which
// passes the per-thousand check in FinishComposition.
const std::vector<NistMaterialRecord>& NistCompoundMaterials() {
  // 1e-25 g/cm3 at 2.73 K and 3e-18 Pa (= 2.96e-23 atm), as in Geant4.
  static const std::vector<NistMaterialRecord> table = {
      {"G4_Galactic", 1.e-25, 21.8, kStateGas, true, {{1, 1}}, 2.73, 3.e-18 / 101325.},
      {"G4_AIR",
       1.20479e-3,
       85.7,
       kStateGas,
       false,
       {{6, 0.000124}, {7, 0.755268}, {8, 0.231781}, {18, 0.012827}}},
      {"G4_WATER", 1.0, 75.0, kStateLiquid, true, {{1, 2}, {8, 1}}},
      {"G4_SODIUM_IODIDE", 3.667, 452.0, kStateSolid, true, {{11, 1}, {53, 1}}},
      {"G4_CESIUM_IODIDE", 4.51, 553.1, kStateSolid, true, {{55, 1}, {53, 1}}},
      {"G4_MYLAR", 1.4, 78.7, kStateSolid, true, {{1, 8}, {6, 10}, {8, 4}}},
      {"G4_POLYSTYRENE", 1.06, 68.7, kStateSolid, true, {{6, 8}, {1, 8}}},
      {"G4_PLASTIC_SC_VINYLTOLUENE", 1.032, 64.7, kStateSolid, true, {{6, 9}, {1, 10}}},
      {"G4_POLYETHYLENE", 0.94, 57.4, kStateSolid, true, {{6, 2}, {1, 4}}},
      {"G4_PLEXIGLASS", 1.19, 74.0, kStateSolid, true, {{1, 8}, {6, 5}, {8, 2}}},
      {"G4_KAPTON", 1.42, 79.6, kStateSolid, true, {{1, 10}, {6, 22}, {7, 2}, {8, 5}}},
      {"G4_TEFLON", 2.2, 99.1, kStateSolid, true, {{6, 2}, {9, 4}}},
      {"G4_BGO", 7.13, 534.1, kStateSolid, true, {{83, 4}, {32, 3}, {8, 12}}},
      {"G4_SILICON_DIOXIDE", 2.32, 139.2, kStateSolid, true, {{14, 1}, {8, 2}}},
      {"G4_CONCRETE",
       2.3,
       135.2,
       kStateSolid,
       false,
       {{1, 0.01},
        {6, 0.001},
        {8, 0.529107},
        {11, 0.016},
        {12, 0.002},
        {13, 0.033872},
        {14, 0.337021},
        {19, 0.013},
        {20, 0.044},
        {26, 0.014}}},
      {"G4_CARBON_DIOXIDE", 1.84212e-3, 85.0, kStateGas, true, {{6, 1}, {8, 2}}},
      {"G4_METHANE", 6.67151e-4, 41.7, kStateGas, true, {{6, 1}, {1, 4}}},
      {"G4_BUTANE", 2.49343e-3, 48.3, kStateGas, true, {{6, 4}, {1, 10}}},
      // Not a NIST table entry: Geant4's 18/8 steel (atoms per formula unit), I from Bragg.
      {"G4_STAINLESS-STEEL", 8.00, 0., kStateSolid, true, {{26, 74}, {24, 18}, {28, 8}}},
      {"G4_lH2", 0.0708, 21.8, kStateLiquid, true, {{1, 1}}},
      {"G4_lN2", 0.807, 82.0, kStateLiquid, true, {{7, 1}}},
      {"G4_lAr", 1.396, 188.0, kStateLiquid, true, {{18, 1}}},
  };
  // The reference stays valid for the rest of the program, since the table is a function-local
  // static.
  return table;
}

}  // namespace detail
