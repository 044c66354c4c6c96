// G4MuonDecayChannelWithSpin: muon decay as G4MuonDecayChannel, with the charged lepton's
// energy and angle drawn from the spectrum with first-order QED radiative corrections
// (Kinoshita-Sirlin; see detail::MichelRadiativeCorrections). The radiated photon is not
// produced: its energy goes to the neutrinos, so energy and momentum stay balanced. The
// correction tables are set up at the first decay and again when the muon mass changes.

#ifndef G4MuonDecayChannelWithSpin_hh
#define G4MuonDecayChannelWithSpin_hh

#include <memory>

#include "G4MuonDecayChannel.hh"
#include "globals.hh"

namespace detail {
class MichelRadiativeCorrections;
}

class G4MuonDecayChannelWithSpin : public G4MuonDecayChannel {
 public:
  G4MuonDecayChannelWithSpin(const G4String& theParentName, G4double theBR);
  ~G4MuonDecayChannelWithSpin() override;

  G4DecayProducts* DecayIt(G4double parentMass = -1.0) override;

 private:
  std::unique_ptr<detail::MichelRadiativeCorrections> corrections;
};

#endif
