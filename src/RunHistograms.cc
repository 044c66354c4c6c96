/*
 * Books one ROOT histogram per row of kSpecs in the current ROOT directory and fills them from
 * stored per-event values. The Save methods store positions, momenta and counter deposits in
 * fields, and the Fill...Histos methods turn those fields into entries. Stored values stay until
 * they are overwritten, so each Fill...Histos reads whatever the latest Save calls left; the pion
 * stop position is the exception, because FillTargetStopHistos resets it. Many fills address a run
 * of consecutive Ids counted from a first one, so the Id enumeration and the kSpecs rows must stay
 * in the same order.
 */
#include "RunHistograms.hh"

#include <cmath>

#include "TH1D.h"
#include "TH2D.h"

namespace {

// Describes one histogram: its name, its title and its x axis as a bin count with lower and upper
// edges.
struct Spec {
  const char* name;
  const char* title;
  int bins;
  double low;
  double high;
};

// The histograms in table order; the two dE/dx-versus-path-length ones are two-dimensional,
// x from 0 to 10 and y from 0 to 6 in 100 bins each. The first has equal edges, so ROOT picks
// its range from its first entries.
constexpr Spec kSpecs[RunHistograms::kCount] = {
    {"pionStartR", "Pion Start Position R Coordinate", 40, 30, 30},
    {"pionStartZ", "Pion Start Position Z Coordinate", 20, -175, -125},
    {"pionStartPR", "Pion Start Momentum R Component", 300, -75, 75},
    {"pionStartPZ", "Pion Start Momentum Z Component", 200, 50, 100},
    {"pionStartPRP", "Pion Start Momentum Pr/P", 100, -1, 1},
    {"pionStartPZP", "Pion Start Momentum Pz/P", 100, -1, 1},
    {"pionStopR", "Pion Stop Position R Coordinate", 50, 0, 50},
    {"pionStopZ", "Pion Stop Position Z Coordinate", 20, -0.4, 0.6},
    {"muonStartR", "Muon Start Position R Coordinate", 50, 0, 50},
    {"muonStartZ", "Muon Start Position Z Coordinate", 20, -0.4, 0.6},
    {"muonStartPR", "Muon Start Momentum R Component", 300, -75, 75},
    {"muonStartPZ", "Muon Start Momentum Z Component", 300, -75, 75},
    {"muonStartPRP", "Muon Start Momentum Pr/P", 100, -1, 1},
    {"muonStartPZP", "Muon Start Momentum Pz/P", 100, -1, 1},
    {"positronStartR", "Positron Start Position R Coordinate", 50, 0, 50},
    {"positronStartZ", "Positron Start Position Z Coordinate", 20, -0.4, 0.6},
    {"positronStartPR", "Positron Start Momentum R Component", 300, -75, 75},
    {"positronStartPZ", "Positron Start Momentum Z Component", 300, -75, 75},
    {"positronStartPRP", "Positron Start Momentum Pr/P", 120, -1.2, 1.2},
    {"positronStartPZP", "Positron Start Momentum Pz/P", 50, -1, 1},
    {"triggeredPositronStartZ", "Triggered Positron Start Position Z Coordinate", 20, -0.4, 0.6},
    {"triggeredPositronStartPZ", "Triggered Positron Start Momentum Z Component", 75, -75, 75},
    {"triggeredPositronStartPZP", "Triggered Positron Start Momentum Pz/P", 50, -1, 1},
    {"positronT1R", "Positron T1 Position R Coordinate", 50, 0, 10},
    {"positronT1Z", "Positron T1 Position Z Coordinate", 50, 0, 7},
    {"positronT1PR", "Positron T1 Momentum R Component", 300, -75, 75},
    {"positronT1PZ", "Positron T1 Momentum Z Component", 300, -75, 75},
    {"positronT1PRP", "Positron T1 Momentum Pr/P", 100, -1, 1},
    {"positronT1PZP", "Positron T1 Momentum Pz/P", 100, -1, 1},
    {"positronT1ExpectedR", "Expected Radius at center of T1 from positron start direction", 50, 0,
     10},
    {"positronT1DifferenceR", "Difference between expected and actual radial coordinates", 50, 0,
     50},
    {"positronT1DifferencePZP", "Difference between start PZ/P and PZ/P at T1 center", 20, 0, 0.8},
    {"positronT1dEdX", "dE/dX for positrons in T1", 100, 0, 0.4},
    {"positronT1dEdXvPathLength", "Edep vs. Path Length for positrons in T1", 100, 0, 10},
    {"positronT3R", "Positron T3 Position R Coordinate", 50, 0, 20},
    {"positronT3Z", "Positron T3 Position Z Coordinate", 50, 50, 70},
    {"positronT3PR", "Positron T3 Momentum R Component", 300, -75, 75},
    {"positronT3PZ", "Positron T3 Momentum Z Component", 300, -75, 75},
    {"positronT3PRP", "Positron T3 Momentum Pr/P", 50, -1, 1},
    {"positronT3PZP", "Positron T3 Momentum Pz/P", 50, -1, 1},
    {"positronT3ExpectedR", "Expected Radius at entrance to T3 from positron start direction", 50,
     0, 50},
    {"positronT3DifferenceR",
     "Difference between expected and actual radial coordinates at entrance to T3", 50, 0, 50},
    {"positronT3DifferencePZP", "Difference between start Pz/P and PZ/P at T3 center", 20, 0, 0.8},
    {"positronT3dEdX", "dE/dX for positrons in T3", 100, 0, 0.4},
    {"positronT3dEdXvPathLength", "Edep vs. Path Length for positrons in T3", 100, 0, 10},
    {"triggeredPositronT3ExpectedR", "Expected Radius at entrance to T3 for triggered events", 50,
     0, 50},
    {"triggeredPositronT3DifferenceR",
     "Difference between expected and actual radial coordinates at entrance to T3", 50, 0, 50},
    {"triggeredPositronT3DifferencePZP",
     "Difference between start Pz/P and Pz/P at T3 center for triggered events", 20, 0, 0.8},
};

constexpr int kPathLengthBins = 100;
constexpr double kDepositHigh = 6.;
// Positions arrive in mm and are filled in cm.
constexpr double kMmPerCm = 10.;
// The dE/dx-versus-path-length histograms show the path in units of 3 mm, about a counter's
// thickness at normal incidence.
constexpr double kPathLengthUnit = 3.;

bool IsTwoDimensional(RunHistograms::Id id) {
  return id == RunHistograms::kPositronT1dEdXvPathLength ||
         id == RunHistograms::kPositronT3dEdXvPathLength;
}

}  // namespace

