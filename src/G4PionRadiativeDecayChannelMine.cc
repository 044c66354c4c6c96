/*
 * Decays a charged pion into a charged lepton, a photon and a neutrino. DecayIt draws the Dalitz
 * variables y (lepton) and x (photon) by rejection against Rate, capped at rateBound. It turns
 * them into energies M y / 2 and M x / 2, gives the lepton an isotropic direction and sets the
 * photon at the angle to it that a massless neutrino demands. Rate's coefficients and beta come
 * from the class, and xl and xu are rewritten on each try.
 */
#include "G4PionRadiativeDecayChannelMine.hh"

#include <algorithm>
#include <cmath>

#include "G4DecayProducts.hh"
#include "G4DynamicParticle.hh"
#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"
#include "G4ThreeVector.hh"
#include "Randomize.hh"

namespace {
// About one try in 2e5 is accepted (the bound is set by the singular corners of the rate), so
// reaching 1e8 tries means that the sampling cannot succeed.
constexpr G4int kMaxTrials = 100000000;

G4ThreeVector DirectionOf(G4double cosTheta, G4double phi) {
  const G4double sinTheta = std::sqrt(std::max(0.0, (1.0 - cosTheta) * (1.0 + cosTheta)));
  return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}
}  // namespace

G4PionRadiativeDecayChannelMine::G4PionRadiativeDecayChannelMine(const G4String& theParentName,
                                                                 G4double theBR)
    : G4VDecayChannel("Radiative Pion Decay", 1) {
  if (theParentName == "pi+") {
    SetBR(theBR);
    SetParent("pi+");
    SetNumberOfDaughters(3);
    SetDaughter(0, "e+");
    SetDaughter(1, "gamma");
    SetDaughter(2, "nu_e");
  } else if (theParentName == "pi-") {
    SetBR(theBR);
    SetParent("pi-");
    SetNumberOfDaughters(3);
    SetDaughter(0, "e-");
    SetDaughter(1, "gamma");
    SetDaughter(2, "anti_nu_e");
  } else {
    G4cout << "G4RadiativePionDecayChannelMine:: constructor :";
    G4cout << " parent particle is not muon but ";
    G4cout << theParentName << G4endl;
  }
}

// Only the cib and cif2 terms divide by x and by z = x + y - 1, so the rate grows without bound as
// x or z goes to zero; DecayIt keeps z positive.
G4double G4PionRadiativeDecayChannelMine::Rate(G4double x, G4double y) const {
  const G4double z = x + y - 1.0;
  const G4double oneMinusX = 1.0 - x;
  const G4double oneMinusY = 1.0 - y;
  const G4double invX = 1.0 / x;
  const G4double invZ = 1.0 / z;
  return cib * oneMinusY * (oneMinusX * oneMinusX + 1.0) * invX * invX * invZ +
         csdp * oneMinusX * z * z + csdm * oneMinusX * oneMinusY * oneMinusY -
         cif1 * oneMinusX * oneMinusY * invX + cif2 * oneMinusY * (x * x * invZ + oneMinusX) * invX;
}

G4DecayProducts* G4PionRadiativeDecayChannelMine::DecayIt(G4double) {
  CheckAndFillParent();
  CheckAndFillDaughters();
  if (verboseLevel > 1) G4cout << "G4PionRadiativeDecayChannelMine::DecayIt ";
  if (G4MT_parent == nullptr || G4MT_daughters == nullptr) return nullptr;

  G4double x = 0.0;
  G4double y = 0.0;
  G4bool accepted = false;
  for (G4int trial = 0; trial < kMaxTrials && !accepted; ++trial) {
    // y is uniform over [2 beta, 1 + beta^2], a width of (1 - beta)^2, and for each y, x is
    // uniform between xl and xu. With beta = 0, y = 0.6 gives root 0.6, xl = 0.4 and xu = 1.
    y = 2.0 * beta + G4UniformRand() * (1.0 + beta * beta - 2.0 * beta);
    const G4double root = std::sqrt(std::max(0.0, y * y - 4.0 * beta * beta));
    xl = 1.0 - 0.5 * (y + root);
    xu = 1.0 - 0.5 * (y - root);
    x = xl + G4UniformRand() * (xu - xl);
    // A point with x + y at or below 1 would make Rate divide by a zero or negative z.
    if (x + y <= 1.0) continue;
    // x is proposed uniformly over a band of width xu - xl, which differs from one y to the
    // next; weighting the acceptance by that width gives the flat Dalitz measure dx dy.
    accepted = G4UniformRand() * rateBound < std::min(Rate(x, y), rateBound) * (xu - xl);
  }
  if (!accepted) {
    G4Exception("G4PionRadiativeDecayChannelMine::DecayIt()", "RadPiDecay001", JustWarning,
                "radiative pion decay sampling reached its trial cap; no products");
    return nullptr;
  }

  const G4double M = G4MT_parent_mass;
  const G4double electronMass = G4MT_daughters_mass[0];
  // Clamped at the lepton mass so that the momentum below never takes the root of a negative
  // number.
  const G4double electronEnergy = std::max(electronMass, M * y / 2.0);
  const G4double electronMomentum =
      std::sqrt((electronEnergy - electronMass) * (electronEnergy + electronMass));
  const G4double cosTheta = 2.0 * G4UniformRand() - 1.0;
  const G4ThreeVector electronDirection = DirectionOf(cosTheta, twopi * G4UniformRand());

  // The neutrino is massless: (p_pi - p_e - p_gamma)^2 = 0 fixes the photon's angle to the
  // charged lepton.
  const G4double cosThetaEG = std::clamp(
      ((x - 2.0) * y + 2.0 * (1.0 - x + beta * beta)) / (x * std::sqrt(y * y - 4.0 * beta * beta)),
      -1.0, 1.0);
  G4ThreeVector photonDirection = DirectionOf(cosThetaEG, twopi * G4UniformRand());
  // The photon direction is drawn about the z axis and then turned so that this axis becomes the
  // lepton direction, which makes cosThetaEG its angle to the lepton.
  photonDirection.rotateUz(electronDirection);

  auto* products = new G4DecayProducts(G4DynamicParticle(G4MT_parent, G4ThreeVector(), 0.0));
  products->PushProducts(
      new G4DynamicParticle(G4MT_daughters[0], electronMomentum * electronDirection));
  products->PushProducts(new G4DynamicParticle(G4MT_daughters[1], M * x / 2.0 * photonDirection));

  if (verboseLevel > 1) {
    G4cout << "G4PionRadiativeDecayChannelMine::DecayIt ";
    G4cout << "  create decay products in rest frame " << G4endl;
    products->DumpInfo();
  }
  return products;
}
