// G4VExtDecayer: an external decay generator. G4Decay hands it the particles that have no
// decay table of their own; it returns the products in the parent's rest frame.
#ifndef G4VExtDecayer_hh
#define G4VExtDecayer_hh

#include "globals.hh"

class G4DecayProducts;
class G4Track;

class G4VExtDecayer {
 public:
  explicit G4VExtDecayer(const G4String& name) : decayerName(name) {}
  virtual ~G4VExtDecayer() = default;
  G4VExtDecayer(const G4VExtDecayer&) = delete;
  G4VExtDecayer& operator=(const G4VExtDecayer&) = delete;

  virtual G4DecayProducts* ImportDecayProducts(const G4Track& aTrack) = 0;
  const G4String& GetName() const { return decayerName; }

 protected:
  G4String decayerName;
};

#endif
