// G4VUserEventInformation: base of the information a user attaches to an event; the event
// owns and deletes it.
#ifndef G4VUserEventInformation_hh
#define G4VUserEventInformation_hh

class G4VUserEventInformation {
 public:
  G4VUserEventInformation() = default;
  virtual ~G4VUserEventInformation() = default;
  virtual void Print() const = 0;
};

#endif
