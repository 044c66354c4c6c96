// MuonMinusCaptureModel: nuclear capture of a 1s mu-, mu- (Z, A) -> nu (Z-1, A)*, after a
// time drawn from the muonic atom's lifetime. The excited nucleus emits the measured mean
// number of neutrons per capture (MuCaptureData; Poisson-distributed, at most 6) with an
// evaporation spectrum e exp(-e/1.3 MeV) and, for 15% of them, the high-energy tail
// exp(-e/8 MeV) of direct emission (cf. the Si spectrum of Sobottka and Wills 1968, and
// Measday, Phys. Rep. 354 (2001) 243), protons with the measured yield above the Coulomb
// barrier, and then de-excitation photons (an exponential excitation of mean 1 MeV left
// after the particles). The neutrino takes the rest: the nucleus' excitation follows from the
// emissions, all kinematics exact.
#ifndef detail_MuonMinusCaptureModel_hh
#define detail_MuonMinusCaptureModel_hh

#include "G4HadronicInteraction.hh"

namespace detail {

class MuonMinusCaptureModel : public G4HadronicInteraction {
 public:
  MuonMinusCaptureModel();

  G4HadFinalState* ApplyYourself(const G4HadProjectile& aTrack, G4Nucleus& targetNucleus) override;
  void ModelDescription(std::ostream& outFile) const override;
};

}  // namespace detail

#endif
