/*
 * Gives the nucleon-nucleus reaction cross section for each element as a geometric area pi (R +
 * lambdaBar)^2. A positive projectile has that area reduced by a Coulomb-barrier factor. Any other
 * projectile gets an exponential rise above a threshold that falls as A^(-1/3).
 */
#include "detail/NucleonInelasticCrossSection.hh"

#include <cmath>
#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4ParticleDefinition.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/NuclearSize.hh"

namespace detail {

NucleonInelasticCrossSection::NucleonInelasticCrossSection()
    : G4VCrossSectionDataSet("NucleonInelastic") {}

G4bool NucleonInelasticCrossSection::IsElementApplicable(const G4DynamicParticle*, G4int Z,
                                                         const G4Material*) {
  return Z >= 1;
}

G4double NucleonInelasticCrossSection::GetElementCrossSection(const G4DynamicParticle* dp, G4int Z,
                                                              const G4Material* mat) {
  // A lone proton as target gives no reaction here, although IsElementApplicable accepts Z = 1.
  if (Z == 1) return 0.;
  const G4double A = ElementMassNumber(Z, mat);
  // Energies above 300 MeV are evaluated at 300 MeV, so the cross section stays flat beyond it.
  const G4double T = std::min(dp->GetKineticEnergy(), 300. * MeV);
  const G4double R = NuclearRadius(A, 1.3 * fermi);
  const G4double lambdaBar = ReducedWavelength(dp, A);
  const G4double geometric = pi * (R + lambdaBar) * (R + lambdaBar);
  // This is the non-relativistic kinetic energy in the projectile-nucleus centre-of-mass frame:
  // for A = 12 and T = 13 MeV it is 12 MeV.
  const G4double energyCm = T * A / (A + 1.);
  if (dp->GetDefinition()->GetPDGCharge() > 0.) {
    const G4double barrier = Z * elm_coupling / (R + 1.2 * fermi);
    // The factor 1 - barrier/energyCm is zero at the barrier and tends to 1 far above it.
    return energyCm > barrier ? geometric * (1. - barrier / energyCm) : 0.;
  }
  // For A = 27 the threshold is 6/3 = 2 MeV. At T = 5 MeV the factor is 1 - e^-1, about 0.63.
  const G4double threshold = 6. * MeV / std::cbrt(A);
  return T > threshold ? geometric * (1. - std::exp(-(T - threshold) / (3. * MeV))) : 0.;
}

void NucleonInelasticCrossSection::CrossSectionDescription(std::ostream& out) const {
  out << GetName()
      << ": geometric nucleon-nucleus reaction cross section with the Coulomb "
         "barrier for protons and a threshold for neutrons.\n";
}

}  // namespace detail
