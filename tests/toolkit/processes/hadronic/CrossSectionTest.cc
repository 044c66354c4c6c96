// The bundled cross sections against published values (sources in each data set's header):
// pi+ carbon (Ashery 1981, Wilkin 1973, the two evaluations at 20 MeV), the interaction in
// flight of a stopping 75 MeV/c pi+ in polystyrene, the giant dipole resonance (Dietrich and
// Berman 1988), thermal capture and n-p elastic scattering on hydrogen.

#include <cmath>
#include <string>

#include "G4Gamma.hh"
#include "G4Neutron.hh"
#include "G4PhysicalConstants.hh"
#include "G4PionPlus.hh"
#include "G4SystemOfUnits.hh"
#include "HadronicFixture.hh"
#include "detail/GammaNuclearCrossSection.hh"
#include "detail/NeutronCaptureCrossSection.hh"
#include "detail/NucleonElasticCrossSection.hh"
#include "detail/PionNucleusCrossSection.hh"

namespace {

using detail::PionNucleusCrossSection;

G4double PionCarbon(PionNucleusCrossSection::Kind kind, G4double T) {
  PionNucleusCrossSection data(kind);
  const G4DynamicParticle pion(G4PionPlus::PionPlus(), G4ThreeVector(0., 0., 1.), T);
  return data.GetElementCrossSection(&pion, 6);
}

}  // namespace

TEST_F(HadronicTest, PionCarbonCrossSectionsPassThroughTheMeasurements) {
  using Kind = PionNucleusCrossSection::Kind;
  const G4double reaction85 = PionCarbon(Kind::kInelastic, 85. * MeV);
  EXPECT_NEAR(reaction85 / millibarn, 287., 22.);  // Ashery 1981
  const G4double absorption85 = PionNucleusCrossSection::AbsorptionFraction(85. * MeV) * reaction85;
  EXPECT_NEAR(absorption85 / millibarn, 109., 20.);
  EXPECT_NEAR(PionNucleusCrossSection::ChargeExchangeFraction() * reaction85 / millibarn, 35., 12.);
  for (const G4double T : {42., 46., 50.}) {
    const G4double reaction = PionCarbon(Kind::kInelastic, T * MeV) / millibarn;
    EXPECT_GE(reaction, 125.) << T << " MeV";
    EXPECT_LE(reaction, 160.) << T << " MeV";
  }
  // Between the INCL (42 mb) and Barashenkov (94 mb) evaluations at 20 MeV.
  const G4double reaction20 = PionCarbon(Kind::kInelastic, 20. * MeV) / millibarn;
  EXPECT_GT(reaction20, 42.);
  EXPECT_LT(reaction20, 94.);
  // Total 438 +- 7 mb at 78 MeV (Wilkin 1973).
  const G4double total78 =
      PionCarbon(Kind::kInelastic, 78. * MeV) + PionCarbon(Kind::kElastic, 78. * MeV);
  EXPECT_NEAR(total78 / millibarn, 438., 7.);
}

// Probability that a 75 MeV/c pi+ stopping in polystyrene interacts in flight:
// 1 - exp(-integral n sigma dT / (dE/dx)), with the Bethe stopping power of polystyrene
// (I = 68.7 eV, Z/A = 0.5377, 1.06 g/cm3; PDG) and the reaction cross section on carbon
// (pi+ p has no reaction below 170 MeV). Expected 0.2-0.8% from the measured cross sections.
TEST_F(HadronicTest, StoppingPionInteractsInFlightInPolystyreneAtTheExpectedRate) {
  const G4double mass = G4PionPlus::PionPlus()->GetPDGMass();
  const G4double density = 1.06 * g / cm3;
  const G4double carbonPerVolume = density * Avogadro * 8. / (104.15 * g / mole);
  const G4double electronsPerVolume = density * Avogadro * 0.53768 / (g / mole);
  const G4double excitation = 68.7 * eV;
  auto stoppingPower = [&](G4double T) {
    const G4double gamma = 1. + T / mass;
    const G4double beta2 = 1. - 1. / (gamma * gamma);
    const G4double arg = 2. * electron_mass_c2 * beta2 * gamma * gamma / excitation;
    return twopi_mc2_rcl2 * electronsPerVolume / beta2 * (std::log(arg) - beta2);
  };
  const G4double start = std::sqrt(75. * 75. + mass * mass / (MeV * MeV)) * MeV - mass;
  PionNucleusCrossSection data(PionNucleusCrossSection::Kind::kInelastic);
  G4double opacity = 0.;
  const G4double step = 0.01 * MeV;
  for (G4double T = 0.5 * step; T < start; T += step) {
    const G4DynamicParticle pion(G4PionPlus::PionPlus(), G4ThreeVector(0., 0., 1.), T);
    opacity += carbonPerVolume * data.GetElementCrossSection(&pion, 6) * step / stoppingPower(T);
  }
  const G4double probability = 1. - std::exp(-opacity);
  EXPECT_GT(probability, 0.001);
  EXPECT_LT(probability, 0.01);
  RecordProperty("probability", std::to_string(probability));
}

