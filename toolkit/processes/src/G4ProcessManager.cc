/*
 * Holds, for one particle, the list of attached processes and the ordered vectors that stepping
 * runs for each DoIt stage. Each process carries an Attribute with one ordering value per stage,
 * an active flag and a serial. Every change to these calls RebuildVectors, which sorts the
 * processes of each stage by ordering, then serial, and regenerates both the DoIt vector and its
 * reversed GPIL twin. Each added or copied process is also entered into the global G4ProcessTable
 * with this manager, and the entry count left in the table decides which manager deletes a shared
 * process.
 */
#include "G4ProcessManager.hh"

#include <algorithm>

#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4ProcessTable.hh"
#include "G4VProcess.hh"
#include "G4ios.hh"

namespace {

// The DoIt and GPIL vectors of a stage sit side by side in theProcVector: idx 2 with typ 1 gives
// slot 5.
constexpr G4int VectorSlot(G4ProcessVectorDoItIndex idx, G4ProcessVectorTypeIndex typ) {
  return 2 * idx + typ;
}

}  // namespace

G4ProcessManager::G4ProcessManager(const G4ParticleDefinition* aParticleType)
    : theProcessList(new G4ProcessVector), theParticleType(aParticleType) {
  for (auto& vector : theProcVector) vector = new G4ProcessVector;
}

G4ProcessManager::G4ProcessManager(G4ProcessManager& right)
    : theAttributes(right.theAttributes),
      theProcessList(new G4ProcessVector(*right.theProcessList)),
      theParticleType(right.theParticleType),
      nextSerial(right.nextSerial),
      firstSerial(right.firstSerial),
      verboseLevel(right.verboseLevel) {
  for (auto& vector : theProcVector) vector = new G4ProcessVector;
  // The copy shares the same process objects, so each gets a second table entry under this
  // manager, which keeps the process alive until both managers release it.
  for (const Attribute& attribute : theAttributes) {
    G4ProcessTable::GetProcessTable()->Insert(attribute.process, this);
  }
  // The stage vectors are regenerated from the copied attributes rather than copied.
  RebuildVectors();
}

G4ProcessManager::~G4ProcessManager() {
  for (auto* vector : theProcVector) delete vector;
  // The table may already be gone at shutdown, and then no process is deleted here.
  if (G4ProcessTable* table = G4ProcessTable::GetProcessTableIfExist()) {
    // The managers share processes (one decay process serves many particles): the last
    // manager to let go of a process deletes it.
    for (const Attribute& attribute : theAttributes) {
      if (table->Remove(attribute.process, this) == 0) delete attribute.process;
    }
  }
  delete theProcessList;
}

G4ParticleDefinition* G4ProcessManager::GetParticleType() const {
  return const_cast<G4ParticleDefinition*>(theParticleType);
}

G4ProcessVector* G4ProcessManager::GetProcessVector(G4ProcessVectorDoItIndex idx,
                                                    G4ProcessVectorTypeIndex typ) const {
  // A stage index out of range yields null instead of reading past the array.
  if (idx < idxAtRest || idx >= NDoit) return nullptr;
  return theProcVector[static_cast<std::size_t>(VectorSlot(idx, typ))];
}

G4int G4ProcessManager::GetProcessVectorIndex(G4VProcess* aProcess, G4ProcessVectorDoItIndex idx,
                                              G4ProcessVectorTypeIndex typ) const {
  const G4ProcessVector* vector = GetProcessVector(idx, typ);
  return vector != nullptr ? vector->index(aProcess) : -1;
}

G4ProcessManager::Attribute* G4ProcessManager::FindAttribute(const G4VProcess* aProcess) {
  for (Attribute& attribute : theAttributes) {
    if (attribute.process == aProcess) return &attribute;
  }
  return nullptr;
}

const G4ProcessManager::Attribute* G4ProcessManager::FindAttribute(
    const G4VProcess* aProcess) const {
  for (const Attribute& attribute : theAttributes) {
    if (attribute.process == aProcess) return &attribute;
  }
  return nullptr;
}

G4int G4ProcessManager::AddProcess(G4VProcess* aProcess, G4int ordAtRestDoIt,
                                   G4int ordAlongStepDoIt, G4int ordPostStepDoIt) {
  const G4String& particleName = theParticleType->GetParticleName();
  if (!aProcess->IsApplicable(*theParticleType)) {
    if (verboseLevel > 1) {
      G4cout << "G4ProcessManager::AddProcess(): process " << aProcess->GetProcessName()
             << " is not applicable to " << particleName << G4endl;
    }
    return -1;
  }
  // A second registration would give the process two places in every stage vector.
  if (FindAttribute(aProcess) != nullptr) {
    G4ExceptionDescription message;
    message << "Process " << aProcess->GetProcessName() << " is already registered for "
            << particleName << ".";
    G4Exception("G4ProcessManager::AddProcess()", "ProcMan102", JustWarning, message);
    return -1;
  }
  Attribute attribute;
  attribute.process = aProcess;
  attribute.ordering = {ordAtRestDoIt, ordAlongStepDoIt, ordPostStepDoIt};
  // Serials grow with each addition, so processes with equal ordering run in the order they were
  // added.
  attribute.serial = nextSerial++;
  theAttributes.push_back(attribute);
  theProcessList->insert(aProcess);
  aProcess->SetProcessManager(this);
  // Insert ignores a repeated (process, manager) pair.
  G4ProcessTable::GetProcessTable()->Insert(aProcess, this);
  RebuildVectors();
  if (verboseLevel > 2) {
    G4cout << "G4ProcessManager::AddProcess(): process " << aProcess->GetProcessName()
           << " added to " << particleName << G4endl;
  }
  // Position of the new process in the process list, counted from 0.
  return GetProcessListLength() - 1;
}

