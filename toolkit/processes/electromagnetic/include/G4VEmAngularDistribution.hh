// G4VEmAngularDistribution: base of the generators of secondary directions that models share
// (bremsstrahlung photons, pair leptons, photo-electrons). SampleDirection returns the direction
// of the secondary for the primary, the secondary's final total energy and the target's Z.
#ifndef G4VEmAngularDistribution_hh
#define G4VEmAngularDistribution_hh

#include "G4ThreeVector.hh"
#include "globals.hh"

class G4DynamicParticle;
class G4Material;

class G4VEmAngularDistribution {
 public:
  explicit G4VEmAngularDistribution(const G4String& name) : fName(name) {}
  virtual ~G4VEmAngularDistribution() = default;
  G4VEmAngularDistribution(const G4VEmAngularDistribution&) = delete;
  G4VEmAngularDistribution& operator=(const G4VEmAngularDistribution&) = delete;

  virtual G4ThreeVector& SampleDirection(const G4DynamicParticle* dp, G4double finalTotalEnergy,
                                         G4int Z, const G4Material* mat = nullptr) = 0;
  // Directions of an electron-positron pair (by default each from SampleDirection).
  virtual G4ThreeVector& SamplePairDirections(const G4DynamicParticle* dp, G4double elecKinEnergy,
                                              G4double posiKinEnergy, G4ThreeVector& dirElectron,
                                              G4ThreeVector& dirPositron, G4int Z = 0,
                                              const G4Material* mat = nullptr);

  const G4String& GetName() const { return fName; }
  virtual void PrintGeneratorInformation() const {}

 protected:
  G4ThreeVector fLocalDirection;

 private:
  G4String fName;
};

#endif
