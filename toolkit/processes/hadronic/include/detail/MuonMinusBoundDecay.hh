// MuonMinusBoundDecay: decay in orbit of a mu- in the 1s state of a muonic atom. It acts with
// the probability bound-decay rate / (capture + bound-decay rate) of MuonCaptureData, after a
// time drawn from the muonic atom's lifetime; otherwise it leaves the muon to the capture
// model. The spectrum is the impulse approximation: a free mu- decay (the mu- decay table) of a
// muon of energy m - B moving with the 1s momentum distribution, the nucleus recoiling; it
// reproduces the reduced and Doppler-smeared end point of bound decay (Gilinsky and Mathews,
// Phys. Rev. 120 (1960) 1450) but not the Coulomb distortion of the electron wave (Watanabe et
// al., At. Data Nucl. Data Tables 54 (1993) 165), nor the muon's polarisation.
#ifndef detail_MuonMinusBoundDecay_hh
#define detail_MuonMinusBoundDecay_hh

#include "G4HadronicInteraction.hh"

namespace detail {

class MuonMinusBoundDecay : public G4HadronicInteraction {
 public:
  MuonMinusBoundDecay();

  G4HadFinalState* ApplyYourself(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus) override;
  void ModelDescription(std::ostream& outFile) const override;
};

// Marks every secondary of the final state with the time (after the stop) it appears.
void SetSecondaryTimes(G4HadFinalState& state, G4double time);

}  // namespace detail

#endif
