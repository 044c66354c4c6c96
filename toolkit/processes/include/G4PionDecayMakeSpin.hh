// G4PionDecayMakeSpin: the decay of charged pions that gives the charged lepton of a two-body
// decay its spin. The pion has spin 0 and the (anti)neutrino a fixed helicity (V-A), so in the
// pion rest frame the lepton's spin lies along its momentum: helicity -1 for mu+ and e+, +1 for
// mu- and e-. The spin is carried to the lab as the four-vector of longitudinal polarisation,
// S* = h (|p*|, E* p*/|p*|) / m, boosted with the pion and read in the lepton's rest frame
// (reached from the lab by a pure boost): s = S - S0 p / (E + m) (e.g. Jackson, Classical
// Electrodynamics, 11.11). Decays with more than two products keep unpolarised daughters.
#ifndef G4PionDecayMakeSpin_hh
#define G4PionDecayMakeSpin_hh

#include "G4Decay.hh"

class G4PionDecayMakeSpin : public G4Decay {
 public:
  explicit G4PionDecayMakeSpin(const G4String& processName = "Decay");
  ~G4PionDecayMakeSpin() override = default;

  void ProcessDescription(std::ostream& outFile) const override;

 protected:
  void DaughterPolarization(const G4Track& aTrack, G4DecayProducts* products) override;
};

#endif
