// G4VUserTrackInformation: base of the information a user attaches to a track (through
// G4Track::SetUserInformation); the track owns and deletes it.
#ifndef G4VUserTrackInformation_hh
#define G4VUserTrackInformation_hh

#include "globals.hh"

class G4VUserTrackInformation {
 public:
  G4VUserTrackInformation() = default;
  explicit G4VUserTrackInformation(const G4String& infoType) : pType(infoType) {}
  G4VUserTrackInformation(const G4VUserTrackInformation&) = default;
  G4VUserTrackInformation& operator=(const G4VUserTrackInformation&) = default;
  virtual ~G4VUserTrackInformation() = default;

  virtual void Print() const {}
  const G4String& GetType() const { return pType; }

 protected:
  G4String pType = "NONE";
};

#endif
