/*
 * Decays a parent at rest into up to MAX_N daughters, with momenta drawn by a phase-space sampler.
 * Daughter masses come either from fixed values given to SetDaughterMasses or from the table
 * definitions, with each broad daughter drawn around its pole within the room the others leave.
 * DecayIt resolves parent and daughters, picks masses and samples momenta before allocating
 * anything. A closed channel therefore only warns and returns nullptr.
 */
#include "G4PhaseSpaceDecayChannel.hh"

#include "G4DecayProducts.hh"
#include "G4DynamicParticle.hh"
#include "G4ParticleDefinition.hh"
#include "G4SystemOfUnits.hh"
#include "detail/PhaseSpaceSampler.hh"

G4PhaseSpaceDecayChannel::G4PhaseSpaceDecayChannel(G4int Verbose)
    : G4VDecayChannel("Phase Space", Verbose) {}

G4PhaseSpaceDecayChannel::G4PhaseSpaceDecayChannel(const G4String& theParentName, G4double theBR,
                                                   G4int theNumberOfDaughters,
                                                   const G4String& theDaughterName1,
                                                   const G4String& theDaughterName2,
                                                   const G4String& theDaughterName3,
                                                   const G4String& theDaughterName4,
                                                   const G4String& theDaughterName5)
    : G4VDecayChannel("Phase Space", theParentName, theBR, theNumberOfDaughters, theDaughterName1,
                      theDaughterName2, theDaughterName3, theDaughterName4, theDaughterName5) {}

G4double G4PhaseSpaceDecayChannel::Pmx(G4double e, G4double p1, G4double p2) {
  return detail::PhaseSpaceSampler::TwoBodyMomentum(e, p1, p2);
}

G4bool G4PhaseSpaceDecayChannel::SetDaughterMasses(G4double masses[]) {
  // Every mass is checked before any is stored, so a rejected call leaves earlier masses and the
  // flag unchanged. The negated test also rejects NaN.
  if (numberOfDaughters <= 0 || numberOfDaughters > MAX_N) return false;
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    if (!(masses[index] >= 0.0)) return false;
  }
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    givenDaughterMasses[index] = masses[index];
  }
  useGivenDaughterMass = true;
  return true;
}

G4bool G4PhaseSpaceDecayChannel::IsOKWithParentMass(G4double parentMass) {
  // Fixed masses allow no slack, unlike the base check, which lets each daughter drop rangeMass
  // widths below its pole.
  if (!useGivenDaughterMass) return G4VDecayChannel::IsOKWithParentMass(parentMass);
  G4double massSum = 0.0;
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    massSum += givenDaughterMasses[index];
  }
  return parentMass >= massSum;
}

G4bool G4PhaseSpaceDecayChannel::ChooseDaughterMasses(G4double parentMass, G4double* masses) const {
  G4double massSum = 0.0;
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    masses[index] = useGivenDaughterMass ? givenDaughterMasses[index] : G4MT_daughters_mass[index];
    massSum += masses[index];
  }
  if (useGivenDaughterMass) return parentMass >= massSum;
  // Each broad daughter in turn may rise above its pole only as far as the others leave room.
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    const G4double width = G4MT_daughters_width[index];
    if (width <= 0.0) continue;
    // Example: a parent of 1000 with poles 400 and 500, where the second has width 100. Room is
    // 100, so maxDev is 1 and the draw lies between 500 - 100*rangeMass and 600, keeping the sum
    // at most 1000. Each draw changes massSum, so later daughters see only the room that earlier
    // ones left.
    const G4double room = parentMass - massSum;
    massSum -= masses[index];
    masses[index] = DynamicalMass(G4MT_daughters_mass[index], width, room / width);
    massSum += masses[index];
  }
  // This check is still needed because the pole masses alone may exceed the parent; room is then
  // negative and no draw can close the gap.
  return parentMass >= massSum;
}

G4DecayProducts* G4PhaseSpaceDecayChannel::DecayIt(G4double parentMass) {
  CheckAndFillParent();
  CheckAndFillDaughters();
  if (G4MT_parent == nullptr || G4MT_daughters == nullptr) return nullptr;
  if (verboseLevel > 1) G4cout << "G4PhaseSpaceDecayChannel::DecayIt()" << G4endl;
  // A non-positive parentMass selects the nominal mass of the parent definition.
  const G4double mass = parentMass > 0.0 ? parentMass : G4MT_parent_mass;

  G4double masses[MAX_N];
  G4ThreeVector momenta[MAX_N];
  // The count is tested first, so the fixed-size local arrays are never written past MAX_N. A
  // failed sample also counts as closed.
  const G4bool open = numberOfDaughters <= MAX_N && ChooseDaughterMasses(mass, masses) &&
                      detail::PhaseSpaceSampler::Sample(mass, masses, numberOfDaughters, momenta);
  if (!open) {
    G4ExceptionDescription message;
    message << "cannot decay " << GetParentName() << " of mass " << mass / MeV << " MeV into "
            << numberOfDaughters << " daughters of channel \"" << kinematics_name
            << "\" (closed, or more than " << MAX_N << " daughters)";
    G4Exception("G4PhaseSpaceDecayChannel::DecayIt()", "PART501", JustWarning, message);
    return nullptr;
  }

  // The parent has zero momentum, so daughter momenta are in its rest frame. The caller owns the
  // returned products.
  G4DynamicParticle parent(G4MT_parent, G4ThreeVector(), 0.0, mass);
  auto* products = new G4DecayProducts(parent);
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    auto* daughter =
        new G4DynamicParticle(G4MT_daughters[index], G4ThreeVector(), 0.0, masses[index]);
    daughter->SetMomentum(momenta[index]);
    products->PushProducts(daughter);
  }
  if (verboseLevel > 1) {
    G4cout << "G4PhaseSpaceDecayChannel::DecayIt ";
    G4cout << "  create decay products in rest frame " << G4endl;
    products->DumpInfo();
  }
  return products;
}
