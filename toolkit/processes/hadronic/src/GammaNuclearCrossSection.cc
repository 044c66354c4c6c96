/*
 * Photo-nuclear cross section per element, made of a giant-dipole Lorentzian plus a quasi-deuteron
 * term, both zero at or below the nucleon separation threshold. Nuclei in the measured table use
 * their own one or two Lorentzians, and all others use a systematic one built from A and Z.
 * GammaNuclearModel also calls GiantDipole and QuasiDeuteron directly to split an event between
 * channels.
 */
#include "detail/GammaNuclearCrossSection.hh"

#include <cmath>
#include <ostream>

#include "G4DynamicParticle.hh"
#include "G4Neutron.hh"
#include "G4NucleiProperties.hh"
#include "G4PhysicalConstants.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"
#include "detail/NuclearSize.hh"

namespace detail {

namespace {

struct Lorentzian {
  G4double energy;  // MeV
  G4double peak;    // mb
  G4double width;   // MeV
};
struct MeasuredResonance {
  G4int Z;
  Lorentzian components[2];
};
// Dietrich and Berman 1988 (a zero peak marks a single component).
const MeasuredResonance kMeasured[] = {{53, {{14.7, 111., 3.3}, {15.9, 156., 6.4}}},
                                       {55, {{15.3, 317., 5.3}, {0., 0., 1.}}},
                                       {40, {{16.7, 211., 4.2}, {0., 0., 1.}}}};

// The value equals the peak when E equals the resonance energy and falls off on both sides.
// Example: peak 317, energy 15.3, width 5.3 at E = 20 gives x = 165.9 / 106 = 1.57 and about 92. A
// zero peak marks an empty component and returns before any division.
G4double LorentzianValue(const Lorentzian& l, G4double E) {
  if (l.peak <= 0.) return 0.;
  const G4double x = (E * E - l.energy * l.energy) / (E * l.width);
  return l.peak / (1. + x * x);
}

// Lowest energy at which the nucleus (Z, A) can lose a nucleon.
G4double Threshold(G4int Z, G4int A) {
  // Each separation energy is the daughter mass plus the emitted nucleon's mass minus the parent
  // mass; the smaller of the two channels opens first.
  const G4double mass = G4NucleiProperties::GetNuclearMass(A, Z);
  const G4double neutron =
      G4NucleiProperties::GetNuclearMass(A - 1, Z) + G4Neutron::Neutron()->GetPDGMass() - mass;
  const G4double proton =
      G4NucleiProperties::GetNuclearMass(A - 1, Z - 1) + G4Proton::Proton()->GetPDGMass() - mass;
  return std::min(neutron, proton);
}

}  // namespace

GammaNuclearCrossSection::GammaNuclearCrossSection() : G4VCrossSectionDataSet("GammaNuclearGDR") {}

G4bool GammaNuclearCrossSection::IsElementApplicable(const G4DynamicParticle*, G4int Z,
                                                     const G4Material*) {
  // Hydrogen is accepted, but GiantDipole and QuasiDeuteron both give zero below Z = 2.
  return Z >= 1;
}

G4double GammaNuclearCrossSection::GiantDipole(G4int Z, G4int A, G4double E) {
  if (Z < 2 || E <= Threshold(Z, A)) return 0.;
  const G4double e = E / MeV;
  for (const MeasuredResonance& measured : kMeasured) {
    if (measured.Z == Z) {
      return (LorentzianValue(measured.components[0], e) +
              LorentzianValue(measured.components[1], e)) *
             millibarn;
    }
  }
  const G4double a = A;
  const G4double width = 5.;
  const G4double integral = 1.2 * 60. * (A - Z) * Z / a;
  const Lorentzian systematic{31.2 / std::cbrt(a) + 20.6 / std::pow(a, 1. / 6.),
                              2. * integral / (pi * width), width};
  return LorentzianValue(systematic, e) * millibarn;
}

G4double GammaNuclearCrossSection::QuasiDeuteron(G4int Z, G4int A, G4double E) {
  const G4double e = E / MeV;
  if (Z < 2 || e <= 2.224 || E <= Threshold(Z, A)) return 0.;
  // The earlier return keeps e - 2.224 positive, so the fractional power is never taken of a
  // negative number.
  const G4double deuteron = 61.2 * std::pow(e - 2.224, 1.5) / (e * e * e);
  // exp(-60 / e) suppresses the term at low energy: it is about 0.05 at 20 MeV and 0.82 at 300
  // MeV.
  return 6.5 * (A - Z) * Z / static_cast<G4double>(A) * deuteron * std::exp(-60. / e) * millibarn;
}

G4double GammaNuclearCrossSection::GetElementCrossSection(const G4DynamicParticle* dp, G4int Z,
                                                          const G4Material* mat) {
  const G4int A = static_cast<G4int>(std::lround(ElementMassNumber(Z, mat)));
  // Energies above 300 MeV use the 300 MeV value, so the cross section stays flat there.
  const G4double E = std::min(dp->GetKineticEnergy(), 300. * MeV);
  return GiantDipole(Z, A, E) + QuasiDeuteron(Z, A, E);
}

void GammaNuclearCrossSection::CrossSectionDescription(std::ostream& out) const {
  out << GetName()
      << ": giant dipole resonance (Lorentzians) and quasi-deuteron "
         "photo-absorption.\n";
}

}  // namespace detail
