// G4EmParametersMessenger: the commands that change G4EmParameters: /process/em/ (verbosity,
// binning, lowest energies, printing), /process/eLoss/ (fluctuations, step functions, table
// range, CSDA range) and /process/msc/ (step limitation, range and geometry factors, lateral
// displacement). A change between runs marks the physics as modified so that the tables are
// rebuilt at the next run.
#ifndef G4EmParametersMessenger_hh
#define G4EmParametersMessenger_hh

#include <functional>
#include <memory>
#include <vector>

#include "G4MscStepLimitType.hh"
#include "G4UImessenger.hh"
#include "globals.hh"

class G4EmParameters;
class G4UIcommand;
class G4UIdirectory;

class G4EmParametersMessenger : public G4UImessenger {
 public:
  explicit G4EmParametersMessenger(G4EmParameters* parameters);
  ~G4EmParametersMessenger() override;
  G4EmParametersMessenger(const G4EmParametersMessenger&) = delete;
  G4EmParametersMessenger& operator=(const G4EmParametersMessenger&) = delete;

  void SetNewValue(G4UIcommand* command, G4String newValue) override;

 private:
  using Handler = std::function<void(const G4String&)>;
  struct Entry {
    G4UIcommand* command;
    Handler handler;
    G4bool modifiesPhysics;
  };

  void AddBool(const char* path, const char* guidance, void (G4EmParameters::*setter)(G4bool));
  void AddDouble(const char* path, const char* guidance, const char* range,
                 void (G4EmParameters::*setter)(G4double));
  void AddEnergy(const char* path, const char* guidance, void (G4EmParameters::*setter)(G4double));
  void AddLength(const char* path, const char* guidance, void (G4EmParameters::*setter)(G4double));
  void AddStepFunction(const char* path, const char* particles, const char* defaults,
                       void (G4EmParameters::*setter)(G4double, G4double));
  void AddStepLimit(const char* path, const char* particles,
                    void (G4EmParameters::*setter)(G4MscStepLimitType));
  void Add(G4UIcommand* command, Handler handler, G4bool modifiesPhysics = true);

  G4EmParameters* theParameters;
  std::vector<std::unique_ptr<G4UIdirectory>> directories;
  std::vector<Entry> entries;
};

#endif
