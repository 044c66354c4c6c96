/*
 * Turns the electromagnetic parameters into UI commands under three directories. The constructor
 * builds each command, mostly through small helpers per kind of value, and records it with Add.
 * Each record pairs the command with a handler that converts the text value and calls one
 * G4EmParameters setter. When the UI manager calls SetNewValue, the matching entry's handler runs.
 * A change in the Idle state to a setting flagged as modifying physics then triggers
 * /run/physicsModified. The entries own their commands, and the destructor deletes them.
 */
#include "G4EmParametersMessenger.hh"

#include <sstream>

#include "G4ApplicationState.hh"
#include "G4EmParameters.hh"
#include "G4StateManager.hh"
#include "G4UIcmdWithABool.hh"
#include "G4UIcmdWithADouble.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIcommand.hh"
#include "G4UIdirectory.hh"
#include "G4UImanager.hh"
#include "G4UIparameter.hh"

// Each command is given this messenger, so the UI manager routes its value back to SetNewValue.
G4EmParametersMessenger::G4EmParametersMessenger(G4EmParameters* parameters)
    : theParameters(parameters) {
  // Directories are pushed in this order, so indices 0, 1 and 2 below refer to em, eLoss and msc.
  for (const char* path : {"/process/em/", "/process/eLoss/", "/process/msc/"}) {
    directories.push_back(std::make_unique<G4UIdirectory>(path));
  }
  directories[0]->SetGuidance("General commands for the standard electromagnetic processes.");
  directories[1]->SetGuidance("Commands for the energy-loss processes.");
  directories[2]->SetGuidance("Commands for the multiple-scattering processes.");

  // The parameter may be omitted and then defaults to 1. The false passed to Add marks the command
  // as not modifying physics, so it never requests a table rebuild.
  auto* verbose = new G4UIcmdWithAnInteger("/process/em/verbose", this);
  verbose->SetGuidance("Verbose level of the electromagnetic processes and tables.");
  verbose->SetParameterName("verb", true);
  verbose->SetDefaultValue(1);
  verbose->SetRange("verb>=0");
  verbose->AvailableForStates(G4State_PreInit, G4State_Idle);
  Add(
      verbose,
      [this](const G4String& v) {
        theParameters->SetVerbose(G4UIcommand::ConvertToInt(v.c_str()));
      },
      false);

  // Routes to the same SetVerbose as /process/em/verbose, so both commands set one field.
  auto* lossVerbose = new G4UIcmdWithAnInteger("/process/eLoss/verbose", this);
  lossVerbose->SetGuidance("Verbose level of the energy-loss processes (as /process/em/verbose).");
  lossVerbose->SetParameterName("verb", true);
  lossVerbose->SetDefaultValue(1);
  lossVerbose->SetRange("verb>=0");
  lossVerbose->AvailableForStates(G4State_PreInit, G4State_Idle);
  Add(
      lossVerbose,
      [this](const G4String& v) {
        theParameters->SetVerbose(G4UIcommand::ConvertToInt(v.c_str()));
      },
      false);

  // The UI range checks only the lower bound; the setter also rejects values of 1000000 and more.
  auto* bins = new G4UIcmdWithAnInteger("/process/em/binsPerDecade", this);
  bins->SetGuidance("Number of bins per decade of energy in the physics tables.");
  bins->SetParameterName("bins", false);
  bins->SetRange("bins>=5");
  bins->AvailableForStates(G4State_PreInit, G4State_Idle);
  Add(bins, [this](const G4String& v) {
    theParameters->SetNumberOfBinsPerDecade(G4UIcommand::ConvertToInt(v.c_str()));
  });

  // Printing changes nothing, so the command is registered with false.
  auto* print = new G4UIcmdWithoutParameter("/process/em/printParameters", this);
  print->SetGuidance("Print the electromagnetic parameters.");
  print->AvailableForStates(G4State_PreInit, G4State_Idle);
  Add(
      print, [this](const G4String&) { theParameters->Dump(); }, false);

  AddEnergy("/process/em/lowestElectronEnergy",
            "Below this kinetic energy e+- deposit their energy and stop.",
            &G4EmParameters::SetLowestElectronEnergy);
  AddEnergy("/process/em/lowestMuHadEnergy",
            "Below this kinetic energy muons and hadrons deposit their energy and stop.",
            &G4EmParameters::SetLowestMuHadEnergy);
  AddBool("/process/em/applyCuts", "Apply the production cuts to all electromagnetic processes.",
          &G4EmParameters::SetApplyCuts);

  AddBool("/process/eLoss/fluct", "Enable or disable energy-loss fluctuations.",
          &G4EmParameters::SetLossFluctuations);
  AddBool("/process/eLoss/CSDARange", "Build the CSDA range tables.",
          &G4EmParameters::SetBuildCSDARange);
  AddBool("/process/eLoss/LPM", "Enable or disable the LPM effect.", &G4EmParameters::SetLPM);
  AddBool("/process/eLoss/UseCutAsFinalRange", "Use the e- range cut as the final range.",
          &G4EmParameters::SetUseCutAsFinalRange);
  // AddEnergy's UI range lets zero through; SetMinEnergy then rejects it with a warning, since it
  // needs more than 1 meV.
  AddEnergy("/process/eLoss/minKinEnergy", "Lowest kinetic energy of the physics tables.",
            &G4EmParameters::SetMinEnergy);
  AddEnergy("/process/eLoss/maxKinEnergy", "Highest kinetic energy of the physics tables.",
            &G4EmParameters::SetMaxEnergy);
  AddEnergy("/process/eLoss/maxKinEnergyCSDA", "Highest kinetic energy of the CSDA tables.",
            &G4EmParameters::SetMaxEnergyForCSDARange);
  // The range string must use the name value, which is the parameter name AddDouble gives; it
  // repeats the setter's bounds.
  AddDouble("/process/eLoss/linLossLimit",
            "Relative energy loss below which a step loses dE/dx times its length.",
            "value>0 && value<0.5", &G4EmParameters::SetLinearLossLimit);
  // The defaults text only feeds the guidance; it matches the values SetDefaults loads.
  AddStepFunction("/process/eLoss/StepFunction", "e+-", "0.2 1 mm",
                  &G4EmParameters::SetStepFunction);
  AddStepFunction("/process/eLoss/StepFunctionMuHad", "muons and hadrons", "0.2 0.1 mm",
                  &G4EmParameters::SetStepFunctionMuHad);
  AddStepFunction("/process/eLoss/StepFunctionLightIons", "light ions", "0.1 0.02 mm",
                  &G4EmParameters::SetStepFunctionLightIons);
  AddStepFunction("/process/eLoss/StepFunctionIons", "ions", "0.1 0.001 mm",
                  &G4EmParameters::SetStepFunctionIons);

  // The two step-limit commands share one helper; the particle text goes only into the guidance.
  AddStepLimit("/process/msc/StepLimit", "e+-", &G4EmParameters::SetMscStepLimitType);
  AddStepLimit("/process/msc/StepLimitMuHad", "muons and hadrons",
               &G4EmParameters::SetMscMuHadStepLimitType);
  AddDouble("/process/msc/RangeFactor", "Range factor of the msc step limit of e+-.",
            "value>0 && value<1", &G4EmParameters::SetMscRangeFactor);
  AddDouble("/process/msc/RangeFactorMuHad",
            "Range factor of the msc step limit of muons and hadrons.", "value>0 && value<1",
            &G4EmParameters::SetMscMuHadRangeFactor);
  AddDouble("/process/msc/GeomFactor", "Geometry factor of the msc step limit of e+-.", "value>=1",
            &G4EmParameters::SetMscGeomFactor);
  AddDouble("/process/msc/SafetyFactor", "Safety factor of the msc step limit of e+-.",
            "value>=0.1", &G4EmParameters::SetMscSafetyFactor);
  AddDouble("/process/msc/Skin", "Skin parameter of the msc step limit of e+-.", "value>=0",
            &G4EmParameters::SetMscSkin);
  AddDouble("/process/msc/FactorForAngleLimit",
            "Factor of the angular limit between single and multiple scattering.", "value>0",
            &G4EmParameters::SetFactorForAngleLimit);
  AddLength("/process/msc/LambdaLimit", "Lambda limit of the msc step limit of e+-.",
            &G4EmParameters::SetMscLambdaLimit);
  AddBool("/process/msc/LateralDisplacement", "Lateral displacement of e+- by msc.",
          &G4EmParameters::SetLateralDisplacement);
  AddBool("/process/msc/MuHadLateralDisplacement",
          "Lateral displacement of muons and hadrons by msc.",
          &G4EmParameters::SetMuHadLateralDisplacement);

  // Built by hand because it needs the Angle unit category. The UI range checks only the lower
  // bound, and the setter rejects anything above pi.
  auto* theta = new G4UIcmdWithADoubleAndUnit("/process/msc/ThetaLimit", this);
  theta->SetGuidance("Polar angle limit between single and multiple scattering.");
  theta->SetParameterName("theta", false);
  theta->SetUnitCategory("Angle");
  theta->SetRange("theta>=0");
  theta->AvailableForStates(G4State_PreInit, G4State_Idle);
  // The lambda captures the command so that it can convert the value and its unit into internal
  // angle units.
  Add(theta, [this, theta](const G4String& v) {
    theParameters->SetMscThetaLimit(theta->GetNewDoubleValue(v.c_str()));
  });
}