TEST_F(HadronicTest, GiantDipoleResonancePeaksAndIntegralsMatchDietrichBerman) {
  struct Resonance {
    const char* name;
    G4int Z;
    G4int A;
    G4double lowPeak, highPeak;  // MeV, the peak lies between (one value for one component)
    G4double integral;           // pi/2 sum sigma_0 Gamma, mb MeV
  };
  const Resonance cases[] = {{"127I", 53, 127, 14.7, 15.9, 0.5 * pi * (111. * 3.3 + 156. * 6.4)},
                             {"133Cs", 55, 133, 15.3, 15.3, 0.5 * pi * 317. * 5.3},
                             {"90Zr", 40, 90, 16.7, 16.7, 0.5 * pi * 211. * 4.2}};
  for (const Resonance& r : cases) {
    SCOPED_TRACE(r.name);
    G4double integral = 0.;
    G4double peak = 0.;
    G4double highest = 0.;
    const G4double step = 0.01;
    for (G4double E = 0.5 * step; E < 60.; E += step) {
      const G4double sigma = detail::GammaNuclearCrossSection::GiantDipole(r.Z, r.A, E * MeV);
      integral += sigma / millibarn * step;
      if (sigma > highest) {
        highest = sigma;
        peak = E;
      }
    }
    EXPECT_NEAR(integral / r.integral, 1., 0.2);
    RecordProperty(std::string(r.name) + "_integral_ratio", std::to_string(integral / r.integral));
    RecordProperty(std::string(r.name) + "_peak", std::to_string(peak));
    EXPECT_GE(peak, r.lowPeak - 0.3);
    EXPECT_LE(peak, r.highPeak + 0.3);
  }
}

TEST_F(HadronicTest, NeutronCrossSectionsOnHydrogenMatchTheEvaluations) {
  detail::NeutronCaptureCrossSection capture;
  const G4DynamicParticle thermal(G4Neutron::Neutron(), G4ThreeVector(0., 0., 1.), 0.0253 * eV);
  EXPECT_NEAR(capture.GetElementCrossSection(&thermal, 1) / barn, 0.3326, 1e-4);
  // 1/v: ten times the energy, sqrt(10) less.
  const G4DynamicParticle faster(G4Neutron::Neutron(), G4ThreeVector(0., 0., 1.), 0.253 * eV);
  EXPECT_NEAR(capture.GetElementCrossSection(&faster, 1) / barn, 0.3326 / std::sqrt(10.), 1e-4);

  detail::NucleonElasticCrossSection elastic;
  const struct {
    G4double energy;
    G4double barns;
  } npElastic[] = {{1. * MeV, 4.26}, {14.1 * MeV, 0.69}};
  for (const auto& point : npElastic) {
    const G4DynamicParticle neutron(G4Neutron::Neutron(), G4ThreeVector(0., 0., 1.), point.energy);
    EXPECT_NEAR(elastic.GetElementCrossSection(&neutron, 1) / barn, point.barns, 0.1 * point.barns)
        << point.energy / MeV << " MeV";
  }
}
