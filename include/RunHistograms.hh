// RunHistograms: the 48 run histograms of pion, muon and positron kinematics (46 TH1D, 2 TH2D),
// the inputs the stepping logic saves for them and the four fills. Positions are filled in cm,
// momenta in MeV/c; the T1 and T3 histograms show the positron where it reaches those counters,
// with the miss distance of its straight-line extrapolation from its start and its dE/dx there.
// A value that is not finite (an input never set, a zero momentum or path length) is not filled.

#ifndef RunHistograms_hh
#define RunHistograms_hh

#include <array>
#include <cstddef>

#include "G4ThreeVector.hh"
#include "G4Types.hh"

class TH1;

class RunHistograms {
 public:
  // In table order, which is also the order of creation and of writing.
  enum Id : std::size_t {
    kPionStartR,
    kPionStartZ,
    kPionStartPR,
    kPionStartPZ,
    kPionStartPRP,
    kPionStartPZP,
    kPionStopR,
    kPionStopZ,
    kMuonStartR,
    kMuonStartZ,
    kMuonStartPR,
    kMuonStartPZ,
    kMuonStartPRP,
    kMuonStartPZP,
    kPositronStartR,
    kPositronStartZ,
    kPositronStartPR,
    kPositronStartPZ,
    kPositronStartPRP,
    kPositronStartPZP,
    kTriggeredPositronStartZ,
    kTriggeredPositronStartPZ,
    kTriggeredPositronStartPZP,
    kPositronT1R,
    kPositronT1Z,
    kPositronT1PR,
    kPositronT1PZ,
    kPositronT1PRP,
    kPositronT1PZP,
    kPositronT1ExpectedR,
    kPositronT1DifferenceR,
    kPositronT1DifferencePZP,
    kPositronT1dEdX,
    kPositronT1dEdXvPathLength,
    kPositronT3R,
    kPositronT3Z,
    kPositronT3PR,
    kPositronT3PZ,
    kPositronT3PRP,
    kPositronT3PZP,
    kPositronT3ExpectedR,
    kPositronT3DifferenceR,
    kPositronT3DifferencePZP,
    kPositronT3dEdX,
    kPositronT3dEdXvPathLength,
    kTriggeredPositronT3ExpectedR,
    kTriggeredPositronT3DifferenceR,
    kTriggeredPositronT3DifferencePZP,
    kCount
  };

  // The plane z = 66 mm to which FillTargetStopHistos extrapolates the positron.
  static constexpr G4double kT3ReferenceZ = 66.;

  // Creates the histograms in ROOT's current directory, which then owns them.
  void Book();
  // Writes them, in table order, to the current directory.
  void Write() const;
  // Forgets them once their directory has deleted them; fills do nothing until the next Book.
  void Release() { fHistograms.fill(nullptr); }
  const TH1* Get(Id id) const { return fHistograms[id]; }

  void SavePionStart(const G4ThreeVector& position, const G4ThreeVector& momentum);
  void SavePionStop(const G4ThreeVector& position) { fPionStopPosition = position; }
  void SaveMuonStart(const G4ThreeVector& position, const G4ThreeVector& momentum);
  void SavePositronStart(const G4ThreeVector& position, const G4ThreeVector& momentum);
  void SaveT1(const G4ThreeVector& position, const G4ThreeVector& momentum);
  void SaveT3(const G4ThreeVector& position, const G4ThreeVector& momentum);
  void SaveT1dEdX(G4double deposit, G4double pathLength);
  void SaveT3dEdX(G4double deposit, G4double pathLength);

  // The pion start.
  void FillUntriggeredHistos();
  // The pion stop, muon start, positron start and its extrapolation to z = 66 mm, when a pion
  // stop position with no zero component was saved; then forgets the stop position.
  void FillTargetStopHistos();
  // The positron that reached T3.
  void FillTriggeredHistos();
  // The positron that reached T1.
  void FillSemiTriggeredHistos();

  // The transverse distance from the axis at which the straight line from `start` along
  // `momentum` crosses the plane z (mm); not finite when the momentum has no z component.
  static G4double ExtrapolatedRadius(const G4ThreeVector& start, const G4ThreeVector& momentum,
                                     G4double z);

 private:
  void Fill(Id id, G4double value);
  void Fill(Id id, G4double x, G4double y);
  // Transverse position and z in cm, transverse and z momentum and their ratios to |p|.
  void FillKinematics(Id first, const G4ThreeVector& position, const G4ThreeVector& momentum);
  // Expected radius at z, its miss distance from `crossing` (cm) and the change of pz/p.
  void FillExtrapolation(Id first, G4double z, const G4ThreeVector& crossing,
                         const G4ThreeVector& crossingMomentum);

  std::array<TH1*, kCount> fHistograms{};

  G4ThreeVector fPionStartPosition;
  G4ThreeVector fPionStartMomentum;
  G4ThreeVector fPionStopPosition;
  G4ThreeVector fMuonStartPosition;
  G4ThreeVector fMuonStartMomentum;
  G4ThreeVector fPositronStartPosition;
  G4ThreeVector fPositronStartMomentum;
  G4ThreeVector fT1Position;
  G4ThreeVector fT1Momentum;
  G4ThreeVector fT3Position;
  G4ThreeVector fT3Momentum;
  G4double fT1Deposit = 0.;
  G4double fT1PathLength = 0.;
  G4double fT3Deposit = 0.;
  G4double fT3PathLength = 0.;
};

#endif
