// G4HadronicProcessStore: the registry of the hadronic processes and models that exist, with
// the particles each process serves. It answers cross-section queries by particle, energy and
// element (elastic, inelastic, capture, their sum), prints what is registered, and holds the
// hadronic verbose level (/process/had/verbose).
#ifndef G4HadronicProcessStore_hh
#define G4HadronicProcessStore_hh

#include <memory>
#include <vector>

#include "G4HadronicProcessType.hh"
#include "globals.hh"

class G4Element;
class G4HadronicInteraction;
class G4HadronicProcess;
class G4Material;
class G4ParticleDefinition;
class G4VProcess;

namespace detail {
class HadronicProcessStoreMessenger;
}

class G4HadronicProcessStore {
 public:
  static G4HadronicProcessStore* Instance();
  ~G4HadronicProcessStore();
  G4HadronicProcessStore(const G4HadronicProcessStore&) = delete;
  G4HadronicProcessStore& operator=(const G4HadronicProcessStore&) = delete;

  // Cross sections per atom (mm2) and per volume (1/mm) of the particle's processes in flight.
  G4double GetCrossSectionPerAtom(const G4ParticleDefinition* particle, G4double kineticEnergy,
                                  const G4Element* element, const G4Material* material = nullptr);
  G4double GetCrossSectionPerVolume(const G4ParticleDefinition* particle, G4double kineticEnergy,
                                    const G4VProcess* process, const G4Material* material);
  G4double GetElasticCrossSectionPerAtom(const G4ParticleDefinition* particle,
                                         G4double kineticEnergy, const G4Element* element,
                                         const G4Material* material = nullptr);
  G4double GetInelasticCrossSectionPerAtom(const G4ParticleDefinition* particle,
                                           G4double kineticEnergy, const G4Element* element,
                                           const G4Material* material = nullptr);
  G4double GetCaptureCrossSectionPerAtom(const G4ParticleDefinition* particle,
                                         G4double kineticEnergy, const G4Element* element,
                                         const G4Material* material = nullptr);
  G4double GetElasticCrossSectionPerVolume(const G4ParticleDefinition* particle,
                                           G4double kineticEnergy, const G4Material* material);
  G4double GetInelasticCrossSectionPerVolume(const G4ParticleDefinition* particle,
                                             G4double kineticEnergy, const G4Material* material);
  G4double GetCaptureCrossSectionPerVolume(const G4ParticleDefinition* particle,
                                           G4double kineticEnergy, const G4Material* material);

  // The particle's process of that sub-type, or nullptr.
  G4HadronicProcess* FindProcess(const G4ParticleDefinition*, G4HadronicProcessType subType);

  void Register(G4HadronicProcess*);
  void RegisterParticle(G4HadronicProcess*, const G4ParticleDefinition*);
  void RegisterInteraction(G4HadronicProcess*, G4HadronicInteraction*);
  void DeRegister(G4HadronicProcess*);

  // Prints the processes of the particle with their models and data sets.
  void PrintInfo(const G4ParticleDefinition*);
  void Dump(G4int level);
  void SetVerbose(G4int val) { verbose = val; }
  G4int GetVerbose() const { return verbose; }

 private:
  G4HadronicProcessStore();
  G4double PerAtom(const G4ParticleDefinition* particle, G4double kineticEnergy,
                   const G4Element* element, const G4Material* material, G4int subType);
  G4double PerVolume(const G4ParticleDefinition* particle, G4double kineticEnergy,
                     const G4Material* material, G4int subType);

  struct Entry {
    G4HadronicProcess* process;
    const G4ParticleDefinition* particle;
  };
  std::vector<G4HadronicProcess*> processes;
  std::vector<Entry> particleProcesses;
  std::vector<G4HadronicInteraction*> models;
  std::unique_ptr<detail::HadronicProcessStoreMessenger> messenger;
  G4int verbose = 1;
};

#endif
