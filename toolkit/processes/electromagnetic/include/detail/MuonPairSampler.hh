// MuonPairSampler: the final state of one e+e- pair production by a muon: the pair energy eps
// from the material's SpectrumTable, the element from the per-atom spectra at eps, the pair
// asymmetry rho from MuonPairCrossSection::AsymmetryDensity (inverted on a fixed grid of 24
// points in rho, no rejection), the lepton directions at the modified Tsai angle of each
// (m_e / E+-), and the muon's new direction from momentum balance. Allocates nothing.
#ifndef detail_MuonPairSampler_hh
#define detail_MuonPairSampler_hh

#include "CLHEP/Random/RandomEngine.h"
#include "G4ThreeVector.hh"
#include "detail/MuonPairCrossSection.hh"
#include "detail/SpectrumSampler.hh"
#include "globals.hh"

namespace detail {

struct PairFinalState {
  G4double electronEnergy = 0.;  // kinetic; both 0: no pair
  G4ThreeVector electronDirection;
  G4double positronEnergy = 0.;
  G4ThreeVector positronDirection;
  G4double primaryKineticEnergy = 0.;
  G4ThreeVector primaryDirection;
};

class MuonPairSampler {
 public:
  // The table holds crossSection's SpectrumPerVolume; both outlive the sampler.
  MuonPairSampler(const SpectrumTable& table, const MuonPairCrossSection& crossSection)
      : fSpectrum(table), fCrossSection(crossSection) {}

  PairFinalState operator()(G4double kineticEnergy, const G4ThreeVector& direction,
                            CLHEP::HepRandomEngine& engine) const;

  // |rho| for element Z, given a uniform random number.
  G4double SampleAsymmetry(G4double Z, G4double totalEnergy, G4double eps, G4double random) const;

 private:
  G4double SelectElement(G4double kineticEnergy, G4double eps, G4double random) const;

  SpectrumSampler fSpectrum;
  const MuonPairCrossSection& fCrossSection;
};

}  // namespace detail

#endif