// Entries hold raw command pointers made with new, and each one is deleted here; the directories
// are released by their unique_ptr.
G4EmParametersMessenger::~G4EmParametersMessenger() {
  for (const Entry& entry : entries) delete entry.command;
}

// Entries are kept in creation order, and SetNewValue scans them linearly.
void G4EmParametersMessenger::Add(G4UIcommand* command, Handler handler, G4bool modifiesPhysics) {
  entries.push_back({command, std::move(handler), modifiesPhysics});
}

void G4EmParametersMessenger::AddBool(const char* path, const char* guidance,
                                      void (G4EmParameters::*setter)(G4bool)) {
  // The flag may be omitted and then defaults to true, so a bare command enables the option.
  auto* command = new G4UIcmdWithABool(path, this);
  command->SetGuidance(guidance);
  command->SetParameterName("flag", true);
  command->SetDefaultValue(true);
  command->AvailableForStates(G4State_PreInit, G4State_Idle);
  // The setter is a member-function pointer called on the shared parameters object.
  Add(command, [this, setter](const G4String& v) {
    (theParameters->*setter)(G4UIcommand::ConvertToBool(v.c_str()));
  });
}

void G4EmParametersMessenger::AddDouble(const char* path, const char* guidance, const char* range,
                                        void (G4EmParameters::*setter)(G4double)) {
  auto* command = new G4UIcmdWithADouble(path, this);
  command->SetGuidance(guidance);
  command->SetParameterName("value", false);
  command->SetRange(range);
  command->AvailableForStates(G4State_PreInit, G4State_Idle);
  Add(command, [this, setter](const G4String& v) {
    (theParameters->*setter)(G4UIcommand::ConvertToDouble(v.c_str()));
  });
}

