/*
 * Provides the /vis/modeling/trajectories commands. create/drawByCharge asks the TrajectoryModels
 * collection for a new model. On success it builds a ModelCommands messenger bound to that model
 * and keeps it in fModelCommands for the life of this object. select and list forward to the same
 * collection. Each ModelCommands writes colours per charge into its model and updates the model's
 * drawing context: whether the line is drawn and how wide, and whether step and auxiliary points
 * are marked, how large and in what colour.
 */
#include "detail/ModelingCommands.hh"

#include <sstream>

#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "detail/ColourValue.hh"
#include "detail/CommandHelpers.hh"
#include "detail/DrawByCharge.hh"
#include "detail/TrajectoryModels.hh"

namespace detail {

// The commands of one model, under /vis/modeling/trajectories/<model>/.
class ModelingCommands::ModelCommands : public G4UImessenger {
 public:
  explicit ModelCommands(DrawByCharge& model) : fModel(model) {
    // Every command of the model lives under a directory named after the model.
    const G4String base = "/vis/modeling/trajectories/" + model.Name() + "/";
    fDirectory = std::make_unique<G4UIdirectory>(base);
    fDirectory->SetGuidance(("Commands of the drawByCharge model " + model.Name() + ".").c_str());
    fDefaultDirectory = std::make_unique<G4UIdirectory>(base + "default/");
    fDefaultDirectory->SetGuidance("Default trajectory drawing context.");

    // The two forms differ only in declared parameters; SetNewValue parses both the same way.
    fSet =
        Make(base + "set", "Set the colour of trajectories of a charge by name, e.g. \"1 blue\".");
    AddParameter(*fSet, "charge", 'i', false);
    AddParameter(*fSet, "colour", 's', false);
    fSetRgba = Make(base + "setRGBA", "Set the colour of trajectories of a charge: r g b a.");
    AddParameter(*fSetRgba, "charge", 'i', false);
    AddColourParameters(*fSetRgba);

    // The context commands share the default/ directory created above.
    const G4String context = base + "default/";
    fDrawLine = MakeBool(context + "setDrawLine", "Draw the trajectory line.", "true");
    fLineWidth = MakeSize(context + "setLineWidth", "Line width in pixels.", "1");
    fDrawStepPts = MakeBool(context + "setDrawStepPts", "Mark the step points.", "false");
    fStepPtsSize = MakeSize(context + "setStepPtsSize", "Step point marker size in pixels.", "2");
    MakeColourPair(context + "setStepPtsColour", "Step point", fStepPtsColour, fStepPtsColourRgba);
    fDrawAuxPts = MakeBool(context + "setDrawAuxPts", "Mark the auxiliary points.", "false");
    fAuxPtsSize = MakeSize(context + "setAuxPtsSize", "Auxiliary point size in pixels.", "2");
    MakeColourPair(context + "setAuxPtsColour", "Auxiliary point", fAuxPtsColour,
                   fAuxPtsColourRgba);
  }

  void SetNewValue(G4UIcommand* command, G4String newValue) override {
    std::istringstream in(newValue);
    DrawByCharge::Context& context = fModel.GetContext();
    // The charge is read first and the rest of the line goes to ParseColour. The model changes
    // only when no error was returned, and the error string goes to RefuseIfAny either way.
    if (command == fSet.get() || command == fSetRgba.get()) {
      G4int charge = 0;
      in >> charge;
      G4String rest;
      std::getline(in, rest);
      G4Colour colour;
      const G4String error = ParseColour(rest, colour);
      if (error.empty()) fModel.Set(charge, colour);
      RefuseIfAny(*command, error);
    } else if (command == fStepPtsColour.get() || command == fStepPtsColourRgba.get()) {
      // The whole value is parsed straight into the context's colour, so the by-name and RGBA
      // commands share one branch.
      RefuseIfAny(*command, ParseColour(newValue, context.stepPoints.colour));
    } else if (command == fAuxPtsColour.get() || command == fAuxPtsColourRgba.get()) {
      RefuseIfAny(*command, ParseColour(newValue, context.auxiliaryPoints.colour));
    } else if (command == fDrawLine.get()) {
      context.drawLine = G4UIcommand::ConvertToBool(newValue);
    } else if (command == fDrawStepPts.get()) {
      context.stepPoints.drawn = G4UIcommand::ConvertToBool(newValue);
    } else if (command == fDrawAuxPts.get()) {
      context.auxiliaryPoints.drawn = G4UIcommand::ConvertToBool(newValue);
    } else if (command == fLineWidth.get()) {
      // Sizes reach here already limited by the range set in MakeSize.
      context.lineWidth = G4UIcommand::ConvertToDouble(newValue);
    } else if (command == fStepPtsSize.get()) {
      context.stepPoints.size = G4UIcommand::ConvertToDouble(newValue);
    } else if (command == fAuxPtsSize.get()) {
      context.auxiliaryPoints.size = G4UIcommand::ConvertToDouble(newValue);
    }
  }