void G4ProcessManager::RebuildVectors() {
  for (G4int idx = idxAtRest; idx < NDoit; ++idx) {
    std::vector<const Attribute*> members;
    for (const Attribute& attribute : theAttributes) {
      // A negative ordering leaves the process out of this stage.
      if (attribute.ordering[static_cast<std::size_t>(idx)] >= 0) members.push_back(&attribute);
    }
    // Orderings 1, 1, 0 with serials 5, 3, 9 sort as (0,9), (1,3), (1,5).
    std::stable_sort(members.begin(), members.end(), [idx](const Attribute* a, const Attribute* b) {
      const auto i = static_cast<std::size_t>(idx);
      if (a->ordering[i] != b->ordering[i]) return a->ordering[i] < b->ordering[i];
      return a->serial < b->serial;
    });
    G4ProcessVector* doIt = theProcVector[static_cast<std::size_t>(
        VectorSlot(static_cast<G4ProcessVectorDoItIndex>(idx), typeDoIt))];
    doIt->clear();
    for (const Attribute* attribute : members) {
      // An inactive process keeps its slot as a null entry, so positions in the vectors do not
      // shift when activation changes.
      doIt->insert(attribute->active ? attribute->process : nullptr);
    }
  }
  CreateGPILvectors();
}

void G4ProcessManager::CreateGPILvectors() {
  for (G4int idx = idxAtRest; idx < NDoit; ++idx) {
    const auto doIt = static_cast<G4ProcessVectorDoItIndex>(idx);
    const G4ProcessVector& doItVector = *GetProcessVector(doIt, typeDoIt);
    G4ProcessVector& gpil = *GetProcessVector(doIt, typeGPIL);
    gpil.clear();
    // The GPIL vector is the DoIt vector reversed: DoIt [A, B, C] gives GPIL [C, B, A].
    for (G4int i = static_cast<G4int>(doItVector.entries()) - 1; i >= 0; --i) {
      gpil.insert(doItVector[i]);
    }
  }
}

G4int G4ProcessManager::GetProcessOrdering(G4VProcess* aProcess, G4ProcessVectorDoItIndex idDoIt) {
  const Attribute* attribute = FindAttribute(aProcess);
  // ordInActive is also the answer for an unknown process or stage.
  if (attribute == nullptr || idDoIt < idxAtRest || idDoIt >= NDoit) return ordInActive;
  return attribute->ordering[static_cast<std::size_t>(idDoIt)];
}

void G4ProcessManager::SetProcessOrdering(G4VProcess* aProcess, G4ProcessVectorDoItIndex idDoIt,
                                          G4int ordDoIt) {
  Attribute* attribute = FindAttribute(aProcess);
  if (attribute == nullptr || idDoIt < idxAtRest || idDoIt >= NDoit) {
    G4ExceptionDescription message;
    message << "Process " << aProcess->GetProcessName() << " is not registered for "
            << theParticleType->GetParticleName() << " (or the DoIt index is invalid).";
    G4Exception("G4ProcessManager::SetProcessOrdering()", "ProcMan110", JustWarning, message);
    return;
  }
  attribute->ordering[static_cast<std::size_t>(idDoIt)] = ordDoIt;
  // A fresh serial puts the process last among those that share the new ordering value.
  attribute->serial = nextSerial++;
  RebuildVectors();
}

void G4ProcessManager::SetProcessOrderingToFirst(G4VProcess* aProcess,
                                                 G4ProcessVectorDoItIndex idDoIt) {
  SetProcessOrdering(aProcess, idDoIt, 0);
  if (Attribute* attribute = FindAttribute(aProcess)) {
    // Ordering 0 is the smallest value still kept in a stage, and firstSerial only decreases, so
    // the latest call here sorts ahead of earlier ones.
    attribute->serial = --firstSerial;
    RebuildVectors();
  }
}

