// G4EmCalculator: what users ask of the electromagnetic physics, as Geant4's calculator. The
// Get... methods read the tables built for the run (so they need /run/initialize and a couple
// of the material in the region, the world's by default): restricted dE/dx summed over the
// particle's processes, ranges, the energy of a range, a process's cross section per volume and
// mean free path. The Compute... methods call the models directly for any material, with the
// cut given (dE/dx without cut by default): dE/dx of one process or of all, cross sections per
// volume and per atom, mean free paths.
#ifndef G4EmCalculator_hh
#define G4EmCalculator_hh

#include <cfloat>

#include "globals.hh"

class G4Material;
class G4MaterialCutsCouple;
class G4ParticleDefinition;
class G4Region;
class G4VEmModel;
class G4VEmProcess;
class G4VEnergyLossProcess;
class G4VMultipleScattering;
class G4VProcess;

class G4EmCalculator {
 public:
  G4EmCalculator() = default;
  ~G4EmCalculator() = default;
  G4EmCalculator(const G4EmCalculator&) = delete;
  G4EmCalculator& operator=(const G4EmCalculator&) = delete;

  G4double GetDEDX(G4double kinEnergy, const G4ParticleDefinition*, const G4Material*,
                   const G4Region* r = nullptr);
  G4double GetDEDX(G4double kinEnergy, const G4String& part, const G4String& mat,
                   const G4String& regname = "world");
  G4double GetRangeFromRestricteDEDX(G4double kinEnergy, const G4ParticleDefinition*,
                                     const G4Material*, const G4Region* r = nullptr);
  G4double GetCSDARange(G4double kinEnergy, const G4ParticleDefinition*, const G4Material*,
                        const G4Region* r = nullptr);
  G4double GetCSDARange(G4double kinEnergy, const G4String& part, const G4String& mat,
                        const G4String& regname = "world");
  G4double GetRange(G4double kinEnergy, const G4ParticleDefinition*, const G4Material*,
                    const G4Region* r = nullptr);
  G4double GetRange(G4double kinEnergy, const G4String& part, const G4String& mat,
                    const G4String& regname = "world");
  G4double GetKinEnergy(G4double range, const G4ParticleDefinition*, const G4Material*,
                        const G4Region* r = nullptr);
  G4double GetCrossSectionPerVolume(G4double kinEnergy, const G4ParticleDefinition*,
                                    const G4String& processName, const G4Material*,
                                    const G4Region* r = nullptr);
  G4double GetMeanFreePath(G4double kinEnergy, const G4ParticleDefinition*,
                           const G4String& processName, const G4Material*,
                           const G4Region* r = nullptr);
  G4double GetMeanFreePath(G4double kinEnergy, const G4String& part, const G4String& processName,
                           const G4String& mat, const G4String& regname = "world");

  G4double ComputeDEDX(G4double kinEnergy, const G4ParticleDefinition*, const G4String& processName,
                       const G4Material*, G4double cut = DBL_MAX);
  G4double ComputeElectronicDEDX(G4double kinEnergy, const G4ParticleDefinition*,
                                 const G4Material* mat, G4double cut = DBL_MAX);
  G4double ComputeNuclearDEDX(G4double kinEnergy, const G4ParticleDefinition*, const G4Material*);
  G4double ComputeTotalDEDX(G4double kinEnergy, const G4ParticleDefinition*, const G4Material*,
                            G4double cut = DBL_MAX);
  G4double ComputeTotalDEDX(G4double kinEnergy, const G4String& part, const G4String& mat,
                            G4double cut = DBL_MAX);
  G4double ComputeCrossSectionPerVolume(G4double kinEnergy, const G4ParticleDefinition*,
                                        const G4String& processName, const G4Material*,
                                        G4double cut = 0.0);
  G4double ComputeCrossSectionPerAtom(G4double kinEnergy, const G4ParticleDefinition*,
                                      const G4String& processName, G4double Z, G4double A,
                                      G4double cut = 0.0);
  G4double ComputeMeanFreePath(G4double kinEnergy, const G4ParticleDefinition*,
                               const G4String& processName, const G4Material*, G4double cut = 0.0);
  G4double ComputeEnergyCutFromRangeCut(G4double range, const G4ParticleDefinition*,
                                        const G4Material*);

  const G4ParticleDefinition* FindParticle(const G4String&);
  const G4Material* FindMaterial(const G4String&);
  const G4Region* FindRegion(const G4String&);
  const G4MaterialCutsCouple* FindCouple(const G4Material*, const G4Region* r = nullptr);
  G4VProcess* FindProcess(const G4ParticleDefinition* part, const G4String& processName);

  void SetVerbose(G4int val) { verbose = val; }

 private:
  // The model of the process acting at the energy (for any material), and the factor that
  // joins it continuously to the model below, as the tables do.
  G4VEmModel* FindModel(G4VProcess* process, G4double kinEnergy, G4double& smoothing,
                        const G4ParticleDefinition* particle, const G4Material* material,
                        G4double cut, G4bool lambda);
  void Warn(const G4String& what) const;

  G4int verbose = 0;
};

#endif
