/*
 * Keeps the trajectory models, each under a unique name, together with the current one. Create
 * checks a name, adds the model and makes it current. Select switches the current model by name,
 * and List prints the models, falling back to the built-in default model when none was created.
 */
#include "detail/TrajectoryModels.hh"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace detail {

DrawByCharge* TrajectoryModels::Create(const G4String& name, G4String& error) {
  const G4String chosen =
      name.empty() ? G4String("drawByCharge-" + std::to_string(fModels.size())) : name;
  const auto usable = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
  };
  // The name becomes a command directory, so each character must pass usable.
  if (!std::all_of(chosen.begin(), chosen.end(), usable)) {
    error = "the model name \"" + chosen +
            "\" may hold only letters, digits, '-', '_' and '.' (it names a command directory)";
    return nullptr;
  }
  for (const auto& model : fModels) {
    if (model->Name() == chosen) {
      error = "a trajectory model named \"" + chosen + "\" exists already";
      return nullptr;
    }
  }
  fModels.push_back(std::make_unique<DrawByCharge>(chosen));
  fCurrent = fModels.back().get();
  return fCurrent;
}

G4String TrajectoryModels::Select(const G4String& name) {
  for (const auto& model : fModels) {
    if (model->Name() == name) {
      fCurrent = model.get();
      return G4String();
    }
  }
  return "no trajectory model named \"" + name + "\"; /vis/modeling/trajectories/list shows them";
}

void TrajectoryModels::List(std::ostream& os) const {
  os << "Trajectory models (current: " << (fCurrent != nullptr ? fCurrent->Name() : fDefault.Name())
     << "):\n";
  if (fModels.empty()) fDefault.Print(os);
  for (const auto& model : fModels) model->Print(os);
}

}  // namespace detail
