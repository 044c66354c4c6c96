// EngineRandom: ROOT's random-number interface drawing from the toolkit's engine, so that the
// draws ROOT makes for detsim (TH1::GetRandom, TRandom::Gaus) follow the engine's seeds and saved
// states (/random/setSeeds, /random/resetEngineFrom) like every other random number of an event.
// Seeding it through ROOT has no effect: the engine is seeded through the toolkit.

#ifndef EngineRandom_hh
#define EngineRandom_hh

#include "TRandom.h"

class EngineRandom : public TRandom {
 public:
  using TRandom::Rndm;
  Double_t Rndm() override;
  void RndmArray(Int_t n, Float_t* array) override;
  void RndmArray(Int_t n, Double_t* array) override;
};

#endif
