/*
 * Fills the projectile from a particle or a track; the particle form zeroes material, time and
 * bound energy, which the track form then refills.
 */
#include "G4HadProjectile.hh"

#include "G4DynamicParticle.hh"
#include "G4Material.hh"
#include "G4Track.hh"

void G4HadProjectile::Initialise(const G4DynamicParticle& aP) {
  theDef = aP.GetDefinition();
  theMom = aP.Get4Momentum();
  theMat = nullptr;
  theTime = 0.0;
  // Zeroed here, so a caller must set the bound energy after Initialise.
  theBoundEnergy = 0.0;
}

void G4HadProjectile::Initialise(const G4Track& aT) {
  Initialise(*aT.GetDynamicParticle());
  theMat = aT.GetMaterial();
  theTime = aT.GetGlobalTime();
}
