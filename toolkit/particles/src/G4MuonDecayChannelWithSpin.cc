/*
 * Performs the same decay as G4MuonDecayChannel, but the sampler receives a cached
 * detail::MichelRadiativeCorrections built from the muon mass and the charged daughter's mass. The
 * cache is held by the channel and rebuilt only when the muon mass changes.
 */
#include "G4MuonDecayChannelWithSpin.hh"

#include "G4DecayProducts.hh"
#include "G4ParticleDefinition.hh"
#include "detail/MichelRadiativeCorrections.hh"
#include "detail/MuonDecaySampler.hh"

G4MuonDecayChannelWithSpin::G4MuonDecayChannelWithSpin(const G4String& theParentName,
                                                       G4double theBR)
    : G4MuonDecayChannel(theParentName, theBR) {}

G4MuonDecayChannelWithSpin::~G4MuonDecayChannelWithSpin() = default;

G4DecayProducts* G4MuonDecayChannelWithSpin::DecayIt(G4double parentMass) {
  CheckAndFillParent();
  CheckAndFillDaughters();
  if (G4MT_parent == nullptr || G4MT_daughters == nullptr) return nullptr;
  if (verboseLevel > 1) G4cout << "G4MuonDecayChannelWithSpin::DecayIt ";
  const G4double muonMass = parentMass > 0.0 ? parentMass : G4MT_parent_mass;
  // The exact-equality test rebuilds on any different mass, so alternating parentMass values
  // rebuild on every call. The electron mass is read only when rebuilding.
  if (corrections == nullptr || corrections->MuonMass() != muonMass) {
    corrections =
        std::make_unique<detail::MichelRadiativeCorrections>(muonMass, G4MT_daughters_mass[0]);
  }
  // Unlike the base class, this passes the corrections object, which stays owned by the
  // corrections member.
  G4DecayProducts* products = detail::MuonDecaySampler::Decay(
      G4MT_parent, muonMass, G4MT_daughters, parent_polarization, corrections.get());
  if (products != nullptr && verboseLevel > 1) {
    G4cout << "G4MuonDecayChannelWithSpin::DecayIt ";
    G4cout << "  create decay products in rest frame " << G4endl;
    products->DumpInfo();
  }
  return products;
}
