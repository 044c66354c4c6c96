/*
 * Helps physics lists register processes in a fixed order. A table maps each process sub-type to
 * its orderings for at rest, along step and post step. RegisterProcess looks up the process's
 * sub-type there and adds the process to the particle's process manager with those orderings.
 * AddTransportation shares a single transportation process among all particles, and
 * CheckParticleList warns about missing basic particles. All of this needs every particle to have
 * a process manager first.
 */
#include "G4PhysicsListHelper.hh"

#include <iomanip>

#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4ProcessManager.hh"
#include "G4Transportation.hh"
#include "G4VProcess.hh"
#include "G4ios.hh"

namespace {

// Geant4's ordering of the process sub-types: at rest, along step, post step (-1: inactive).
const G4PhysicsListOrderingParameter kOrdering[] = {
    {"Transportation", fTransportation, 91, {-1, 0, 0}, 0, false},
    {"CoupleTrans", fTransportation, 92, {-1, 0, 0}, 0, false},
    {"CoulombScat", fElectromagnetic, 1, {-1, -1, 1000}, 0, false},
    {"Ionisation", fElectromagnetic, 2, {-1, 2, 2}, 0, false},
    {"Brems", fElectromagnetic, 3, {-1, -1, 3}, 0, false},
    {"PairProdCharged", fElectromagnetic, 4, {-1, -1, 4}, 0, false},
    {"Annih", fElectromagnetic, 5, {5, -1, 5}, 0, false},
    {"AnnihToMuMu", fElectromagnetic, 6, {-1, -1, 6}, 0, false},
    {"AnnihToHad", fElectromagnetic, 7, {-1, -1, 7}, 0, false},
    {"NuclearStopp", fElectromagnetic, 8, {-1, 8, -1}, 0, false},
    {"Msc", fElectromagnetic, 10, {-1, 1, -1}, 0, false},
    {"Rayleigh", fElectromagnetic, 11, {-1, -1, 1000}, 0, false},
    {"PhotoElectric", fElectromagnetic, 12, {-1, -1, 1000}, 0, false},
    {"Compton", fElectromagnetic, 13, {-1, -1, 1000}, 0, false},
    {"Conv", fElectromagnetic, 14, {-1, -1, 1000}, 0, false},
    {"ConvToMuMu", fElectromagnetic, 15, {-1, -1, 1000}, 0, false},
    {"GammaGeneral", fElectromagnetic, 16, {-1, -1, 1000}, 0, false},
    {"Decay", fDecay, 201, {1000, -1, 1000}, 0, false},
    {"DecayWSpin", fDecay, 202, {1000, -1, 1000}, 0, false},
    {"DecayPiSpin", fDecay, 203, {1000, -1, 1000}, 0, false},
    {"DecayRadio", fDecay, 210, {1000, -1, 1000}, 0, false},
    {"DecayUnKnown", fDecay, 211, {-1, -1, 1000}, 0, false},
    {"DecayMuAtom", fDecay, 221, {1000, -1, 1000}, 0, false},
    {"DecayExt", fDecay, 231, {1000, -1, 1000}, 0, false},
    {"hadElastic", fHadronic, 111, {-1, -1, 1000}, 0, false},
    {"hadInelastic", fHadronic, 121, {-1, -1, 1000}, 0, false},
    {"hadCapture", fHadronic, 131, {-1, -1, 1000}, 0, false},
    {"muAtomicCapture", fHadronic, 132, {1000, -1, -1}, 0, false},
    {"hadFission", fHadronic, 141, {-1, -1, 1000}, 0, false},
    {"hadAtRest", fHadronic, 151, {1000, -1, -1}, 0, false},
    {"lepAtRest", fHadronic, 152, {1000, -1, -1}, 0, false},
    {"hadChargeExchange", fHadronic, 161, {-1, -1, 1000}, 0, false},
    {"RadioactiveDecay", fDecay, 210, {1000, -1, 1000}, 0, false},
    {"StepLimiter", fGeneral, 401, {-1, -1, 1000}, 0, false},
    {"UsrSepcCuts", fGeneral, 402, {-1, -1, 1000}, 0, false},
    {"NeutronKiller", fGeneral, 403, {-1, -1, 1000}, 0, false},
};

}  // namespace

// The helper is a function-local static, built on first use and shared by every caller.
G4PhysicsListHelper* G4PhysicsListHelper::GetPhysicsListHelper() {
  static G4PhysicsListHelper helper;
  return &helper;
}

// The table is copied from kOrdering, so theTable starts with one entry per row of kOrdering, in
// the same order.
G4PhysicsListHelper::G4PhysicsListHelper() : theTable(std::begin(kOrdering), std::end(kOrdering)) {}

