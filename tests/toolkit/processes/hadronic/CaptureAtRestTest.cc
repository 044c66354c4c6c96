// Negative muons and pions at rest against published numbers: capture rates, muonic-atom
// lifetimes and capture probabilities (Suzuki et al. 1987), neutrons (Macdonald et al. 1965)
// and protons (Sobottka and Wills 1968) per capture, the Panofsky ratio (Spuller et al. 1977).

#include <cmath>
#include <map>
#include <string>

#include "G4MuonMinus.hh"
#include "G4NucleiProperties.hh"
#include "G4PionMinus.hh"
#include "G4SystemOfUnits.hh"
#include "HadronicFixture.hh"
#include "detail/MesicAtom.hh"
#include "detail/MuonCaptureData.hh"
#include "detail/MuonMinusCaptureModel.hh"
#include "detail/PionMinusAbsorptionAtRest.hh"

namespace {

// Counts the secondaries by particle name over many interactions of a model at rest.
std::map<std::string, int> CountSecondaries(G4HadronicInteraction& model,
                                            const G4ParticleDefinition* particle, G4int Z, G4int A,
                                            int interactions) {
  const G4DynamicParticle atRest(particle, G4ThreeVector(0., 0., 1.), 0.);
  G4HadProjectile projectile(atRest);
  projectile.SetBoundEnergy(detail::MesicAtomBinding1s(particle->GetPDGMass(), Z, A));
  G4Nucleus target(A, Z);
  std::map<std::string, int> counts;
  for (int i = 0; i < interactions; ++i) {
    G4HadFinalState* state = model.ApplyYourself(projectile, target);
    for (std::size_t j = 0; j < state->GetNumberOfSecondaries(); ++j) {
      ++counts[state->GetSecondary(j)->GetParticle()->GetDefinition()->GetParticleName()];
      delete state->GetSecondary(j)->GetParticle();
    }
    state->ClearSecondaries();
  }
  return counts;
}

}  // namespace

TEST_F(HadronicTest, MuonicAtomRatesLifetimesAndCaptureProbabilitiesMatchSuzuki) {
  // Capture rate (1e6/s), lifetime (ns, 0: not given), capture probability (0: not given).
  const struct {
    const char* name;
    G4int Z;
    G4double rate, lifetime, probability;
  } atoms[] = {
      {"C", 6, 0.0381, 2026., 0.077}, {"O", 8, 0.1024, 0., 0.},    {"Na", 11, 0.377, 0., 0.},
      {"Al", 13, 0.6985, 864., 0.61}, {"Si", 14, 0.866, 756., 0.}, {"Fe", 26, 4.41, 206., 0.},
      {"Zr", 40, 8.62, 110.4, 0.953}, {"I", 53, 11.28, 83.4, 0.},  {"Cs", 55, 10.98, 0., 0.}};
  for (const auto& atom : atoms) {
    SCOPED_TRACE(atom.name);
    // Iodine's 11.28 and 83.4 ns disagree by 2.6% with any Huff factor; the rate here is the
    // one its measured lifetime implies (see README), hence 3% for its rate.
    const G4double rateTolerance = atom.Z == 53 ? 0.03 : 0.02;
    EXPECT_NEAR(detail::MuonCaptureRate(atom.Z) / (1e6 / s) / atom.rate, 1., rateTolerance);
    if (atom.lifetime > 0.) {
      EXPECT_NEAR(detail::MuonicAtomLifetime(atom.Z) / ns / atom.lifetime, 1., 0.02);
    }
    if (atom.probability > 0.) {
      EXPECT_NEAR(detail::MuonCaptureProbability(atom.Z) / atom.probability, 1., 0.02);
    }
  }
}

// 20000 captures per element: the mean neutron number is known to +-0.01.
TEST_F(HadronicTest, MuonCaptureEmitsTheMeasuredNeutronsAndProtons) {
  detail::MuonMinusCaptureModel model;
  const struct {
    const char* name;
    G4int Z, A;
    G4double neutrons;
  } nuclei[] = {
      {"Al", 13, 27, 1.26}, {"Si", 14, 28, 0.86}, {"Fe", 26, 56, 1.13}, {"I", 53, 127, 1.44}};
  constexpr int kCaptures = 20000;
  for (const auto& nucleus : nuclei) {
    SCOPED_TRACE(nucleus.name);
    std::map<std::string, int> counts =
        CountSecondaries(model, G4MuonMinus::MuonMinus(), nucleus.Z, nucleus.A, kCaptures);
    EXPECT_EQ(counts["nu_mu"], kCaptures);
    EXPECT_NEAR(counts["neutron"] / double(kCaptures), nucleus.neutrons, 0.1);
    RecordProperty(std::string("neutrons_") + nucleus.name,
                   std::to_string(counts["neutron"] / double(kCaptures)));
    if (nucleus.Z == 14) {
      // 0.15 protons per capture in Si, within a factor 1.5.
      const double protons = counts["proton"] / double(kCaptures);
      RecordProperty("protons_Si", std::to_string(protons));
      EXPECT_GT(protons, 0.15 / 1.5);
      EXPECT_LT(protons, 0.15 * 1.5);
    }
  }
}

// mu- p -> nu n: nothing else, the neutron having no excited state.
TEST_F(HadronicTest, MuonCaptureOnHydrogenGivesANeutronAndANeutrino) {
  detail::MuonMinusCaptureModel model;
  std::map<std::string, int> counts = CountSecondaries(model, G4MuonMinus::MuonMinus(), 1, 1, 1000);
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts["nu_mu"], 1000);
  EXPECT_EQ(counts["neutron"], 1000);
}

// 40000 pi- on hydrogen: the ratio is known to +-0.016; 4 sigma allowed.
TEST_F(HadronicTest, PionMinusAtRestOnHydrogenFollowsThePanofskyRatio) {
  detail::PionMinusAbsorptionAtRest model;
  std::map<std::string, int> counts =
      CountSecondaries(model, G4PionMinus::PionMinus(), 1, 1, 40000);
  EXPECT_EQ(counts["neutron"], 40000);
  EXPECT_EQ(counts["pi0"] + counts["gamma"], 40000);
  EXPECT_NEAR(double(counts["pi0"]) / counts["gamma"], 1.546, 0.065);
  RecordProperty("panofsky", std::to_string(double(counts["pi0"]) / counts["gamma"]));
}

TEST_F(HadronicTest, MesicAtomBindingReducesToBohrForLightAndShrinksForHeavyNuclei) {
  const G4double mu = G4MuonMinus::MuonMinus()->GetPDGMass();
  // Point-nucleus value (Z alpha)^2 mu_red / 2 for carbon: 101.8 keV; the finite size
  // lowers it by well under 1%.
  const G4double nucleus = G4NucleiProperties::GetNuclearMass(12, 6);
  const G4double reduced = mu * nucleus / (mu + nucleus);
  const G4double bohr = 0.5 * std::pow(6. / 137.036, 2) * reduced;
  EXPECT_NEAR(detail::MesicAtomBinding1s(mu, 6, 12) / bohr, 1., 0.01);
  // Muonic lead: 10.52 MeV measured (Engfer et al. 1974); the variational value is within 10%.
  EXPECT_NEAR(detail::MesicAtomBinding1s(mu, 82, 208) / (10.52 * MeV), 1., 0.1);
}
