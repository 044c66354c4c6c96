/*
 * Returns the one instance, built once on the first call.
 */
#include "detail/VolumeCouples.hh"

namespace detail {

VolumeCouples& VolumeCouples::Instance() {
  static VolumeCouples instance;
  return instance;
}

}  // namespace detail
