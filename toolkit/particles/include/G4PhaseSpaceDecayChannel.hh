// G4PhaseSpaceDecayChannel: a decay into 1 to 10 daughters distributed by flat phase space
// (constant matrix element): two bodies back to back and isotropic, three bodies uniform in
// the Dalitz plot, more bodies by the Raubold-Lynch method. Daughters with a width get a mass
// drawn from their Breit-Wigner shape, within what the parent mass leaves them, unless fixed
// masses were given with SetDaughterMasses().

#ifndef G4PhaseSpaceDecayChannel_hh
#define G4PhaseSpaceDecayChannel_hh

#include "G4VDecayChannel.hh"
#include "globals.hh"

class G4PhaseSpaceDecayChannel : public G4VDecayChannel {
 public:
  enum { MAX_N = 10 };

  explicit G4PhaseSpaceDecayChannel(G4int Verbose = 1);
  G4PhaseSpaceDecayChannel(const G4String& theParentName, G4double theBR,
                           G4int theNumberOfDaughters, const G4String& theDaughterName1,
                           const G4String& theDaughterName2 = "",
                           const G4String& theDaughterName3 = "",
                           const G4String& theDaughterName4 = "",
                           const G4String& theDaughterName5 = "");
  ~G4PhaseSpaceDecayChannel() override = default;

  // nullptr, with a warning, when the decay is closed at this parent mass.
  G4DecayProducts* DecayIt(G4double parentMass = -1.0) override;

  // Fixes the daughters' masses (one per daughter) instead of their PDG masses; false when a
  // mass is negative.
  G4bool SetDaughterMasses(G4double masses[]);

  G4bool IsOKWithParentMass(G4double parentMass) override;

  // Momentum of either daughter in the two-body decay of mass e into masses p1 and p2; -1
  // when e < p1 + p2.
  static G4double Pmx(G4double e, G4double p1, G4double p2);

 private:
  // Daughter masses for one decay; false when they cannot fit into parentMass.
  G4bool ChooseDaughterMasses(G4double parentMass, G4double* masses) const;

  G4double givenDaughterMasses[MAX_N] = {};
  G4bool useGivenDaughterMass = false;
};

#endif
