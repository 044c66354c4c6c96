/*
 * Emits a knock-on electron of a given kinetic energy, with its polar angle fixed by two-body
 * kinematics against a free electron at rest and a uniform azimuth. The projectile's proposed
 * kinetic energy and direction are then set from energy and momentum conservation.
 */
#include "detail/DeltaRay.hh"

#include <cmath>

#include "G4DynamicParticle.hh"
#include "G4Electron.hh"
#include "G4ParticleChangeForLoss.hh"
#include "G4PhysicalConstants.hh"
#include "Randomize.hh"

namespace detail {

void ProduceDeltaRay(std::vector<G4DynamicParticle*>* secondaries, G4ParticleChangeForLoss* change,
                     const G4DynamicParticle* projectile, G4double deltaKinEnergy) {
  const G4double deltaMomentum =
      std::sqrt(deltaKinEnergy * (deltaKinEnergy + 2. * electron_mass_c2));
  const G4double totalMomentum = projectile->GetTotalMomentum();
  // The clamp at 1 keeps rounding from pushing cos above 1, which would make sint the square root
  // of a negative number.
  const G4double cost =
      std::min(1., deltaKinEnergy * (projectile->GetTotalEnergy() + electron_mass_c2) /
                       (deltaMomentum * totalMomentum));
  const G4double sint = std::sqrt((1. - cost) * (1. + cost));
  const G4double phi = twopi * G4UniformRand();
  G4ThreeVector deltaDirection(sint * std::cos(phi), sint * std::sin(phi), cost);
  const G4ThreeVector& direction = projectile->GetMomentumDirection();
  // Builds the direction about the z axis first, then rotates it into the frame of the
  // projectile's direction.
  deltaDirection.rotateUz(direction);
  secondaries->push_back(
      new G4DynamicParticle(G4Electron::Electron(), deltaDirection, deltaKinEnergy));

  // The projectile's momentum after emission is its initial momentum minus the delta ray's
  // momentum.
  const G4ThreeVector momentum = totalMomentum * direction - deltaMomentum * deltaDirection;
  change->SetProposedKineticEnergy(projectile->GetKineticEnergy() - deltaKinEnergy);
  change->SetProposedMomentumDirection(momentum.unit());
}

}  // namespace detail