void G4EmParametersMessenger::AddEnergy(const char* path, const char* guidance,
                                        void (G4EmParameters::*setter)(G4double)) {
  // GetNewDoubleValue multiplies the number by its unit, so "10 keV" reaches the setter in
  // internal energy units.
  auto* command = new G4UIcmdWithADoubleAndUnit(path, this);
  command->SetGuidance(guidance);
  command->SetParameterName("energy", false);
  command->SetUnitCategory("Energy");
  command->SetRange("energy>=0");
  command->AvailableForStates(G4State_PreInit, G4State_Idle);
  // The command pointer is captured because the conversion needs this command's unit category.
  Add(command, [this, setter, command](const G4String& v) {
    (theParameters->*setter)(command->GetNewDoubleValue(v.c_str()));
  });
}

void G4EmParametersMessenger::AddLength(const char* path, const char* guidance,
                                        void (G4EmParameters::*setter)(G4double)) {
  auto* command = new G4UIcmdWithADoubleAndUnit(path, this);
  command->SetGuidance(guidance);
  command->SetParameterName("length", false);
  command->SetUnitCategory("Length");
  command->SetRange("length>=0");
  command->AvailableForStates(G4State_PreInit, G4State_Idle);
  Add(command, [this, setter, command](const G4String& v) {
    (theParameters->*setter)(command->GetNewDoubleValue(v.c_str()));
  });
}

