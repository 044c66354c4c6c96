// G4ProcessManager: the processes of one particle type and their order at rest, along and after
// the step. DoIt lists go by increasing ordering parameter (ordInActive leaves a process out;
// ties in the order of addition), GPIL lists the other way round, so the transportation
// (parameter 0) acts first and proposes last. Inactivated processes leave nulls. A process shared
// by several managers is deleted with the last of them.
#ifndef G4ProcessManager_hh
#define G4ProcessManager_hh

#include <array>
#include <vector>

#include "G4ProcessVector.hh"
#include "globals.hh"

class G4ParticleDefinition;
class G4Track;
class G4VProcess;

enum G4ProcessVectorTypeIndex { typeGPIL = 0, typeDoIt = 1 };
enum G4ProcessVectorDoItIndex {
  idxAll = -1,
  idxAtRest = 0,
  idxAlongStep = 1,
  idxPostStep = 2,
  NDoit = 3
};
enum G4ProcessVectorOrdering { ordInActive = -1, ordDefault = 1000, ordLast = 9999 };

class G4ProcessManager {
 public:
  explicit G4ProcessManager(const G4ParticleDefinition* aParticleType);
  G4ProcessManager(G4ProcessManager& right);
  G4ProcessManager() = delete;
  G4ProcessManager& operator=(const G4ProcessManager&) = delete;
  virtual ~G4ProcessManager();

  G4bool operator==(const G4ProcessManager& right) const { return this == &right; }
  G4bool operator!=(const G4ProcessManager& right) const { return this != &right; }

  // Every process of the particle, active or not, in the order of addition.
  G4ProcessVector* GetProcessList() const { return theProcessList; }
  G4int GetProcessListLength() const { return static_cast<G4int>(theProcessList->entries()); }
  G4int GetProcessIndex(G4VProcess* aProcess) const { return theProcessList->index(aProcess); }

  G4ProcessVector* GetProcessVector(G4ProcessVectorDoItIndex idx,
                                    G4ProcessVectorTypeIndex typ = typeGPIL) const;
  G4ProcessVector* GetAtRestProcessVector(G4ProcessVectorTypeIndex typ = typeGPIL) const {
    return GetProcessVector(idxAtRest, typ);
  }
  G4ProcessVector* GetAlongStepProcessVector(G4ProcessVectorTypeIndex typ = typeGPIL) const {
    return GetProcessVector(idxAlongStep, typ);
  }
  G4ProcessVector* GetPostStepProcessVector(G4ProcessVectorTypeIndex typ = typeGPIL) const {
    return GetProcessVector(idxPostStep, typ);
  }

  G4int GetProcessVectorIndex(G4VProcess* aProcess, G4ProcessVectorDoItIndex idx,
                              G4ProcessVectorTypeIndex typ = typeGPIL) const;
  G4int GetAtRestIndex(G4VProcess* aProcess, G4ProcessVectorTypeIndex typ = typeGPIL) const {
    return GetProcessVectorIndex(aProcess, idxAtRest, typ);
  }
  G4int GetAlongStepIndex(G4VProcess* aProcess, G4ProcessVectorTypeIndex typ = typeGPIL) const {
    return GetProcessVectorIndex(aProcess, idxAlongStep, typ);
  }
  G4int GetPostStepIndex(G4VProcess* aProcess, G4ProcessVectorTypeIndex typ = typeGPIL) const {
    return GetProcessVectorIndex(aProcess, idxPostStep, typ);
  }

  // Adds the process with its three ordering parameters; returns its index in the process
  // list, or -1 when it is not applicable to the particle or already present.
  G4int AddProcess(G4VProcess* aProcess, G4int ordAtRestDoIt = ordInActive,
                   G4int ordAlongSteptDoIt = ordInActive, G4int ordPostStepDoIt = ordInActive);
  G4int AddRestProcess(G4VProcess* aProcess, G4int ord = ordDefault) {
    return AddProcess(aProcess, ord, ordInActive, ordInActive);
  }
  G4int AddDiscreteProcess(G4VProcess* aProcess, G4int ord = ordDefault) {
    return AddProcess(aProcess, ordInActive, ordInActive, ord);
  }
  G4int AddContinuousProcess(G4VProcess* aProcess, G4int ord = ordDefault) {
    return AddProcess(aProcess, ordInActive, ord, ordInActive);
  }

  G4int GetProcessOrdering(G4VProcess* aProcess, G4ProcessVectorDoItIndex idDoIt);
  void SetProcessOrdering(G4VProcess* aProcess, G4ProcessVectorDoItIndex idDoIt,
                          G4int ordDoIt = ordDefault);
  void SetProcessOrderingToFirst(G4VProcess* aProcess, G4ProcessVectorDoItIndex idDoIt);
  void SetProcessOrderingToSecond(G4VProcess* aProcess, G4ProcessVectorDoItIndex idDoIt);
  void SetProcessOrderingToLast(G4VProcess* aProcess, G4ProcessVectorDoItIndex idDoIt);

  // The removed process (now the caller's), or null when absent.
  G4VProcess* RemoveProcess(G4VProcess* aProcess);
  G4VProcess* RemoveProcess(G4int index);

  G4VProcess* SetProcessActivation(G4VProcess* aProcess, G4bool fActive);
  G4VProcess* SetProcessActivation(G4int index, G4bool fActive);
  G4bool GetProcessActivation(G4VProcess* aProcess) const;
  G4bool GetProcessActivation(G4int index) const;

  G4ParticleDefinition* GetParticleType() const;
  void SetParticleType(const G4ParticleDefinition* aParticle) { theParticleType = aParticle; }
  G4VProcess* GetProcess(const G4String& processName) const;

  // Rebuilds the GPIL lists from the DoIt lists (done after every change anyway).
  void CreateGPILvectors();
  void StartTracking(G4Track* aTrack = nullptr);
  void EndTracking();

  void DumpInfo();
  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

  enum { SizeOfProcVectorArray = 6 };

 private:
  struct Attribute {
    G4VProcess* process = nullptr;
    G4bool active = true;
    std::array<G4int, NDoit> ordering{ordInActive, ordInActive, ordInActive};
    G4double serial = 0.;
  };

  Attribute* FindAttribute(const G4VProcess* aProcess);
  const Attribute* FindAttribute(const G4VProcess* aProcess) const;
  // Rebuilds all six lists from the attributes.
  void RebuildVectors();

  std::vector<Attribute> theAttributes;
  std::array<G4ProcessVector*, SizeOfProcVectorArray> theProcVector{};
  G4ProcessVector* theProcessList = nullptr;
  const G4ParticleDefinition* theParticleType = nullptr;
  G4double nextSerial = 0.;
  G4double firstSerial = 0.;
  G4int verboseLevel = 1;
};

#endif
