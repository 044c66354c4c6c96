/*
 * Keeps one process-wide registry of hadronic processes, their models and the particles each
 * process was prepared for, and answers cross-section queries from it. Processes enter through
 * Register, RegisterParticle (called from PreparePhysicsTable) and RegisterInteraction, and each
 * of these ignores duplicates. DeRegister removes a process and all of its particle entries.
 * PerAtom and PerVolume sum GetElementCrossSection over the matching particle entries, filtered by
 * sub-type or taking all, and each public getter only chooses that filter.
 */
#include "G4HadronicProcessStore.hh"

#include <algorithm>

#include "G4CrossSectionDataStore.hh"
#include "G4DynamicParticle.hh"
#include "G4Element.hh"
#include "G4HadronicInteraction.hh"
#include "G4HadronicProcess.hh"
#include "G4Material.hh"
#include "G4ParticleDefinition.hh"
#include "G4SystemOfUnits.hh"
#include "G4ios.hh"
#include "detail/HadronicProcessStoreMessenger.hh"

namespace {
// Sub-type value meaning "every process in flight".
constexpr G4int kAllInFlight = -1;
}  // namespace

G4HadronicProcessStore* G4HadronicProcessStore::Instance() {
  // A function-local static, built on first use and shared by every caller; its messenger is
  // created with a pointer back to it.
  static G4HadronicProcessStore store;
  return &store;
}

G4HadronicProcessStore::G4HadronicProcessStore()
    : messenger(std::make_unique<detail::HadronicProcessStoreMessenger>(this)) {}

G4HadronicProcessStore::~G4HadronicProcessStore() = default;

void G4HadronicProcessStore::Register(G4HadronicProcess* process) {
  // A linear search keeps the list free of duplicates while keeping the order of first
  // registration.
  if (std::find(processes.begin(), processes.end(), process) == processes.end()) {
    processes.push_back(process);
  }
}

void G4HadronicProcessStore::RegisterParticle(G4HadronicProcess* process,
                                              const G4ParticleDefinition* particle) {
  // Makes sure the process is in the process list too, then adds the pair once; a process prepared
  // for several particles gets one entry for each.
  Register(process);
  for (const Entry& entry : particleProcesses) {
    if (entry.process == process && entry.particle == particle) return;
  }
  particleProcesses.push_back({process, particle});
}

void G4HadronicProcessStore::RegisterInteraction(G4HadronicProcess* process,
                                                 G4HadronicInteraction* model) {
  Register(process);
  // Each model is kept once; DeRegister does not touch this list.
  if (std::find(models.begin(), models.end(), model) == models.end()) models.push_back(model);
}

void G4HadronicProcessStore::DeRegister(G4HadronicProcess* process) {
  // The erase-remove idiom drops every entry for the process from both lists.
  processes.erase(std::remove(processes.begin(), processes.end(), process), processes.end());
  particleProcesses.erase(
      std::remove_if(particleProcesses.begin(), particleProcesses.end(),
                     [process](const Entry& entry) { return entry.process == process; }),
      particleProcesses.end());
}

G4HadronicProcess* G4HadronicProcessStore::FindProcess(const G4ParticleDefinition* particle,
                                                       G4HadronicProcessType subType) {
  // Returns the first match in registration order; later processes with the same particle and
  // sub-type are not reached.
  for (const Entry& entry : particleProcesses) {
    if (entry.particle == particle && entry.process->GetProcessSubType() == subType) {
      return entry.process;
    }
  }
  return nullptr;
}

G4double G4HadronicProcessStore::PerAtom(const G4ParticleDefinition* particle,
                                         G4double kineticEnergy, const G4Element* element,
                                         const G4Material* material, G4int subType) {
  // A null particle or element gives zero, and a particle with no entries also sums to zero.
  if (particle == nullptr || element == nullptr) return 0.;
  const G4DynamicParticle probe(particle, G4ThreeVector(0., 0., 1.), kineticEnergy);
  G4double sum = 0.;
  for (const Entry& entry : particleProcesses) {
    // Processes whose PostStepDoIt is switched off are left out of the sum.
    if (entry.particle != particle || !entry.process->isPostStepDoItIsEnabled()) continue;
    if (subType != kAllInFlight && entry.process->GetProcessSubType() != subType) continue;
    // Each term already includes that process's scale factor. Example: elastic 1 b and inelastic 2
    // b give 3 b for all in flight, or 2 b for fHadronInelastic.
    sum += entry.process->GetElementCrossSection(&probe, element, material);
  }
  return sum;
}