void RunHistograms::Book() {
  // Index i doubles as the Id, so row i of kSpecs describes histogram i.
  for (std::size_t i = 0; i < kCount; ++i) {
    const Spec& spec = kSpecs[i];
    // The two-dimensional histograms take their row for the path-length axis and the fixed
    // constants for the deposit axis.
    if (IsTwoDimensional(static_cast<Id>(i))) {
      fHistograms[i] = new TH2D(spec.name, spec.title, spec.bins, spec.low, spec.high,
                                kPathLengthBins, 0., kDepositHigh);
    } else {
      fHistograms[i] = new TH1D(spec.name, spec.title, spec.bins, spec.low, spec.high);
    }
  }
}

void RunHistograms::Write() const {
  // Book must have run, because every entry is dereferenced.
  for (TH1* histogram : fHistograms) {
    histogram->Write();
  }
}

void RunHistograms::SavePionStart(const G4ThreeVector& position, const G4ThreeVector& momentum) {
  fPionStartPosition = position;
  fPionStartMomentum = momentum;
}

void RunHistograms::SaveMuonStart(const G4ThreeVector& position, const G4ThreeVector& momentum) {
  fMuonStartPosition = position;
  fMuonStartMomentum = momentum;
}

void RunHistograms::SavePositronStart(const G4ThreeVector& position,
                                      const G4ThreeVector& momentum) {
  fPositronStartPosition = position;
  fPositronStartMomentum = momentum;
}

void RunHistograms::SaveT1(const G4ThreeVector& position, const G4ThreeVector& momentum) {
  fT1Position = position;
  fT1Momentum = momentum;
}

void RunHistograms::SaveT3(const G4ThreeVector& position, const G4ThreeVector& momentum) {
  fT3Position = position;
  fT3Momentum = momentum;
}

void RunHistograms::SaveT1dEdX(G4double deposit, G4double pathLength) {
  fT1Deposit = deposit;
  fT1PathLength = pathLength;
}

void RunHistograms::SaveT3dEdX(G4double deposit, G4double pathLength) {
  fT3Deposit = deposit;
  fT3PathLength = pathLength;
}

G4double RunHistograms::ExtrapolatedRadius(const G4ThreeVector& start,
                                           const G4ThreeVector& momentum, G4double z) {
  // Extrapolates in a straight line from start to the plane at z. With start (0, 0, 0), momentum
  // (1, 0, 1) and z = 100, the length is about 141.4 and the point reached is (100, 0, 100),
  // radius 100. A momentum without a z component gives an infinite or undefined length, and Fill
  // then discards the value.
  const G4ThreeVector direction = momentum / momentum.mag();
  const G4double length = (z - start.z()) / direction.z();
  return std::hypot(start.x() + length * direction.x(), start.y() + length * direction.y());
}

void RunHistograms::Fill(Id id, G4double value) {
  // Non-finite values, such as those from a zero path length or a zero momentum, are dropped, and
  // null entries are skipped.
  if (fHistograms[id] != nullptr && std::isfinite(value)) {
    fHistograms[id]->Fill(value);
  }
}

