// G4DecayProducts: the outcome of one decay: a copy of the decaying parent and the daughters
// it produced, which the products own. Decay channels fill them in the parent's rest frame;
// Boost() carries the whole set into the frame where the parent moves. IsChecked() verifies
// that the daughters' four-momenta add up to the parent's.

#ifndef G4DecayProducts_hh
#define G4DecayProducts_hh

#include <vector>

#include "G4DynamicParticle.hh"
#include "G4ThreeVector.hh"
#include "globals.hh"

class G4DecayProducts {
 public:
  using G4DecayProductVector = std::vector<G4DynamicParticle*>;

  G4DecayProducts();
  explicit G4DecayProducts(const G4DynamicParticle& aParticle);
  G4DecayProducts(const G4DecayProducts& right);
  G4DecayProducts& operator=(const G4DecayProducts& right);
  ~G4DecayProducts();

  G4bool operator==(const G4DecayProducts& right) const { return this == &right; }
  G4bool operator!=(const G4DecayProducts& right) const { return this != &right; }

  const G4DynamicParticle* GetParentParticle() const { return theParentParticle; }
  void SetParentParticle(const G4DynamicParticle& aParticle);

  // Boosts parent and daughters from the parent's rest frame into the frame where the parent
  // has this total energy and moves along momentumDirection.
  void Boost(G4double totalEnergy, const G4ThreeVector& momentumDirection);
  // Boosts parent and daughters by the velocity (betax, betay, betaz), in units of c.
  void Boost(G4double betax, G4double betay, G4double betaz);

  // Removes the last daughter and hands it to the caller; nullptr when there is none.
  G4DynamicParticle* PopProducts();
  // Takes ownership of a daughter; returns the number of daughters.
  G4int PushProducts(G4DynamicParticle* aParticle);

  // The anIndex-th daughter, nullptr for an index out of range.
  G4DynamicParticle* operator[](G4int anIndex) const;
  G4int entries() const { return static_cast<G4int>(theProductVector.size()); }

  // True when the daughters' total energy and momentum equal the parent's, to a relative
  // 1e-9 of the parent's energy; otherwise prints the imbalance and returns false.
  G4bool IsChecked() const;

  void DumpInfo() const;

 private:
  void DeleteAll();

  G4DynamicParticle* theParentParticle = nullptr;
  G4DecayProductVector theProductVector;
};

#endif
