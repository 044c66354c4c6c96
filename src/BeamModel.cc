#include "BeamModel.hh"

#include <cmath>
#include <sstream>

#include "TDirectory.h"
#include "TFitResult.h"
#include "TFitResultPtr.h"
#include "TH1F.h"
#include "TRandom.h"

namespace {

struct HistogramShape {
  const char* name;
  G4double low;
  G4double high;
};
// In the order of BeamModel::Variable; 200 bins each.
const HistogramShape kShapes[BeamModel::kVariables] = {
    {"hE", 0.07, 0.074}, {"hx", -3., 3.}, {"hy", -3., 3.}, {"htx", -0.2, 0.2}, {"hty", -0.2, 0.2}};
const Int_t kBins = 200;
const Int_t kSmoothingPasses = 200;

}  // namespace

const BeamModel::Factor BeamModel::kCorrelationFactor = {{
    {1., 0., 0., 0., 0.},
    {0.501133, 0.86537, 0., 0., 0.},
    {-0.130539, 0.259344, 0.956922, 0., 0.},
    {0.0794952, 0.387393, -0.0534969, 0.916922, 0.},
    {-0.128491, 0.102995, 0.594524, 0.0307296, 0.786434},
}};

BeamModel::BeamModel() {
  // Working histograms: kept out of ROOT's current directory, so that an output file open at the
  // time neither takes them nor meets their names.
  TDirectory::TContext outsideAnyFile(nullptr);
  for (std::size_t v = 0; v < kVariables; ++v) {
    fHistograms[v] =
        std::make_unique<TH1F>(kShapes[v].name, "", kBins, kShapes[v].low, kShapes[v].high);
  }
}

BeamModel::~BeamModel() = default;

void BeamModel::Reset() {
  for (auto& histogram : fHistograms) {
    histogram->Reset();
  }
  fPrepared = false;
}

void BeamModel::Fill(const Variables& values) {
  for (std::size_t v = 0; v < kVariables; ++v) {
    fHistograms[v]->Fill(values[v]);
  }
}

G4bool BeamModel::Prepare(G4String& problem) {
  fHistograms[kX]->Smooth(kSmoothingPasses);
  fHistograms[kY]->Smooth(kSmoothingPasses);
  for (const Variable angle : {kXPrime, kYPrime}) {
    // "Q0S": no printout and no drawing (the default options open a canvas); the fit result
    // is returned.
    const TFitResultPtr fit = fHistograms[angle]->Fit("gaus", "Q0S");
    if (fit.Get() == nullptr || !fit->IsValid() || !(fit->Parameter(2) > 0.)) {
      std::ostringstream why;
      why << "the histogram " << kShapes[angle].name << " of " << fHistograms[angle]->GetEntries()
          << " entries has no Gaussian fit";
      problem = why.str();
      return false;
    }
    fAngleMean[angle - kXPrime] = fit->Parameter(1);
    fAngleSigma[angle - kXPrime] = fit->Parameter(2);
  }
  for (std::size_t v = 0; v < kVariables; ++v) {
    fMean[v] = fHistograms[v]->GetMean();
    fRms[v] = fHistograms[v]->GetRMS();
  }
  // The cumulative sums that GetRandom draws from, computed once here rather than by a draw.
  for (const Variable v : {kP, kX, kY}) {
    fHistograms[v]->ComputeIntegral();
  }
  fPrepared = true;
  return true;
}

BeamModel::Variables BeamModel::Draw(TRandom& random) const {
  const Variables drawn = {fHistograms[kP]->GetRandom(&random), fHistograms[kX]->GetRandom(&random),
                           fHistograms[kY]->GetRandom(&random),
                           random.Gaus(fAngleMean[0], fAngleSigma[0]),
                           random.Gaus(fAngleMean[1], fAngleSigma[1])};
  Variables standard{};
  for (std::size_t v = 0; v < kVariables; ++v) {
    // A variable without spread stays at its mean.
    standard[v] = fRms[v] > 0. ? (drawn[v] - fMean[v]) / fRms[v] : 0.;
  }
  Variables mixed{};
  for (std::size_t i = 0; i < kVariables; ++i) {
    G4double w = 0.;
    for (std::size_t j = 0; j <= i; ++j) {
      w += kCorrelationFactor[i][j] * standard[j];
    }
    mixed[i] = w * fRms[i] + fMean[i];
  }
  return mixed;
}
