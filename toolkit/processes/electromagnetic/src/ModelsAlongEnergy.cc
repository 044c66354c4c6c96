#include "detail/ModelsAlongEnergy.hh"

#include "G4VEmModel.hh"
#include "G4VEnergyLossProcess.hh"

namespace detail {

void AddModelsAlongEnergy(G4VEnergyLossProcess& process, const std::vector<G4double>& edges) {
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    G4VEmModel* model = process.EmModel(i);
    model->SetLowEnergyLimit(edges[i]);
    model->SetHighEnergyLimit(edges[i + 1]);
    process.AddEmModel(1, model, process.FluctModel());
  }
}

}  // namespace detail
