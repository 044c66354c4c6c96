// G4VRangeToEnergyConverter: turns a range cut into the kinetic energy at which a particle's
// range in a material equals the cut. For e- and e+ the range is the continuous-slowing-down
// range, integrated over a log grid (50 points per decade from the low edge, 990 eV) of the
// stopping power summed over the elements (Bragg additivity) from ComputeValue(Z, T), the
// stopping power per atom per unit atom density. Results are clamped to [low edge, 10 GeV].
#ifndef G4VRangeToEnergyConverter_hh
#define G4VRangeToEnergyConverter_hh

#include <vector>

#include "globals.hh"

class G4Material;
class G4ParticleDefinition;

class G4VRangeToEnergyConverter {
 public:
  G4VRangeToEnergyConverter() = default;
  virtual ~G4VRangeToEnergyConverter() = default;
  G4VRangeToEnergyConverter(const G4VRangeToEnergyConverter&) = delete;
  G4VRangeToEnergyConverter& operator=(const G4VRangeToEnergyConverter&) = delete;

  virtual G4double Convert(const G4double rangeCut, const G4Material* material);

  // The energy range of all converters (defaults 990 eV and 100 TeV).
  static void SetEnergyRange(const G4double lowedge, const G4double highedge);
  static G4double GetLowEdgeEnergy();
  static G4double GetHighEdgeEnergy();
  // The largest energy a cut may give (default 10 GeV).
  static G4double GetMaxEnergyCut();
  static void SetMaxEnergyCut(const G4double value);

  const G4ParticleDefinition* GetParticleType() const { return theParticle; }
  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

 protected:
  // Per atom per unit atom density: the stopping power (e-, e+) or the absorption cross
  // section (gamma) of element Z at kinetic energy kinEnergy.
  virtual G4double ComputeValue(const G4int Z, const G4double kinEnergy) = 0;

  // The energy grid shared by all converters, from the low edge to the maximum cut.
  static const std::vector<G4double>& EnergyGrid();
  // Sum over the material's elements of atom density times ComputeValue.
  G4double MaterialValue(const G4Material* material, G4double kinEnergy);

  const G4ParticleDefinition* theParticle = nullptr;
  G4int verboseLevel = 1;
};

#endif
