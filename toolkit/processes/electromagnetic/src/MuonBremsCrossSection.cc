/*
 * Muon bremsstrahlung spectrum and its integrals for one material. The constructor stores each
 * element's screening and nuclear-size data from MakeMuonBremsElement, with its atom density, in
 * parallel vectors. SpectrumPerAtom sums a nuclear term and an atomic-electron term, and
 * SpectrumPerVolume weights it by density. The two integrals give the cross section above a photon
 * cut and the continuous loss below it.
 */
#include "detail/MuonBremsCrossSection.hh"

#include <cmath>

#include "G4Material.hh"
#include "G4PhysicalConstants.hh"
#include "G4SystemOfUnits.hh"
#include "detail/EmQuadrature.hh"

namespace detail {

namespace {
const G4double kSqrtE = std::sqrt(std::exp(1.));
}  // namespace

MuonBremsElement MakeMuonBremsElement(G4int Z, G4double massNumber) {
  MuonBremsElement element;
  element.Z = Z;
  element.Z13 = std::cbrt(static_cast<G4double>(Z));
  // The exponent 1 - 1/Z makes the factor exactly one for hydrogen; Z must be at least one.
  element.nuclearSize = std::pow(1.54 * std::pow(massNumber, 0.27), 1. - 1. / Z);
  // Hydrogen overrides the screening constants; other elements keep the values the struct starts
  // with.
  if (Z == 1) {
    element.B = 202.4;
    element.Bprime = 446.;
  }
  return element;
}

MuonBremsCrossSection::MuonBremsCrossSection(const G4Material& material, G4double mass)
    : fMass(mass) {
  for (std::size_t i = 0; i < material.GetNumberOfElements(); ++i) {
    const G4Element* element = material.GetElement(i);
    // Index i of both vectors refers to the same element.
    fElements.push_back(MakeMuonBremsElement(element->GetZasInt(), element->GetN()));
    fAtomDensities.push_back(material.GetVecNbOfAtomsPerVolume()[i]);
  }
}

G4double MuonBremsCrossSection::NuclearLimit(const MuonBremsElement& element,
                                             G4double totalEnergy) const {
  // Upper photon energy for this element, lower for heavier nuclei. Because 0.75 sqrt(e) is about
  // 1.24, it stays below the kinetic energy for any Z of one or more.
  return totalEnergy - 0.75 * kSqrtE * fMass * element.Z13;
}

G4double MuonBremsCrossSection::SpectrumPerAtom(const MuonBremsElement& element,
                                                G4double kineticEnergy, G4double eps) const {
  const G4double E = kineticEnergy + fMass;
  // The spectrum is zero outside (0, NuclearLimit); the negated test also returns zero for NaN.
  if (!(eps > 0. && eps < NuclearLimit(element, E))) return 0.;
  const G4double me = electron_mass_c2;
  const G4double v = eps / E;
  // Minimum momentum transfer, which grows as v approaches one.
  const G4double delta = fMass * fMass * v / (2. * E * (1. - v));
  const G4double screenN = element.B / element.Z13;
  const G4double Dn = element.nuclearSize;
  // Nuclear term, clamped at zero where the logarithm turns negative near the upper end.
  const G4double phiNucleus = std::max(std::log(screenN * (fMass + delta * (Dn * kSqrtE - 2.)) /
                                                (Dn * (me + delta * kSqrtE * screenN))),
                                       0.);
  // mu e -> mu e gamma: the photon takes at most (s - (m + me)^2)(E + me + p) / (2 s).
  const G4double s = fMass * fMass + me * me + 2. * me * E;
  const G4double p = std::sqrt(kineticEnergy * (kineticEnergy + 2. * fMass));
  // s is the squared centre-of-mass energy of the muon on an electron at rest.
  const G4double electronLimit = (s - sqr(fMass + me)) * (E + me + p) / (2. * s);
  G4double phiElectrons = 0.;
  // Above the limit for scattering on a free electron, only the nucleus contributes.
  if (eps < electronLimit) {
    const G4double screenE = element.Bprime / (element.Z13 * element.Z13);
    phiElectrons = std::max(
        std::log(screenE * fMass /
                 ((1. + delta * fMass / (me * me * kSqrtE)) * (me + delta * kSqrtE * screenE))),
        0.);
  }
  const G4double re = classic_electr_radius * me / fMass;
  // Electrons scale as Z and the nucleus as Z^2, hence phiElectrons / Z inside the Z^2 prefactor;
  // re is the classical radius scaled by me / m. The value has no 1/eps factor.
  // CrossSectionPerVolume passes it to IntegrateOverLog, while EnergyLossPerVolume passes it to
  // Integrate over eps.
  return 4. * fine_structure_const * element.Z * element.Z * re * re *
         (4. / 3. - 4. / 3. * v + v * v) * (phiNucleus + phiElectrons / element.Z);
}

G4double MuonBremsCrossSection::SpectrumPerVolume(G4double kineticEnergy, G4double eps) const {
  G4double sum = 0.;
  for (std::size_t i = 0; i < fElements.size(); ++i) {
    sum += fAtomDensities[i] * SpectrumPerAtom(fElements[i], kineticEnergy, eps);
  }
  return sum;
}

G4double MuonBremsCrossSection::MaxPhotonEnergy(G4double kineticEnergy) const {
  G4double limit = 0.;
  for (const MuonBremsElement& element : fElements) {
    // The largest limit, set by the lightest element; an empty material gives zero.
    limit = std::max(limit, NuclearLimit(element, kineticEnergy + fMass));
  }
  return limit;
}

G4double MuonBremsCrossSection::CrossSectionPerVolume(G4double kineticEnergy, G4double cut) const {
  // Photons from the cut up to the largest element limit; an element whose own limit is lower
  // contributes zero above it.
  return IntegrateOverLog([&](G4double eps) { return SpectrumPerVolume(kineticEnergy, eps); }, cut,
                          MaxPhotonEnergy(kineticEnergy), kTableTolerance);
}

G4double MuonBremsCrossSection::EnergyLossPerVolume(G4double kineticEnergy, G4double cut) const {
  // Photons below the cut, bounded by the largest limit.
  return Integrate([&](G4double eps) { return SpectrumPerVolume(kineticEnergy, eps); }, 0.,
                   std::min(cut, MaxPhotonEnergy(kineticEnergy)), kTableTolerance);
}

}  // namespace detail
