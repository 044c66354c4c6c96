// The /vis/modeling/trajectories/ commands: create/drawByCharge [name] makes a model that
// colours trajectories by charge and makes it current, with its own commands under
// /vis/modeling/trajectories/<name>/: set <charge> <colour name>, setRGBA <charge> r g b a,
// and default/setDrawLine, setLineWidth, setDrawStepPts, setStepPtsSize,
// setStepPtsColour(RGBA), setDrawAuxPts, setAuxPtsSize, setAuxPtsColour(RGBA) for its drawing
// context; select <name> makes a model current; list prints them.

#ifndef detail_ModelingCommands_hh
#define detail_ModelingCommands_hh

#include <memory>
#include <vector>

#include "G4UImessenger.hh"

class G4UIcommand;
class G4UIdirectory;

namespace detail {

class DrawByCharge;
class TrajectoryModels;

class ModelingCommands : public G4UImessenger {
 public:
  explicit ModelingCommands(TrajectoryModels& models);
  ~ModelingCommands() override;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;

 private:
  class ModelCommands;

  TrajectoryModels& fModels;
  std::unique_ptr<G4UIdirectory> fDirectory, fTrajectoriesDirectory, fCreateDirectory;
  std::unique_ptr<G4UIcommand> fCreateDrawByCharge, fSelect, fList;
  std::vector<std::unique_ptr<ModelCommands>> fModelCommands;
};

}  // namespace detail

#endif
