/*
 * Describes a muon's three-body decay by daughter names and leaves the kinematics to
 * detail::MuonDecaySampler. The constructor picks the daughters from the parent's charge. DecayIt
 * resolves the names to definitions, chooses the muon mass and hands the sampler no
 * radiative-correction object.
 */
#include "G4MuonDecayChannel.hh"

#include "G4DecayProducts.hh"
#include "detail/MuonDecaySampler.hh"

G4MuonDecayChannel::G4MuonDecayChannel() : G4VDecayChannel("Muon Decay") {}

// A name other than mu+ or mu- leaves BR, parent and daughters unset, and this is reported only
// when verbose.
G4MuonDecayChannel::G4MuonDecayChannel(const G4String& theParentName, G4double theBR)
    : G4VDecayChannel("Muon Decay", 1) {
  if (theParentName == "mu+") {
    SetBR(theBR);
    SetParent("mu+");
    SetNumberOfDaughters(3);
    // Daughter 0 is the charged lepton; G4MuonDecayChannelWithSpin reads its mass from that slot.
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
  // Both fill calls must run before G4MT_parent and G4MT_daughters are read. If either stays null,
  // no products are made.
  CheckAndFillParent();
  CheckAndFillDaughters();
  if (G4MT_parent == nullptr || G4MT_daughters == nullptr) return nullptr;
  if (verboseLevel > 1) G4cout << "G4MuonDecayChannel::DecayIt ";
  // A positive parentMass overrides the tabulated mass; zero or less means the table value is
  // used.
  const G4double muonMass = parentMass > 0.0 ? parentMass : G4MT_parent_mass;
  G4DecayProducts* products = detail::MuonDecaySampler::Decay(G4MT_parent, muonMass, G4MT_daughters,
                                                              parent_polarization, nullptr);
  // The sampler may return null, in which case the dump is skipped.
  if (products != nullptr && verboseLevel > 1) {
    G4cout << "G4MuonDecayChannel::DecayIt ";
    G4cout << "  create decay products in rest frame " << G4endl;
    products->DumpInfo();
  }
  return products;
}