 private:
  // The returned command names this messenger as its handler, and the caller owns it.
  std::unique_ptr<G4UIcommand> Make(const G4String& path, const char* guidance) {
    auto command = std::make_unique<G4UIcommand>(path.c_str(), this);
    command->SetGuidance(guidance);
    return command;
  }
  std::unique_ptr<G4UIcommand> MakeBool(const G4String& path, const char* guidance,
                                        const char* defaultValue) {
    auto command = Make(path, guidance);
    AddParameter(*command, "flag", 'b', true, defaultValue);
    return command;
  }
  std::unique_ptr<G4UIcommand> MakeSize(const G4String& path, const char* guidance,
                                        const char* defaultValue) {
    auto command = Make(path, guidance);
    AddParameter(*command, "size", 'd', true, defaultValue);
    // The UI enforces the range, 0 excluded and 100 included, before SetNewValue runs.
    command->SetRange("size > 0 && size <= 100");
    return command;
  }
  // The command <path> taking a colour name and <path>RGBA taking its components.
  void MakeColourPair(const G4String& path, const G4String& what,
                      std::unique_ptr<G4UIcommand>& byName, std::unique_ptr<G4UIcommand>& rgba) {
    byName = Make(path, (what + " colour by name.").c_str());
    AddParameter(*byName, "colour", 's', false);
    rgba = Make(path + "RGBA", (what + " colour: r g b a.").c_str());
    AddColourParameters(*rgba);
  }
  static void AddColourParameters(G4UIcommand& command) {
    for (const char* component : {"red", "green", "blue"}) {
      // Red, green and blue are required and limited to 0..1; alpha is optional and defaults to 1.
      AddParameter(command, component, 'd', false)
          ->SetParameterRange((G4String(component) + " >= 0 && " + component + " <= 1").c_str());
    }
    AddParameter(command, "alpha", 'd', true, "1")->SetParameterRange("alpha >= 0 && alpha <= 1");
  }

  DrawByCharge& fModel;
  std::unique_ptr<G4UIdirectory> fDirectory, fDefaultDirectory;
  std::unique_ptr<G4UIcommand> fSet, fSetRgba, fDrawLine, fLineWidth, fDrawStepPts, fStepPtsSize,
      fStepPtsColour, fStepPtsColourRgba, fDrawAuxPts, fAuxPtsSize, fAuxPtsColour,
      fAuxPtsColourRgba;
};

ModelingCommands::ModelingCommands(TrajectoryModels& models) : fModels(models) {
  fDirectory = std::make_unique<G4UIdirectory>("/vis/modeling/");
  fDirectory->SetGuidance("Modeling commands.");
  fTrajectoriesDirectory = std::make_unique<G4UIdirectory>("/vis/modeling/trajectories/");
  fTrajectoriesDirectory->SetGuidance("Trajectory model commands.");
  fCreateDirectory = std::make_unique<G4UIdirectory>("/vis/modeling/trajectories/create/");
  fCreateDirectory->SetGuidance("Create trajectory models and associated messengers.");

  fCreateDrawByCharge =
      std::make_unique<G4UIcommand>("/vis/modeling/trajectories/create/drawByCharge", this);
  fCreateDrawByCharge->SetGuidance("Create a drawByCharge model and associated messengers.");
  fCreateDrawByCharge->SetGuidance("The model becomes current.");
  // An empty name is passed to Create unchanged.
  AddParameter(*fCreateDrawByCharge, "model-name", 's', true, "")
      ->SetGuidance("Default: drawByCharge-<n>.");

  fSelect = std::make_unique<G4UIcommand>("/vis/modeling/trajectories/select", this);
  fSelect->SetGuidance("Select the current trajectory model.");
  AddParameter(*fSelect, "model-name", 's', false);

  fList = std::make_unique<G4UIcommand>("/vis/modeling/trajectories/list", this);
  fList->SetGuidance("List the trajectory models.");
}

ModelingCommands::~ModelingCommands() = default;

void ModelingCommands::SetNewValue(G4UIcommand* command, G4String newValue) {
  if (command == fCreateDrawByCharge.get()) {
    G4String error;
    // Create returns null on failure and fills error with the reason.
    DrawByCharge* model = fModels.Create(newValue, error);
    if (model == nullptr) {
      Refuse(*command, error);
    } else {
      // Keeping the messenger alive keeps the model's commands registered.
      fModelCommands.push_back(std::make_unique<ModelCommands>(*model));
    }
  } else if (command == fSelect.get()) {
    RefuseIfAny(*command, fModels.Select(newValue));
  } else if (command == fList.get()) {
    std::ostringstream os;
    fModels.List(os);
    // The list is built in a string stream and printed in one piece.
    G4cout << os.str() << std::flush;
  }
}

}  // namespace detail
