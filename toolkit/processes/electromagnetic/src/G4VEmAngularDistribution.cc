/*
 * Samples both pair directions by calling SampleDirection once per lepton with its kinetic energy
 * plus electron rest energy, writing into the caller's vectors.
 */
#include "G4VEmAngularDistribution.hh"

#include "G4PhysicalConstants.hh"

G4ThreeVector& G4VEmAngularDistribution::SamplePairDirections(
    const G4DynamicParticle* dp, G4double elecKinEnergy, G4double posiKinEnergy,
    G4ThreeVector& dirElectron, G4ThreeVector& dirPositron, G4int Z, const G4Material* mat) {
  dirElectron = SampleDirection(dp, elecKinEnergy + electron_mass_c2, Z, mat);
  dirPositron = SampleDirection(dp, posiKinEnergy + electron_mass_c2, Z, mat);
  return fLocalDirection;
}