G4double G4HadronicProcessStore::PerVolume(const G4ParticleDefinition* particle,
                                           G4double kineticEnergy, const G4Material* material,
                                           G4int subType) {
  if (material == nullptr) return 0.;
  // Atom densities are indexed like the elements, so the sum is n1*s1 + n2*s2 + ...; for example,
  // densities 2 and 1 with per-atom values 3 and 6 give 12.
  const G4double* atoms = material->GetVecNbOfAtomsPerVolume();
  G4double sum = 0.;
  for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
    sum += atoms[i] * PerAtom(particle, kineticEnergy, material->GetElement(static_cast<G4int>(i)),
                              material, subType);
  }
  return sum;
}

G4double G4HadronicProcessStore::GetCrossSectionPerAtom(const G4ParticleDefinition* particle,
                                                        G4double kineticEnergy,
                                                        const G4Element* element,
                                                        const G4Material* material) {
  // kAllInFlight sums every enabled process registered for the particle, whatever its sub-type.
  return PerAtom(particle, kineticEnergy, element, material, kAllInFlight);
}

G4double G4HadronicProcessStore::GetCrossSectionPerVolume(const G4ParticleDefinition* particle,
                                                          G4double kineticEnergy,
                                                          const G4VProcess* process,
                                                          const G4Material* material) {
  // Any process that is not a G4HadronicProcess gives zero.
  const auto* hadronic = dynamic_cast<const G4HadronicProcess*>(process);
  if (hadronic == nullptr) return 0.;
  // Only the sub-type is taken from the process, so every registered process of that sub-type for
  // the particle is summed, not just the one passed in.
  return PerVolume(particle, kineticEnergy, material, hadronic->GetProcessSubType());
}

G4double G4HadronicProcessStore::GetElasticCrossSectionPerAtom(const G4ParticleDefinition* particle,
                                                               G4double kineticEnergy,
                                                               const G4Element* element,
                                                               const G4Material* material) {
  return PerAtom(particle, kineticEnergy, element, material, fHadronElastic);
}

G4double G4HadronicProcessStore::GetInelasticCrossSectionPerAtom(
    const G4ParticleDefinition* particle, G4double kineticEnergy, const G4Element* element,
    const G4Material* material) {
  return PerAtom(particle, kineticEnergy, element, material, fHadronInelastic);
}

G4double G4HadronicProcessStore::GetCaptureCrossSectionPerAtom(const G4ParticleDefinition* particle,
                                                               G4double kineticEnergy,
                                                               const G4Element* element,
                                                               const G4Material* material) {
  return PerAtom(particle, kineticEnergy, element, material, fCapture);
}

G4double G4HadronicProcessStore::GetElasticCrossSectionPerVolume(
    const G4ParticleDefinition* particle, G4double kineticEnergy, const G4Material* material) {
  return PerVolume(particle, kineticEnergy, material, fHadronElastic);
}

G4double G4HadronicProcessStore::GetInelasticCrossSectionPerVolume(
    const G4ParticleDefinition* particle, G4double kineticEnergy, const G4Material* material) {
  return PerVolume(particle, kineticEnergy, material, fHadronInelastic);
}

G4double G4HadronicProcessStore::GetCaptureCrossSectionPerVolume(
    const G4ParticleDefinition* particle, G4double kineticEnergy, const G4Material* material) {
  return PerVolume(particle, kineticEnergy, material, fCapture);
}

void G4HadronicProcessStore::PrintInfo(const G4ParticleDefinition* particle) {
  // The particle must not be null. Only processes entered through RegisterParticle are listed.
  G4cout << "Hadronic processes for " << particle->GetParticleName() << ":" << G4endl;
  for (const Entry& entry : particleProcesses) {
    if (entry.particle == particle) entry.process->ProcessDescription(G4cout);
  }
}

void G4HadronicProcessStore::Dump(G4int level) {
  // A level of zero or below prints nothing, and every positive level prints the same summary.
  if (level <= 0) return;
  G4cout << "=== Hadronic processes: " << processes.size() << ", models: " << models.size()
         << " ===" << G4endl;
  for (const Entry& entry : particleProcesses) {
    G4cout << "  " << entry.particle->GetParticleName() << ": ";
    entry.process->ProcessDescription(G4cout);
  }
}
