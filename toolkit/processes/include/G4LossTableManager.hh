// G4LossTableManager: the manager of the electromagnetic energy-loss services. Every
// electromagnetic process, model and fluctuation model registers with it. When the energy-loss
// processes of a particle have built their own dE/dx tables, it sums them (restricted and
// unrestricted) into the particle's ionisation process and integrates the range, inverse-range
// and CSDA-range tables from the sums; it then serves GetDEDX, GetRange, GetCSDARange and
// GetEnergy for any particle and couple. It also holds the Birks saturation service. It lives
// for the whole program (never destroyed, so that processes deleted late can deregister) and
// deletes nothing: models stay with the processes that use them until the end.
#ifndef G4LossTableManager_hh
#define G4LossTableManager_hh

#include <memory>
#include <vector>

#include "globals.hh"

class G4EmSaturation;
class G4MaterialCutsCouple;
class G4ParticleDefinition;
class G4VEmFluctuationModel;
class G4VEmModel;
class G4VEmProcess;
class G4VEnergyLossProcess;
class G4VMultipleScattering;

class G4LossTableManager {
 public:
  static G4LossTableManager* Instance();
  ~G4LossTableManager();
  G4LossTableManager(const G4LossTableManager&) = delete;
  G4LossTableManager& operator=(const G4LossTableManager&) = delete;

  void Register(G4VEnergyLossProcess* p);
  void DeRegister(G4VEnergyLossProcess* p);
  void Register(G4VEmProcess* p);
  void DeRegister(G4VEmProcess* p);
  void Register(G4VMultipleScattering* p);
  void DeRegister(G4VMultipleScattering* p);
  void Register(G4VEmModel* p);
  void DeRegister(G4VEmModel* p);
  void Register(G4VEmFluctuationModel* p);
  void DeRegister(G4VEmFluctuationModel* p);

  // Called by each energy-loss process of the particle before and after its own tables are
  // built; after the last one the sums, ranges and inverse ranges go to the ionisation process.
  void PreparePhysicsTable(const G4ParticleDefinition* particle, G4VEnergyLossProcess* p);
  void BuildPhysicsTable(const G4ParticleDefinition* particle, G4VEnergyLossProcess* p);

  // Lookups in the particle's tables (0, or DBL_MAX for a range, without an ionisation process).
  G4double GetDEDX(const G4ParticleDefinition* aParticle, G4double kineticEnergy,
                   const G4MaterialCutsCouple* couple);
  G4double GetRange(const G4ParticleDefinition* aParticle, G4double kineticEnergy,
                    const G4MaterialCutsCouple* couple);
  G4double GetCSDARange(const G4ParticleDefinition* aParticle, G4double kineticEnergy,
                        const G4MaterialCutsCouple* couple);
  G4double GetRangeFromRestricteDEDX(const G4ParticleDefinition* aParticle, G4double kineticEnergy,
                                     const G4MaterialCutsCouple* couple);
  G4double GetEnergy(const G4ParticleDefinition* aParticle, G4double range,
                     const G4MaterialCutsCouple* couple);

  // The particle's ionisation process with built tables, or null.
  G4VEnergyLossProcess* GetEnergyLossProcess(const G4ParticleDefinition* aParticle);
  const std::vector<G4VEnergyLossProcess*>& GetEnergyLossProcessVector() { return loss_vector; }
  const std::vector<G4VEmProcess*>& GetEmProcessVector() { return emp_vector; }
  const std::vector<G4VMultipleScattering*>& GetMultipleScatteringVector() { return msc_vector; }

  G4EmSaturation* EmSaturation();
  G4bool IsMaster() const { return true; }
  void SetVerbose(G4int val) { verbose = val; }
  G4int GetVerbose() const { return verbose; }

 private:
  G4LossTableManager();
  // Sums the tables of the particle's active energy-loss processes into its ionisation process.
  void BuildTables(const G4ParticleDefinition* particle);

  std::vector<G4VEnergyLossProcess*> loss_vector;
  std::vector<G4bool> built;
  std::vector<G4VEmProcess*> emp_vector;
  std::vector<G4VMultipleScattering*> msc_vector;
  std::vector<G4VEmModel*> mod_vector;
  std::vector<G4VEmFluctuationModel*> fmod_vector;
  const G4ParticleDefinition* lastParticle = nullptr;
  G4VEnergyLossProcess* lastProcess = nullptr;
  std::unique_ptr<G4EmSaturation> emSaturation;
  G4int verbose = 1;
};

#endif
