// ModelsAlongEnergy: gives a process's models 0, 1, ... consecutive energy ranges between the
// edges (n models, n + 1 edges) and adds them to the process, with its fluctuation model for an
// energy-loss process. The ionisation processes set up their models with it; a discrete process
// with one model over the parameters' energy range uses AddDefaultModel.
#ifndef detail_ModelsAlongEnergy_hh
#define detail_ModelsAlongEnergy_hh

#include <vector>

#include "G4VEmProcess.hh"
#include "globals.hh"

class G4VEnergyLossProcess;

namespace detail {

void AddModelsAlongEnergy(G4VEnergyLossProcess& process, const std::vector<G4double>& edges);

// Adds the process's model 0 from lowest (at least the parameters' lowest energy) to the
// parameters' highest energy.
void AddModelOverParametersRange(G4VEmProcess& process, G4double lowest);

// Makes a Model the process's model 0 unless one was set, and adds it as above.
template <class Model>
void AddDefaultModel(G4VEmProcess& process, G4double lowest = 0.) {
  if (process.EmModel(0) == nullptr) process.SetEmModel(new Model);
  AddModelOverParametersRange(process, lowest);
}

}  // namespace detail

#endif
