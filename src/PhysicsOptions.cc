/*
 * Holds the physics option values. The step-length and neutron-time setters store the value and
 * push it at once into every matching process already present. PhysicsList calls ApplyToProcesses
 * again after it has built its processes.
 */
#include "PhysicsOptions.hh"

#include <memory>

#include "G4ProcessTable.hh"
#include "G4ProcessVector.hh"
#include "StepMax.hh"

namespace {
// Calls set on every process of that name and class that particles use.
template <class Process, class Setter>
void ForEachProcess(const G4String& name, Setter set) {
  // The returned vector is owned here and freed when the function returns.
  const std::unique_ptr<G4ProcessVector> processes(
      G4ProcessTable::GetProcessTable()->FindProcesses(name));
  for (std::size_t i = 0; i < processes->size(); ++i) {
    // The cast skips any process that has this name but is of another class.
    if (auto* process = dynamic_cast<Process*>((*processes)[static_cast<G4int>(i)])) {
      set(*process);
    }
  }
}
}  // namespace

void PhysicsOptions::SetStepMax(G4double length) {
  fStepMax = length;
  ApplyToProcesses();
}

void PhysicsOptions::SetNeutronMaxTime(G4double time) {
  fNeutronMaxTime = time;
  ApplyToProcesses();
}

void PhysicsOptions::ApplyToProcesses() const {
  ForEachProcess<StepMax>("StepMax", [this](StepMax& process) { process.SetStepMax(fStepMax); });
  ForEachProcess<MaxTimeCuts>(
      "MaxTimeCuts", [this](MaxTimeCuts& process) { process.SetMaxTime(fNeutronMaxTime); });
}