void RunHistograms::Fill(Id id, G4double x, G4double y) {
  if (fHistograms[id] != nullptr && std::isfinite(x) && std::isfinite(y)) {
    // Only the two-dimensional Ids may be filled this way, because the entry is cast to TH2D.
    static_cast<TH2D*>(fHistograms[id])->Fill(x, y);
  }
}

void RunHistograms::FillKinematics(Id first, const G4ThreeVector& position,
                                   const G4ThreeVector& momentum) {
  // Fills six consecutive histograms starting at first: radius and z in cm, the radial and z
  // momentum, then each of those momentum components over the magnitude.
  Fill(first, position.perp() / kMmPerCm);
  Fill(static_cast<Id>(first + 1), position.z() / kMmPerCm);
  Fill(static_cast<Id>(first + 2), momentum.perp());
  Fill(static_cast<Id>(first + 3), momentum.z());
  Fill(static_cast<Id>(first + 4), momentum.perp() / momentum.mag());
  Fill(static_cast<Id>(first + 5), momentum.z() / momentum.mag());
}

void RunHistograms::FillExtrapolation(Id first, G4double z, const G4ThreeVector& crossing,
                                      const G4ThreeVector& crossingMomentum) {
  // Fills three consecutive histograms starting at first: the radius expected at z from the stored
  // positron start, its absolute difference from the actual crossing radius, and the difference in
  // Pz/P between start and crossing.
  const G4double expected = ExtrapolatedRadius(fPositronStartPosition, fPositronStartMomentum, z);
  Fill(first, expected / kMmPerCm);
  Fill(static_cast<Id>(first + 1), std::fabs(expected - crossing.perp()) / kMmPerCm);
  Fill(static_cast<Id>(first + 2),
       std::fabs(fPositronStartMomentum.z() / fPositronStartMomentum.mag() -
                 crossingMomentum.z() / crossingMomentum.mag()));
}

void RunHistograms::FillUntriggeredHistos() {
  // Only the six pion-start histograms are filled here.
  FillKinematics(kPionStartR, fPionStartPosition, fPionStartMomentum);
}

void RunHistograms::FillTargetStopHistos() {
  const G4ThreeVector& stop = fPionStopPosition;
  // Fills only when every coordinate of the stored pion stop is nonzero, and then also fills the
  // muon, positron and T3 extrapolation histograms. The reset afterwards means a later call fills
  // again only once a new stop has been stored.
  if (stop.x() != 0. && stop.y() != 0. && stop.z() != 0.) {
    Fill(kPionStopR, stop.perp() / kMmPerCm);
    Fill(kPionStopZ, stop.z() / kMmPerCm);
    FillKinematics(kMuonStartR, fMuonStartPosition, fMuonStartMomentum);
    FillKinematics(kPositronStartR, fPositronStartPosition, fPositronStartMomentum);
    // Extrapolates to the fixed kT3ReferenceZ plane, unlike the triggered fill, which uses the z
    // of the actual T3 crossing.
    FillExtrapolation(kPositronT3ExpectedR, kT3ReferenceZ, fT3Position, fT3Momentum);
  }
  fPionStopPosition = G4ThreeVector();
}

void RunHistograms::FillTriggeredHistos() {
  const G4ThreeVector& start = fPositronStartPosition;
  const G4ThreeVector& momentum = fPositronStartMomentum;
  Fill(kTriggeredPositronStartZ, start.z() / kMmPerCm);
  Fill(kTriggeredPositronStartPZ, momentum.z());
  Fill(kTriggeredPositronStartPZP, momentum.z() / momentum.mag());
  FillKinematics(kPositronT3R, fT3Position, fT3Momentum);
  FillExtrapolation(kTriggeredPositronT3ExpectedR, fT3Position.z(), fT3Position, fT3Momentum);
  // A zero path length makes this quotient infinite or undefined, and Fill drops it.
  Fill(kPositronT3dEdX, fT3Deposit / fT3PathLength);
  // The path goes in units of kPathLengthUnit against the deposit, so a 6 mm path is filled at x =
  // 2.
  Fill(kPositronT3dEdXvPathLength, fT3PathLength / kPathLengthUnit, fT3Deposit);
}

void RunHistograms::FillSemiTriggeredHistos() {
  FillKinematics(kPositronT1R, fT1Position, fT1Momentum);
  // Mirrors the triggered T3 fills, using the T1 crossing, the T1 deposit and the T1 histograms.
  FillExtrapolation(kPositronT1ExpectedR, fT1Position.z(), fT1Position, fT1Momentum);
  Fill(kPositronT1dEdX, fT1Deposit / fT1PathLength);
  Fill(kPositronT1dEdXvPathLength, fT1PathLength / kPathLengthUnit, fT1Deposit);
}