void G4PhysicsListHelper::CheckParticleList() const {
  G4ParticleTable* table = G4ParticleTable::GetParticleTable();
  // Each missing name gives its own warning. For example, a list without geantino and
  // chargedgeantino gets two Run0101 warnings and goes on.
  for (const char* name : {"e-", "e+", "gamma", "proton", "geantino", "chargedgeantino"}) {
    if (!table->contains(G4String(name))) {
      G4ExceptionDescription message;
      message << "The particle " << name << " is not defined; the physics list should define it.";
      G4Exception("G4PhysicsListHelper::CheckParticleList()", "Run0101", JustWarning, message);
    }
  }
}

void G4PhysicsListHelper::AddTransportation() {
  // A single transportation object is added to every tracked particle's manager instead of one per
  // particle.
  auto* transportation = new G4Transportation(0);
  G4ParticleTable::G4PTblDicIterator* particles =
      G4ParticleTable::GetParticleTable()->GetIterator();
  G4bool used = false;
  particles->reset();
  while ((*particles)()) {
    G4ParticleDefinition* particle = particles->value();
    G4ProcessManager* manager = particle->GetProcessManager();
    if (manager == nullptr) {
      G4ExceptionDescription message;
      message << "The particle " << particle->GetParticleName() << " has no process manager.";
      G4Exception("G4PhysicsListHelper::AddTransportation()", "Run0104", FatalException, message);
      // A particle without a manager is skipped, so the loop still reaches the remaining
      // particles.
      continue;
    }
    if (particle->IsShortLived()) continue;
    manager->AddProcess(transportation);
    // Transportation is moved to the front of the along-step and post-step orderings, so it runs
    // before every other process registered there.
    manager->SetProcessOrderingToFirst(transportation, idxAlongStep);
    manager->SetProcessOrderingToFirst(transportation, idxPostStep);
    used = true;
  }
  // Short-lived particles are never tracked; a transportation nobody uses goes at once.
  if (!used) delete transportation;
}

// Does a linear search and returns the first match. For a sub-type listed twice, such as 210, the
// earlier row ("DecayRadio") is what callers get. With no match it returns a default-constructed
// parameter.
G4PhysicsListOrderingParameter G4PhysicsListHelper::GetOrdingParameter(G4int subType) const {
  for (const G4PhysicsListOrderingParameter& entry : theTable) {
    if (entry.processSubType == subType) return entry;
  }
  return {};
}

G4bool G4PhysicsListHelper::RegisterProcess(G4VProcess* process, G4ParticleDefinition* particle) {
  const G4PhysicsListOrderingParameter parameter = GetOrdingParameter(process->GetProcessSubType());
  // A negative sub-type in the result is taken as "not in the table", and the process is refused
  // with Run0105.
  if (parameter.processSubType < 0) {
    G4ExceptionDescription message;
    message << "Process " << process->GetProcessName() << " has the sub-type "
            << process->GetProcessSubType() << ", which has no entry in the ordering table.";
    G4Exception("G4PhysicsListHelper::RegisterProcess()", "Run0105", FatalException, message);
    return false;
  }
  G4ProcessManager* manager = particle->GetProcessManager();
  if (manager == nullptr) {
    G4ExceptionDescription message;
    message << "The particle " << particle->GetParticleName() << " has no process manager.";
    G4Exception("G4PhysicsListHelper::RegisterProcess()", "Run0106", FatalException, message);
    return false;
  }
  if (verboseLevel > 2) {
    G4cout << "G4PhysicsListHelper::RegisterProcess: " << process->GetProcessName() << " for "
           << particle->GetParticleName() << " with orderings " << parameter.ordering[0] << " "
           << parameter.ordering[1] << " " << parameter.ordering[2] << G4endl;
  }
  // The three table orderings go straight to AddProcess. A negative index from AddProcess is
  // reported as false. For example, Ionisation (sub-type 2) is added with orderings -1, 2, 2.
  return manager->AddProcess(process, parameter.ordering[0], parameter.ordering[1],
                             parameter.ordering[2]) >= 0;
}

// A negative subType prints every row; otherwise only the rows with that sub-type are printed.
void G4PhysicsListHelper::DumpOrdingParameterTable(G4int subType) const {
  for (const G4PhysicsListOrderingParameter& entry : theTable) {
    if (subType >= 0 && entry.processSubType != subType) continue;
    G4cout << std::setw(18) << entry.processTypeName << " : " << std::setw(3) << entry.processType
           << " : " << std::setw(3) << entry.processSubType << " : [" << std::setw(5)
           << entry.ordering[0] << "," << std::setw(5) << entry.ordering[1] << "," << std::setw(5)
           << entry.ordering[2] << "]" << G4endl;
  }
}
