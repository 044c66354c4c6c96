// DeltaRay: the final state of an ionising collision on a free electron at rest: the delta ray
// of the given kinetic energy leaves at the angle energy and momentum conservation fix,
// cos(theta) = T_delta (E + m_e c^2) / (p_delta p), at a uniform azimuth; the projectile keeps
// the rest of the energy and momentum.
#ifndef detail_DeltaRay_hh
#define detail_DeltaRay_hh

#include <vector>

#include "globals.hh"

class G4DynamicParticle;
class G4ParticleChangeForLoss;

namespace detail {

// Appends the delta ray to secondaries and proposes the projectile's energy and direction.
void ProduceDeltaRay(std::vector<G4DynamicParticle*>* secondaries, G4ParticleChangeForLoss* change,
                     const G4DynamicParticle* projectile, G4double deltaKinEnergy);

}  // namespace detail

#endif
