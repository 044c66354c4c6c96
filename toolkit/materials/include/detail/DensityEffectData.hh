// Sternheimer density-effect parameters of a few common materials, as fitted by Sternheimer,
// Berger and Seltzer, Atomic Data and Nuclear Data Tables 30 (1984) 261, and reproduced in the
// PDG "Atomic and nuclear properties of materials" tables. Each row satisfies
// Cbar = 1 + 2 ln(I / plasma energy) and delta(X0) = delta0, which the tests check.

#ifndef detail_DensityEffectData_hh
#define detail_DensityEffectData_hh

#include <string_view>

namespace detail {

struct DensityEffectRecord {
  const char* material;
  double meanExcitation;  // eV, the I the fit belongs to
  double cbar;            // -C
  double x0;
  double x1;
  double a;
  double m;
  double delta0;
};

// Returns the row for a NIST material name, or nullptr.
const DensityEffectRecord* FindDensityEffectRecord(std::string_view material);

}  // namespace detail

#endif