void G4ProcessManager::SetProcessOrderingToSecond(G4VProcess* aProcess,
                                                  G4ProcessVectorDoItIndex idDoIt) {
  SetProcessOrdering(aProcess, idDoIt, 0);
  const G4ProcessVector* doIt = GetProcessVector(idDoIt, typeDoIt);
  Attribute* attribute = FindAttribute(aProcess);
  // Nothing more to do if the process is unknown, the stage is invalid, or the stage holds fewer
  // than two entries.
  if (attribute == nullptr || doIt == nullptr || doIt->entries() < 2) return;
  // Right behind whatever comes first now.
  const Attribute* first = (*doIt)[0] != aProcess ? FindAttribute((*doIt)[0]) : nullptr;
  if (first == nullptr) return;
  attribute->ordering[static_cast<std::size_t>(idDoIt)] =
      first->ordering[static_cast<std::size_t>(idDoIt)];
  // Same ordering as the head and a serial half a step above it, so the sort places it directly
  // behind.
  attribute->serial = first->serial + 0.5;
  RebuildVectors();
}

void G4ProcessManager::SetProcessOrderingToLast(G4VProcess* aProcess,
                                                G4ProcessVectorDoItIndex idDoIt) {
  SetProcessOrdering(aProcess, idDoIt, ordLast);
}

G4VProcess* G4ProcessManager::RemoveProcess(G4VProcess* aProcess) {
  const auto found = std::find_if(theAttributes.begin(), theAttributes.end(),
                                  [aProcess](const Attribute& a) { return a.process == aProcess; });
  if (found == theAttributes.end()) return nullptr;
  // The process is detached but not deleted; it is handed back to the caller.
  theAttributes.erase(found);
  theProcessList->removeAt(theProcessList->index(aProcess));
  G4ProcessTable::GetProcessTable()->Remove(aProcess, this);
  RebuildVectors();
  return aProcess;
}

G4VProcess* G4ProcessManager::RemoveProcess(G4int index) {
  if (index < 0 || index >= GetProcessListLength()) return nullptr;
  // Indices count in theProcessList, not in the sorted stage vectors.
  return RemoveProcess((*theProcessList)[index]);
}

G4VProcess* G4ProcessManager::SetProcessActivation(G4VProcess* aProcess, G4bool fActive) {
  Attribute* attribute = FindAttribute(aProcess);
  if (attribute == nullptr) return nullptr;
  attribute->active = fActive;
  // Rebuilding turns this process's stage entries into nulls, or back, without moving the others.
  RebuildVectors();
  return aProcess;
}

G4VProcess* G4ProcessManager::SetProcessActivation(G4int index, G4bool fActive) {
  if (index < 0 || index >= GetProcessListLength()) return nullptr;
  return SetProcessActivation((*theProcessList)[index], fActive);
}

G4bool G4ProcessManager::GetProcessActivation(G4VProcess* aProcess) const {
  const Attribute* attribute = FindAttribute(aProcess);
  return attribute != nullptr && attribute->active;
}

G4bool G4ProcessManager::GetProcessActivation(G4int index) const {
  if (index < 0 || index >= GetProcessListLength()) return false;
  return GetProcessActivation((*theProcessList)[index]);
}

G4VProcess* G4ProcessManager::GetProcess(const G4String& processName) const {
  for (const Attribute& attribute : theAttributes) {
    if (attribute.process->GetProcessName() == processName) return attribute.process;
  }
  return nullptr;
}

void G4ProcessManager::StartTracking(G4Track* aTrack) {
  for (const Attribute& attribute : theAttributes) {
    // Inactive processes get no per-track setup or cleanup.
    if (attribute.active) attribute.process->StartTracking(aTrack);
  }
}

void G4ProcessManager::EndTracking() {
  for (const Attribute& attribute : theAttributes) {
    if (attribute.active) attribute.process->EndTracking();
  }
}

void G4ProcessManager::DumpInfo() {
  G4cout << "G4ProcessManager: particle[" << theParticleType->GetParticleName() << "]" << G4endl;
  for (std::size_t i = 0; i < theAttributes.size(); ++i) {
    const Attribute& attribute = theAttributes[i];
    G4cout << "[" << i << "]=== process[" << attribute.process->GetProcessName() << " :"
           << G4VProcess::GetProcessTypeName(attribute.process->GetProcessType()) << "]"
           << (attribute.active ? " Active " : " InActive ") << G4endl;
    if (verboseLevel > 0) {
      G4cout << "  Ordering::     AtRest             AlongStep          PostStep   " << G4endl
             << "  Ordering::      " << G4endl << "  index           ";
      for (G4int idx = idxAtRest; idx < NDoit; ++idx) {
        // Position in each stage vector, -1 where the process is absent.
        G4cout << ":    "
               << GetProcessVectorIndex(attribute.process,
                                        static_cast<G4ProcessVectorDoItIndex>(idx), typeDoIt)
               << "    ";
      }
      G4cout << G4endl << "  parameter       ";
      for (G4int ordering : attribute.ordering) G4cout << ":    " << ordering << "    ";
      G4cout << G4endl;
    }
  }
}
