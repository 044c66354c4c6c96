// BeamModel: the correlated model of the beam, built from a file of measured beam variables
// p (GeV/c), x, y (cm at the target plane) and the direction components x', y'. Momentum and
// positions are kept as histograms (the positions smoothed by 200 passes of TH1::Smooth), the
// angles as Gaussian fits. A draw takes the five variables independently from these, standardises
// each with its histogram's mean and RMS, mixes them with the fixed lower-triangular factor L of
// the measured correlation matrix (L times its transpose has p-x 0.501, y-y' 0.612, x-x' 0.375)
// and restores the scales. The first row of L is (1, 0, 0, 0, 0): p keeps its histogram draw.

#ifndef BeamModel_hh
#define BeamModel_hh

#include <array>
#include <cstddef>
#include <memory>

#include "globals.hh"

class TH1F;
class TRandom;

class BeamModel {
 public:
  enum Variable { kP, kX, kY, kXPrime, kYPrime };
  static constexpr std::size_t kVariables = 5;
  using Variables = std::array<G4double, kVariables>;  // indexed by Variable
  using Factor = std::array<Variables, kVariables>;
  static const Factor kCorrelationFactor;

  BeamModel();
  ~BeamModel();
  BeamModel(const BeamModel&) = delete;
  BeamModel& operator=(const BeamModel&) = delete;

  // Empties the histograms; the model must be prepared again before the next draw.
  void Reset();
  void Fill(const Variables& values);
  // Smooths the position histograms and fits the angle histograms. False, with the reason in
  // `problem`, when an angle has no Gaussian fit (for instance too few records).
  G4bool Prepare(G4String& problem);
  G4bool IsPrepared() const { return fPrepared; }

  // One correlated draw of the five variables; `random` supplies every random number.
  Variables Draw(TRandom& random) const;

  const TH1F& GetHistogram(Variable v) const { return *fHistograms[v]; }
  G4double GetAngleMean(Variable angle) const { return fAngleMean[angle - kXPrime]; }
  G4double GetAngleSigma(Variable angle) const { return fAngleSigma[angle - kXPrime]; }
  G4double GetMean(Variable v) const { return fMean[v]; }
  G4double GetRms(Variable v) const { return fRms[v]; }

 private:
  std::array<std::unique_ptr<TH1F>, kVariables> fHistograms;
  Variables fMean{};
  Variables fRms{};
  std::array<G4double, 2> fAngleMean{};
  std::array<G4double, 2> fAngleSigma{};
  G4bool fPrepared = false;
};

#endif
