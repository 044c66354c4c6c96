// The pile-up train: which arrivals are kept, in which order, the cap at six times, and the mean
// numbers of earlier and later arrivals at the experiment's beam rate.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "G4SystemOfUnits.hh"
#include "PileUpTimes.hh"
#include "Randomize.hh"

namespace {

const G4double kLifetime = 2197.03 * ns;

// Uniform numbers in the order the train asks for them.
class ScriptedUniforms {
 public:
  explicit ScriptedUniforms(std::vector<G4double> values) : fValues(std::move(values)) {}
  G4double operator()() {
    if (fNext == fValues.size()) {
      ADD_FAILURE() << "the train asked for more than " << fValues.size() << " numbers";
      return 0.5;
    }
    return fValues[fNext++];
  }
  bool AllUsed() const { return fNext == fValues.size(); }

 private:
  std::vector<G4double> fValues;
  std::size_t fNext = 0;
};

// The uniform number that moves the train by `step` ns at one arrival per ns.
G4double Step(G4double step) {
  return std::exp(-std::abs(step));
}
// The uniform number that puts an arrival's decay `delay` ns after it.
G4double Decay(G4double delay) {
  return std::exp(-delay * ns / kLifetime);
}

TEST(PileUpTimesTest, KeepsArrivalsInOrderOfAcceptanceAndAtMostSixTimes) {
  struct Case {
    const char* what;
    G4double tmin, tmax;  // ns
    std::vector<G4double> uniforms;
    std::vector<G4double> times;  // ns
  };
  const Case cases[] = {
      {"seven accepted times: the trigger, the first four and the last",
       -6.5,
       0.5,
       {Step(1), Decay(1000), Step(1), Decay(1000), Step(1), Decay(1000), Step(1), Decay(1000),
        Step(1), Decay(1000), Step(1), Decay(1000), Step(1), Decay(1000), Step(1)},
       {0., -1., -2., -3., -4., -6.}},
      {"an arrival before the window is kept while its decay falls inside it",
       -1.5,
       0.5,
       {Step(1), Decay(1000), Step(1), Decay(2), Step(1), Decay(1000), Step(0.25), Step(0.5)},
       {0., -1., -2., 0.25}},
      {"the first later arrival at or after tmax ends the train",
       -0.5,
       2.,
       {Step(1), Decay(1000), Step(0.5), Step(1), Step(1)},
       {0., 0.5, 1.5}},
      {"with tmax < 0 no later arrival is drawn",
       -3.,
       -0.5,
       {Step(1), Decay(1000), Step(1), Decay(1000), Step(1.5), Decay(1000)},
       {0., -1., -2.}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedUniforms uniforms(c.uniforms);
    PileUpTimes train;
    train.Draw(1. / ns, c.tmin * ns, c.tmax * ns, std::ref(uniforms));
    EXPECT_TRUE(uniforms.AllUsed());
    ASSERT_EQ(train.size(), c.times.size());
    for (std::size_t i = 0; i < c.times.size(); ++i) {
      EXPECT_NEAR(train.begin()[i], c.times[i] * ns, 1e-9 * ns) << "time " << i;
    }
  }
}

TEST(PileUpTimesTest, RateZeroGivesTheTriggerAlone) {
  PileUpTimes train;
  train.Draw(0., -8000. * ns, 500. * ns, [] {
    ADD_FAILURE() << "no random number is needed";
    return 0.5;
  });
  ASSERT_EQ(train.size(), 1u);
  EXPECT_EQ(*train.begin(), 0.);
}

// At 80000 arrivals per second (R) the window [-8000, 500] ns holds on average 0.64 earlier and
// 0.04 later arrivals. Before the window, the k-th arrival a_k = s_1 + ... + s_k before -8000 ns
// (s exponential with mean 1/R) is kept when it and all before it decay inside the window, with
// probability c exp(-a_j / tau) each, c = 1 - exp(-8500 ns / tau): on average
// sum over k of prod over m <= k of c R tau / (R tau + m) = 0.1586 such arrivals per train.
// 10^5 trains measure the three means to 0.0025, 0.0006 and 0.0013 (one sigma); the tolerances
// are five sigma.
TEST(PileUpTimesTest, MeanNumbersOfArrivalsFollowTheRate) {
  CLHEP::HepRandom::setTheSeed(4711);
  const int trains = 100000;
  PileUpTimes train;
  double earlier = 0., later = 0., beforeWindow = 0.;
  for (int i = 0; i < trains; ++i) {
    train.Draw(80000. / s, -8000. * ns, 500. * ns, [] { return G4UniformRand(); });
    EXPECT_EQ(*train.begin(), 0.);
    for (const G4double* t = train.begin() + 1; t != train.end(); ++t) {
      if (*t < -8000. * ns) {
        beforeWindow += 1.;
      } else if (*t < 0.) {
        earlier += 1.;
      } else {
        later += 1.;
      }
    }
  }
  EXPECT_NEAR(earlier / trains, 0.64, 0.013);
  EXPECT_NEAR(later / trains, 0.04, 0.0032);
  EXPECT_NEAR(beforeWindow / trains, 0.1586, 0.0065);
}

}  // namespace
