/*
 * Assigns consecutive energy intervals to a process's model slots and registers each model: n
 * ascending edges cover n - 1 models, with slot i getting [edges[i], edges[i+1]]. The energy-loss
 * variant attaches the process's fluctuation model to each model. The discrete variant uses one
 * interval from the global parameters.
 */
#include "detail/ModelsAlongEnergy.hh"

#include <algorithm>

#include "G4EmParameters.hh"
#include "G4VEmModel.hh"
#include "G4VEmProcess.hh"
#include "G4VEnergyLossProcess.hh"

namespace detail {

namespace {

template <class Process, class Add>
void ForModelsAlongEnergy(Process& process, const std::vector<G4double>& edges, Add add) {
  // Fewer than two edges register nothing.
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    // Each slot below edges.size() - 1 must already hold a model, since it is dereferenced
    // directly.
    G4VEmModel* model = process.EmModel(i);
    model->SetLowEnergyLimit(edges[i]);
    model->SetHighEnergyLimit(edges[i + 1]);
    add(model);
  }
}

}  // namespace

void AddModelsAlongEnergy(G4VEnergyLossProcess& process, const std::vector<G4double>& edges) {
  ForModelsAlongEnergy(process, edges, [&](G4VEmModel* model) {
    // Every interval is registered at order 1 with the same fluctuation model.
    process.AddEmModel(1, model, process.FluctModel());
  });
}

void AddModelOverParametersRange(G4VEmProcess& process, G4double lowest) {
  const G4EmParameters* parameters = G4EmParameters::Instance();
  // A lowest bound above the global minimum raises the low limit; otherwise the global minimum is
  // kept.
  ForModelsAlongEnergy(process,
                       {std::max(lowest, parameters->MinKinEnergy()), parameters->MaxKinEnergy()},
                       [&](G4VEmModel* model) { process.AddEmModel(1, model); });
}

}  // namespace detail
