// G4DynamicParticle: relativistic kinematics from kinetic energy and dynamical mass, the
// four-momentum setters, polarisation, and ownership of pre-assigned decay products.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "AllParticles.hh"
#include "G4DecayProducts.hh"
#include "G4DynamicParticle.hh"
#include "G4MuonPlus.hh"
#include "G4ParticleTable.hh"
#include "G4Proton.hh"
#include "G4SystemOfUnits.hh"

namespace {

class DynamicParticleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { DefineAllParticles(); }
  // Looks up a definition by name in the global particle table.
  static const G4ParticleDefinition* Find(const char* name) {
    return G4ParticleTable::GetParticleTable()->FindParticle(name);
  }
};

TEST_F(DynamicParticleTest, KinematicsFollowFromKineticEnergyAndMass) {
  const struct {
    const char* name;
    G4double kinetic;
  } cases[] = {{"mu+", 4.1 * MeV},    {"pi+", 0.0},         {"e-", 52.3 * MeV},
               {"proton", 2.0 * GeV}, {"gamma", 1.0 * MeV}, {"geantino", 10.0 * MeV}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const G4ParticleDefinition* type = Find(c.name);
    const G4double m = type->GetPDGMass();
    // (1, -2, 2) has length 3, so the direction is (1/3, -2/3, 2/3).
    const G4ThreeVector direction = G4ThreeVector(1.0, -2.0, 2.0).unit();
    const G4DynamicParticle particle(type, direction, c.kinetic);
    // p follows from T (T + 2m): for mu+ at 4.1 MeV that is sqrt(4.1 x 215.42) = 29.72 MeV.
    const G4double p = std::sqrt(c.kinetic * (c.kinetic + 2 * m));
    EXPECT_EQ(particle.GetMass(), m);
    EXPECT_EQ(particle.GetCharge(), type->GetPDGCharge());
    EXPECT_EQ(particle.GetTotalEnergy(), c.kinetic + m);
    // The tolerances scale with p + m, so they stay finite for the massless and resting cases.
    EXPECT_NEAR(particle.GetTotalMomentum(), p, 1e-14 * (p + m));
    EXPECT_NEAR((particle.GetMomentum() - p * direction).mag(), 0.0, 1e-14 * (p + m));
    // The invariant mass taken from E^2 - p^2 loses digits when p is close to E, hence the looser
    // bound of 1e-6 of the total energy.
    EXPECT_NEAR(particle.Get4Momentum().m(), m, 1e-6 * (c.kinetic + m));
    // The value is -1 when no decay time was pre-assigned.
    EXPECT_EQ(particle.GetPreAssignedDecayProperTime(), -1.0);
    EXPECT_EQ(particle.GetDefinition(), type);
    EXPECT_EQ(particle.GetParticleDefinition(), type);
  }
}

TEST_F(DynamicParticleTest, SetMomentumKeepsMassAndIsExactAtSmallMomentum) {
  G4DynamicParticle proton(G4Proton::Definition(), G4ThreeVector(0, 0, 1), 0.0);
  const G4double m = proton.GetMass();
  // p = 1e-4 MeV on a 938.27 MeV proton gives T of about 5.33e-12 MeV.
  proton.SetMomentum(G4ThreeVector(0.0, 1.0e-4 * MeV, 0.0));
  // T = p^2 / 2m (1 - p^2 / 4m^2 ...); the naive sqrt(p^2 + m^2) - m would lose all digits.
  EXPECT_NEAR(proton.GetKineticEnergy(), 1e-8 / (2 * m), 1e-10 * 1e-8 / (2 * m));
  // The direction becomes the unit vector of the new momentum.
  EXPECT_EQ(proton.GetMomentumDirection(), G4ThreeVector(0, 1, 0));
  proton.SetMomentum(G4ThreeVector());
  EXPECT_EQ(proton.GetKineticEnergy(), 0.0);
  // A zero momentum sets T to 0 but leaves the previous direction in place.
  EXPECT_EQ(proton.GetMomentumDirection(), G4ThreeVector(0, 1, 0));
}

TEST_F(DynamicParticleTest, FourMomentumSetsMassOnlyBeyondTheAllowance) {
  const G4ParticleDefinition* muon = Find("mu+");
  const G4double m = muon->GetPDGMass();
  const G4ThreeVector p(3.0 * MeV, 0.0, 4.0 * MeV);

  // An on-shell four-vector, with E = sqrt(25 MeV^2 + m^2), keeps the PDG mass exactly.
  const G4DynamicParticle onShell(muon, G4LorentzVector(p, std::sqrt(p.mag2() + m * m)));
  EXPECT_EQ(onShell.GetMass(), m);
  EXPECT_NEAR(onShell.GetTotalMomentum(), 5.0 * MeV, 1e-12 * MeV);

  const G4double offShellMass = m + 5.0 * MeV;
  // Here E exceeds the on-shell value, so the particle takes on the mass that is 5 MeV heavier.
  const G4DynamicParticle offShell(muon, std::sqrt(p.mag2() + offShellMass * offShellMass), p);
  EXPECT_NEAR(offShell.GetMass(), offShellMass, 1e-9 * MeV);
  EXPECT_NEAR(offShell.GetTotalMomentum(), 5.0 * MeV, 1e-9 * MeV);

  // With T = 1 MeV and a given mass of 200 MeV, the total energy is their sum.
  const G4DynamicParticle withMass(muon, p.unit(), 1.0 * MeV, 200.0 * MeV);
  EXPECT_EQ(withMass.GetMass(), 200.0 * MeV);
  EXPECT_EQ(withMass.GetTotalEnergy(), 201.0 * MeV);
}

