// Mass attenuation coefficients of NaI and Al from the photon models' cross sections per atom
// (photoelectric, Compton, pair production, and Rayleigh where the reference includes coherent
// scattering) with the NIST compositions of G4NistManager, against NIST XCOM: NaI 0.0888 cm2/g
// at 0.511 MeV without coherent scattering, 0.0372 at 10 MeV, 0.0550 at 50 MeV, Al 0.0615 at
// 1 MeV, each within 2%; and pair production overtakes Compton scattering in NaI at
// 6.8 +- 0.5 MeV.
#include <gtest/gtest.h>

#include "G4Material.hh"
#include "G4NistManager.hh"
#include "G4SystemOfUnits.hh"
#include "detail/ComptonCrossSection.hh"
#include "detail/PairProductionCrossSection.hh"
#include "detail/PhotoElectricShells.hh"
#include "detail/RayleighFormFactor.hh"

namespace {

struct Attenuation {
  G4double photoelectric = 0.;
  G4double compton = 0.;
  G4double pair = 0.;
  G4double rayleigh = 0.;
  G4double Total(bool withCoherent) const {
    return photoelectric + compton + pair + (withCoherent ? rayleigh : 0.);
  }
};

// Per unit mass thickness (cm2/g).
Attenuation MassAttenuation(const char* materialName, G4double energy) {
  const G4Material* material = G4NistManager::Instance()->FindOrBuildMaterial(materialName);
  Attenuation mu;
  for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
    const G4int z = material->GetElement(static_cast<G4int>(i))->GetZasInt();
    const G4double atoms = material->GetVecNbOfAtomsPerVolume()[i];
    mu.photoelectric += atoms * detail::PhotoElectricCrossSectionPerAtom(z, energy);
    mu.compton += atoms * detail::ComptonCrossSectionPerAtom(
                              detail::BuildComptonScatteringFunction(z), energy);
    mu.pair += atoms * detail::PairProductionCrossSectionPerAtom(
                           detail::BuildBetheHeitlerElement(z, 100. * GeV), energy)
                           .Total();
    mu.rayleigh += atoms * detail::RayleighCrossSectionPerAtom(z, energy);
  }
  const G4double perMass = 1. / material->GetDensity();
  mu.photoelectric *= perMass;
  mu.compton *= perMass;
  mu.pair *= perMass;
  mu.rayleigh *= perMass;
  return mu;
}

struct Reference {
  const char* material;
  G4double energy;
  G4double massAttenuation;  // cm2/g, XCOM
  bool withCoherent;
};

}  // namespace

TEST(PhotonAttenuation, MatchesXcomForNaIAndAluminium) {
  for (const Reference& ref : {Reference{"G4_SODIUM_IODIDE", 0.511 * MeV, 0.0888, false},
                               Reference{"G4_SODIUM_IODIDE", 10. * MeV, 0.0372, true},
                               Reference{"G4_SODIUM_IODIDE", 50. * MeV, 0.0550, true},
                               Reference{"G4_Al", 1. * MeV, 0.0615, true}}) {
    const G4double mu =
        MassAttenuation(ref.material, ref.energy).Total(ref.withCoherent) / (cm2 / g);
    EXPECT_NEAR(mu / ref.massAttenuation, 1., 0.02)
        << ref.material << " at " << ref.energy / MeV << " MeV: " << mu << " cm2/g";
  }
}

TEST(PhotonAttenuation, PairOvertakesComptonInNaIAt6point8MeV) {
  G4double low = 3. * MeV;
  G4double high = 20. * MeV;
  for (int i = 0; i < 40; ++i) {
    const G4double mid = std::sqrt(low * high);
    const Attenuation mu = MassAttenuation("G4_SODIUM_IODIDE", mid);
    (mu.pair > mu.compton ? high : low) = mid;
  }
  EXPECT_NEAR(low / MeV, 6.8, 0.5);
}
