// G4MuonDecayChannel: mu+ -> e+ nu_e anti_nu_mu and mu- -> e- anti_nu_e nu_mu by the V-A
// interaction at tree level: Michel spectrum (rho = 3/4, eta = 0), the charged lepton's
// angular asymmetry with the parent polarisation (along the spin for mu+, against it for mu-),
// and neutrinos from the full matrix element. Without polarisation the decay is isotropic.
// Kinematics in detail::MuonDecaySampler.

#ifndef G4MuonDecayChannel_hh
#define G4MuonDecayChannel_hh

#include "G4VDecayChannel.hh"
#include "globals.hh"

class G4MuonDecayChannel : public G4VDecayChannel {
 public:
  // Daughters: the charged lepton, then the electron-flavour neutrino, then the muon-flavour
  // one. A parent other than "mu+" or "mu-" leaves the channel without daughters.
  G4MuonDecayChannel(const G4String& theParentName, G4double theBR);
  ~G4MuonDecayChannel() override = default;

  // The products of a muon at rest with the PDG mass (or parentMass when positive), in its
  // rest frame; nullptr, with a warning, if sampling fails.
  G4DecayProducts* DecayIt(G4double parentMass = -1.0) override;

 protected:
  G4MuonDecayChannel();
};

#endif