TEST_F(DynamicParticleTest, SetDefinitionResetsDynamicalProperties) {
  G4DynamicParticle particle(Find("mu-"), G4ThreeVector(0, 0, 1), 1.0 * MeV);
  // SetCharge takes units of eplus, as the next check shows.
  particle.SetMass(1.0);
  particle.SetCharge(+2);
  EXPECT_EQ(particle.GetCharge(), 2 * eplus);
  // Changing the definition resets mass, charge, magnetic moment and spin to the new type's values
  // but keeps the kinetic energy; the PDG code becomes that of e+, -11.
  particle.SetDefinition(Find("e+"));
  EXPECT_EQ(particle.GetMass(), Find("e+")->GetPDGMass());
  EXPECT_EQ(particle.GetCharge(), +1 * eplus);
  EXPECT_EQ(particle.GetMagneticMoment(), Find("e+")->GetPDGMagneticMoment());
  EXPECT_EQ(particle.GetSpin(), 0.5);
  EXPECT_EQ(particle.GetKineticEnergy(), 1.0 * MeV);
  EXPECT_EQ(particle.GetPDGcode(), -11);

  G4DynamicParticle geantino(Find("geantino"), G4ThreeVector(0, 0, 1), 1.0 * MeV);
  // The geantino's PDG code is 0 until one is set explicitly.
  EXPECT_EQ(geantino.GetPDGcode(), 0);
  geantino.SetPDGcode(9900014);
  EXPECT_EQ(geantino.GetPDGcode(), 9900014);
}

TEST_F(DynamicParticleTest, CopiesCarryPolarisationAndTheirOwnDecayProducts) {
  G4DynamicParticle muon(G4MuonPlus::Definition(), G4ThreeVector(0, 0, 1), 0.0);
  muon.SetPolarization(G4ThreeVector(0.0, 0.0, -1.0));
  muon.SetProperTime(12.0 * ns);
  muon.SetPreAssignedDecayProperTime(2.2 * microsecond);
  // The products are built with the muon as their parent and then handed to it.
  auto* products = new G4DecayProducts(muon);
  products->PushProducts(new G4DynamicParticle(Find("e+"), G4ThreeVector(1, 0, 0), 30 * MeV));
  muon.SetPreAssignedDecayProducts(products);

  // A copy gets its own products: the same entry count under a different pointer.
  const G4DynamicParticle copy(muon);
  EXPECT_EQ(copy.GetPolarization(), G4ThreeVector(0.0, 0.0, -1.0));
  EXPECT_EQ(copy.GetProperTime(), 12.0 * ns);
  EXPECT_EQ(copy.GetPreAssignedDecayProperTime(), 2.2 * microsecond);
  ASSERT_NE(copy.GetPreAssignedDecayProducts(), nullptr);
  EXPECT_NE(copy.GetPreAssignedDecayProducts(), products);
  EXPECT_EQ(copy.GetPreAssignedDecayProducts()->entries(), 1);

  // Moving hands over the original products pointer itself.
  G4DynamicParticle moved(std::move(muon));
  EXPECT_EQ(moved.GetPreAssignedDecayProducts(), products);
  // The moved-from particle must not keep (and later delete) the products.
  EXPECT_EQ(muon.GetPreAssignedDecayProducts(), nullptr);  // NOLINT(bugprone-use-after-move)

  G4DynamicParticle assigned;
  // Copy assignment also makes a separate copy of the products.
  assigned = copy;
  EXPECT_EQ(assigned.GetPreAssignedDecayProducts()->entries(), 1);
  EXPECT_NE(assigned.GetPreAssignedDecayProducts(), copy.GetPreAssignedDecayProducts());
}

TEST_F(DynamicParticleTest, HeapParticlesComeFromThePool) {
  auto* first = new G4DynamicParticle(Find("e-"), G4ThreeVector(0, 0, 1), 1.0 * MeV);
  // The allocator exists once the first heap particle has been made.
  ASSERT_NE(pDynamicParticleAllocator(), nullptr);
  const std::size_t allocated = pDynamicParticleAllocator()->GetAllocatedSize();
  delete first;
  auto* second = new G4DynamicParticle(Find("e-"), G4ThreeVector(0, 0, 1), 1.0 * MeV);
  EXPECT_EQ(second, first);  // freed storage is reused
  // Reusing the freed slot leaves the pool's allocated size unchanged.
  EXPECT_EQ(pDynamicParticleAllocator()->GetAllocatedSize(), allocated);
  delete second;
}

}  // namespace