void G4EmParametersMessenger::AddStepFunction(const char* path, const char* particles,
                                              const char* defaults,
                                              void (G4EmParameters::*setter)(G4double, G4double)) {
  // A plain command with three parameters: the ratio, the final range and an optional length unit
  // that defaults to mm.
  auto* command = new G4UIcommand(path, this);
  command->SetGuidance(
      (G4String("Step function of the energy loss of ") + particles + ":").c_str());
  command->SetGuidance("the step is at most dRoverRange times the range until the range falls");
  command->SetGuidance((G4String("to finalRange (default ") + defaults + ").").c_str());
  auto* ratio = new G4UIparameter("dRoverR", 'd', false);
  // Same limits as the setter's own range test, so values accepted here pass it too.
  ratio->SetParameterRange("dRoverR>0. && dRoverR<=1.");
  command->SetParameter(ratio);
  auto* range = new G4UIparameter("finalR", 'd', false);
  range->SetParameterRange("finalR>0.");
  command->SetParameter(range);
  auto* unit = new G4UIparameter("unit", 's', true);
  unit->SetDefaultValue("mm");
  unit->SetParameterCandidates(G4UIcommand::UnitsList("Length").c_str());
  command->SetParameter(unit);
  command->AvailableForStates(G4State_PreInit, G4State_Idle);
  // The UI manager hands over all parameters as one space-separated string, already range-checked.
  // For example, "0.1 50 um" gives a ratio of 0.1 and a final range of 50 times the um value,
  // which is 0.05 mm in internal units.
  Add(command, [this, setter](const G4String& v) {
    std::istringstream words(v);
    G4double ratioValue = 0., rangeValue = 0.;
    G4String unitName;
    words >> ratioValue >> rangeValue >> unitName;
    (theParameters->*setter)(ratioValue, rangeValue * G4UIcommand::ValueOf(unitName.c_str()));
  });
}

void G4EmParametersMessenger::AddStepLimit(const char* path, const char* particles,
                                           void (G4EmParameters::*setter)(G4MscStepLimitType)) {
  auto* command = new G4UIcmdWithAString(path, this);
  command->SetGuidance(
      (G4String("Step limitation algorithm of multiple scattering for ") + particles + ".")
          .c_str());
  command->SetParameterName("StepLim", false);
  command->SetCandidates("Minimal UseSafety UseSafetyPlus UseDistanceToBoundary");
  command->AvailableForStates(G4State_PreInit, G4State_Idle);
  Add(command, [this, setter](const G4String& v) {
    // The candidates restrict the text to the four names; UseSafety is the name that keeps this
    // initial value.
    G4MscStepLimitType type = fUseSafety;
    if (v == "Minimal") {
      type = fMinimal;
    } else if (v == "UseSafetyPlus") {
      type = fUseSafetyPlus;
    } else if (v == "UseDistanceToBoundary") {
      type = fUseDistanceToBoundary;
    }
    (theParameters->*setter)(type);
  });
}

// Finds the entry by command pointer; a command missing from the list is ignored.
void G4EmParametersMessenger::SetNewValue(G4UIcommand* command, G4String newValue) {
  for (const Entry& entry : entries) {
    if (entry.command != command) continue;
    entry.handler(newValue);
    // Between runs the tables are rebuilt with the new value at the next run.
    if (entry.modifiesPhysics &&
        G4StateManager::GetStateManager()->GetCurrentState() == G4State_Idle) {
      // Sent through the UI manager as an ordinary command; handlers registered with false never
      // reach this line.
      G4UImanager::GetUIpointer()->ApplyCommand("/run/physicsModified");
    }
    // Each Add call gets a freshly created command, so the scan can stop at the first match.
    return;
  }
}
