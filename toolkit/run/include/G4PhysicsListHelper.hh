// G4PhysicsListHelper: registers processes with particles at Geant4's standard orderings, found
// from the process sub-type in the ordering table (transportation first, then the
// electromagnetic processes, decay, the hadronic processes (at rest or after the step) and the
// step limiters at 1000), and adds the transportation to every particle. An unknown sub-type
// is fatal, as it would put the process out of order.
#ifndef G4PhysicsListHelper_hh
#define G4PhysicsListHelper_hh

#include <vector>

#include "globals.hh"

class G4ParticleDefinition;
class G4VProcess;

struct G4PhysicsListOrderingParameter {
  G4String processTypeName = "NONE";
  G4int processType = -1;
  G4int processSubType = -1;
  G4int ordering[3] = {-1, -1, -1};
  G4int flags = 0;
  G4bool isDuplicable = false;
};

class G4PhysicsListHelper {
 public:
  static G4PhysicsListHelper* GetPhysicsListHelper();
  G4PhysicsListHelper(const G4PhysicsListHelper&) = delete;
  G4PhysicsListHelper& operator=(const G4PhysicsListHelper&) = delete;

  // Checks that the basic particles (e-, e+, gamma, proton, geantino, ...) are defined.
  void CheckParticleList() const;
  void AddTransportation();
  void UseCoupledTransportation(G4bool vl = true) { useCoupledTransportation = vl; }
  G4bool RegisterProcess(G4VProcess* process, G4ParticleDefinition* particle);

  void DumpOrdingParameterTable(G4int subType = -1) const;
  G4PhysicsListOrderingParameter GetOrdingParameter(G4int subType) const;
  void SetVerboseLevel(G4int value) { verboseLevel = value; }
  G4int GetVerboseLevel() const { return verboseLevel; }

 private:
  G4PhysicsListHelper();

  std::vector<G4PhysicsListOrderingParameter> theTable;
  G4bool useCoupledTransportation = false;
  G4int verboseLevel = 1;
};

#endif
