// SegmentSD: the sensitive-detector behaviour of detsim. Each event it opens one collection of
// hit segments; every step with an energy deposit either extends the most recent segment (same
// track, same volume instance, no boundary crossed since) or starts a new one. Constant work per
// step: only the most recent segment is ever tried. The detector kinds fix the collection name
// and the segment kind (GetNewHit).

#ifndef SegmentSD_hh
#define SegmentSD_hh

#include "G4THitsCollection.hh"
#include "G4VSensitiveDetector.hh"
#include "HitSegment.hh"

class G4HCofThisEvent;
class G4Step;
class G4TouchableHistory;

using HitSegmentCollection = G4THitsCollection<HitSegment>;

class SegmentSD : public G4VSensitiveDetector {
 public:
  explicit SegmentSD(const G4String& name);
  ~SegmentSD() override = default;

  void Initialize(G4HCofThisEvent* collections) override;
  void EndOfEvent(G4HCofThisEvent* collections) override;
  G4bool ProcessHits(G4Step* step, G4TouchableHistory* history) override;

  // A new, empty segment of this detector's kind.
  virtual HitSegment* GetNewHit();

 private:
  void StartSegment(G4Step* step);

  HitSegmentCollection* fHitsCollection = nullptr;
  G4int fCollectionID = -1;
  G4int fCurrentHit = -1;
};

#endif
