// G4ClassificationOfNewTrack: where the stacking puts a new track: tracked in this stage
// (fUrgent), in the next stage (fWaiting, and the additional waiting stacks fWaiting_1 to 10),
// in the next event (fPostpone), or dropped (fKill).
#ifndef G4ClassificationOfNewTrack_hh
#define G4ClassificationOfNewTrack_hh

enum G4ClassificationOfNewTrack {
  fUrgent = 0,
  fWaiting = 1,
  fPostpone = -1,
  fKill = -9,
  fWaiting_1 = 11,
  fWaiting_2 = 12,
  fWaiting_3 = 13,
  fWaiting_4 = 14,
  fWaiting_5 = 15,
  fWaiting_6 = 16,
  fWaiting_7 = 17,
  fWaiting_8 = 18,
  fWaiting_9 = 19,
  fWaiting_10 = 20
};

#endif
