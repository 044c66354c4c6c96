/*
 * Holds fitted density-effect parameters for twelve named materials and finds a row by exact name.
 * G4IonisParamMat uses a row only when its own mean excitation energy matches the row's I.
 */
#include "detail/DensityEffectData.hh"

#include <array>

namespace detail {

namespace {
constexpr std::array<DensityEffectRecord, 12> kSternheimer1984 = {{
    {"G4_WATER", 75.0, 3.5017, 0.2400, 2.8004, 0.09116, 3.4773, 0.00},
    {"G4_AIR", 85.7, 10.5961, 1.7418, 4.2759, 0.10914, 3.3994, 0.00},
    {"G4_Al", 166.0, 4.2395, 0.1708, 3.0127, 0.08024, 3.6345, 0.12},
    {"G4_Si", 173.0, 4.4355, 0.2015, 2.8716, 0.14921, 3.2546, 0.14},
    {"G4_Fe", 286.0, 4.2911, -0.0012, 3.1531, 0.14680, 2.9632, 0.12},
    {"G4_Cu", 322.0, 4.4190, -0.0254, 3.2792, 0.14339, 2.9044, 0.08},
    {"G4_Pb", 823.0, 6.2018, 0.3776, 3.8073, 0.09359, 3.1608, 0.14},
    {"G4_POLYSTYRENE", 68.7, 3.2999, 0.1647, 2.5031, 0.16454, 3.2224, 0.00},
    {"G4_PLASTIC_SC_VINYLTOLUENE", 64.7, 3.1997, 0.1464, 2.4855, 0.16101, 3.2393, 0.00},
    {"G4_MYLAR", 78.7, 3.3262, 0.1562, 2.6507, 0.12679, 3.3076, 0.00},
    {"G4_SODIUM_IODIDE", 452.0, 6.0572, 0.1203, 3.5920, 0.12516, 3.0398, 0.00},
    {"G4_CESIUM_IODIDE", 553.1, 6.2807, 0.0395, 3.3353, 0.25381, 2.6657, 0.00},
}};
}  // namespace

const DensityEffectRecord* FindDensityEffectRecord(std::string_view material) {
  for (const auto& row : kSternheimer1984) {
    // This is a linear scan with an exact, case-sensitive match. An unknown name yields nullptr,
    // and the caller then falls back to the Sternheimer-Peierls parametrisation.
    if (material == row.material) return &row;
  }
  return nullptr;
}

}  // namespace detail
