#include "G4MuonDecayChannel.hh"

#include "G4DecayProducts.hh"
#include "G4DynamicParticle.hh"
#include "G4ParticleDefinition.hh"
#include "detail/MuonDecaySampler.hh"

G4MuonDecayChannel::G4MuonDecayChannel() : G4VDecayChannel("Muon Decay") {}

G4MuonDecayChannel::G4MuonDecayChannel(const G4String& theParentName, G4double theBR)
    : G4VDecayChannel("Muon Decay", 1) {
  if (theParentName == "mu+") {
    SetBR(theBR);
    SetParent("mu+");
    SetNumberOfDaughters(3);
    SetDaughter(0, "e+");
    SetDaughter(1, "nu_e");
    SetDaughter(2, "anti_nu_mu");
  } else if (theParentName == "mu-") {
    SetBR(theBR);
    SetParent("mu-");
    SetNumberOfDaughters(3);
    SetDaughter(0, "e-");
    SetDaughter(1, "anti_nu_e");
    SetDaughter(2, "nu_mu");
  } else if (GetVerboseLevel() > 0) {
    G4cout << "G4MuonDecayChannel:: constructor :";
    G4cout << " parent particle is not muon but ";
    G4cout << theParentName << G4endl;
  }
}

G4DecayProducts* G4MuonDecayChannel::DecayIt(G4double parentMass) {
  CheckAndFillParent();
  CheckAndFillDaughters();
  if (G4MT_parent == nullptr || G4MT_daughters == nullptr) return nullptr;
  if (verboseLevel > 1) G4cout << "G4MuonDecayChannel::DecayIt ";

  const G4double muonMass = parentMass > 0.0 ? parentMass : G4MT_parent_mass;
  // A mu- emits its electron against the spin: the same distribution about -P.
  const G4ThreeVector axis =
      G4MT_parent->GetPDGCharge() < 0.0 ? -parent_polarization : parent_polarization;
  detail::MuonDecaySampler::Momenta momenta;
  if (!detail::MuonDecaySampler::Sample(muonMass, G4MT_daughters_mass[0], axis, momenta)) {
    G4Exception("G4MuonDecayChannel::DecayIt()", "PART601", JustWarning,
                "muon decay sampling reached its trial cap; no products");
    return nullptr;
  }

  G4DynamicParticle parent(G4MT_parent, G4ThreeVector(), 0.0, muonMass);
  auto* products = new G4DecayProducts(parent);
  products->PushProducts(new G4DynamicParticle(G4MT_daughters[0], momenta.chargedLepton.vect()));
  products->PushProducts(new G4DynamicParticle(G4MT_daughters[1], momenta.electronNeutrino.vect()));
  products->PushProducts(new G4DynamicParticle(G4MT_daughters[2], momenta.muonNeutrino.vect()));
  if (verboseLevel > 1) {
    G4cout << "G4MuonDecayChannel::DecayIt ";
    G4cout << "  create decay products in rest frame " << G4endl;
    products->DumpInfo();
  }
  return products;
}
