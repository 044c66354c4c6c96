// ModelsAlongEnergy: gives a process's models 0, 1, ... consecutive energy ranges between the
// edges (n models, n + 1 edges) and adds them to the process, with its fluctuation model for an
// energy-loss process. The ionisation processes set up their models with it.
#ifndef detail_ModelsAlongEnergy_hh
#define detail_ModelsAlongEnergy_hh

#include <vector>

#include "globals.hh"

class G4VEnergyLossProcess;

namespace detail {

void AddModelsAlongEnergy(G4VEnergyLossProcess& process, const std::vector<G4double>& edges);

}  // namespace detail

#endif
