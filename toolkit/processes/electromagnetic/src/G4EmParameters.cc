/*
 * Holds one process-wide set of electromagnetic physics settings: the table energy window and
 * binning, the ionisation step functions, the multiple-scattering step-limit choices and flags,
 * and verbosity. Instance hands out a single function-local object whose constructor loads the
 * defaults and then attaches a messenger, so UI commands can reach the setters. Every setter goes
 * through Accept. Accept drops the change with a warning when the application state is outside
 * PreInit, Init and Idle, or when the value fails that setter's range test; a rejected call leaves
 * the field unchanged. StreamInfo prints the current values, and Dump and operator<< both route to
 * it.
 */
#include "G4EmParameters.hh"

#include <cmath>
#include <iomanip>
#include <ostream>

#include "G4EmParametersMessenger.hh"
#include "G4Exception.hh"
#include "G4PhysicalConstants.hh"
#include "G4StateManager.hh"
#include "G4SystemOfUnits.hh"
#include "G4UnitsTable.hh"
#include "G4ios.hh"

// The function-local static is built on the first call, with initialisation guarded by the
// language, and lives until program exit; every caller, the messenger included, shares this one
// object.
G4EmParameters* G4EmParameters::Instance() {
  static G4EmParameters parameters;
  return &parameters;
}

// Defaults are loaded before the messenger exists, so no command can ever see an unset field. The
// messenger keeps this pointer, which stays valid because the messenger is owned by this object.
G4EmParameters::G4EmParameters() {
  SetDefaults();
  theMessenger = std::make_unique<G4EmParametersMessenger>(this);
}

G4EmParameters::~G4EmParameters() = default;

// Resets every field to its built-in value without going through Accept, so it works in any
// application state. With these values NumberOfBins spans 0.1 keV to 100 TeV: that is 12 decades
// at 7 bins each, giving 84 bins.
void G4EmParameters::SetDefaults() {
  lossFluctuation = true;
  buildCSDARange = false;
  flagLPM = true;
  cutAsFinalRange = false;
  applyCuts = false;
  lateralDisplacement = true;
  muhadLateralDisplacement = false;
  birks = false;

  minKinEnergy = 0.1 * keV;
  maxKinEnergy = 100. * TeV;
  maxKinEnergyCSDA = 1. * GeV;
  lowestElectronEnergy = 1. * keV;
  lowestMuHadEnergy = 1. * keV;
  linLossLimit = 0.01;
  lambdaFactor = 0.8;
  bremsTh = 100. * TeV;
  dRoverRange = 0.2;
  finalRange = 1. * mm;
  dRoverRangeMuHad = 0.2;
  finalRangeMuHad = 0.1 * mm;
  dRoverRangeLIons = 0.1;
  finalRangeLIons = 0.02 * mm;
  dRoverRangeIons = 0.1;
  finalRangeIons = 0.001 * mm;

  mscStepLimit = fUseSafety;
  mscStepLimitMuHad = fMinimal;
  rangeFactor = 0.04;
  rangeFactorMuHad = 0.2;
  geomFactor = 2.5;
  safetyFactor = 0.6;
  lambdaLimit = 1. * mm;
  skin = 1.;
  thetaLimit = pi;
  factorForAngleLimit = 1.;

  nbinsPerDecade = 7;
  verbose = 1;
  workerVerbose = 0;
}

// Changes are allowed only in PreInit, Init and Idle; any other state, such as while events are
// processed, counts as locked.
G4bool G4EmParameters::IsLocked() const {
  const G4ApplicationState state = G4StateManager::GetStateManager()->GetCurrentState();
  return state != G4State_PreInit && state != G4State_Init && state != G4State_Idle;
}

// The lock is tested before the range, so in a locked state the warning speaks of locking even for
// an out-of-range value. Both failures raise JustWarning exceptions, so the run goes on and the
// caller just skips its assignment. The value is printed as a double, so flags show as 0 or 1 and
// enum settings as their number.
G4bool G4EmParameters::Accept(const char* setter, G4bool inRange, G4double value) const {
  if (IsLocked()) {
    G4ExceptionDescription message;
    message << "G4EmParameters::" << setter << "(" << value
            << "): parameters cannot change while events are processed; ignored.";
    G4Exception("G4EmParameters::Accept()", "em0044", JustWarning, message);
    return false;
  }
  if (!inRange) {
    G4ExceptionDescription message;
    message << "G4EmParameters::" << setter << "(" << value << "): value out of range; ignored.";
    G4Exception("G4EmParameters::Accept()", "em0044", JustWarning, message);
    return false;
  }
  return true;
}

// The boolean setters pass true as the range test, so only the lock can reject them.
void G4EmParameters::SetLossFluctuations(G4bool val) {
  if (Accept("SetLossFluctuations", true, val)) lossFluctuation = val;
}

void G4EmParameters::SetBuildCSDARange(G4bool val) {
  if (Accept("SetBuildCSDARange", true, val)) buildCSDARange = val;
}

void G4EmParameters::SetLPM(G4bool val) {
  if (Accept("SetLPM", true, val)) flagLPM = val;
}

void G4EmParameters::SetUseCutAsFinalRange(G4bool val) {
  if (Accept("SetUseCutAsFinalRange", true, val)) cutAsFinalRange = val;
}

void G4EmParameters::SetApplyCuts(G4bool val) {
  if (Accept("SetApplyCuts", true, val)) applyCuts = val;
}

void G4EmParameters::SetLateralDisplacement(G4bool val) {
  if (Accept("SetLateralDisplacement", true, val)) lateralDisplacement = val;
}

void G4EmParameters::SetMuHadLateralDisplacement(G4bool val) {
  if (Accept("SetMuHadLateralDisplacement", true, val)) muhadLateralDisplacement = val;
}

void G4EmParameters::SetBirksActive(G4bool val) {
  if (Accept("SetBirksActive", true, val)) birks = val;
}

// The lower limit must lie above 1 meV and below the current maximum, so the order of calls
// matters. With the defaults, moving the window to 200 TeV - 1000 TeV needs SetMaxEnergy(1000 TeV)
// first, because SetMinEnergy(200 TeV) is rejected while the maximum is still 100 TeV.
void G4EmParameters::SetMinEnergy(G4double val) {
  if (Accept("SetMinEnergy", val > 1.e-3 * eV && val < maxKinEnergy, val)) minKinEnergy = val;
}

// Checked only against the current minimum; the upper bound of 1e7 TeV is fixed.
void G4EmParameters::SetMaxEnergy(G4double val) {
  if (Accept("SetMaxEnergy", val > minKinEnergy && val < 1.e+7 * TeV, val)) maxKinEnergy = val;
}

// The comparison with minKinEnergy happens only here; a later SetMinEnergy does not recheck this
// value.
void G4EmParameters::SetMaxEnergyForCSDARange(G4double val) {
  if (Accept("SetMaxEnergyForCSDARange", val > minKinEnergy && val <= 100. * TeV, val)) {
    maxKinEnergyCSDA = val;
  }
}

// Accepts 5 up to 999999; the UI command enforces the lower bound as well.
void G4EmParameters::SetNumberOfBinsPerDecade(G4int val) {
  if (Accept("SetNumberOfBinsPerDecade", val >= 5 && val < 1000000, val)) nbinsPerDecade = val;
}

// Rounds bins per decade times the number of decades, and never returns fewer than 3. Example: 7
// per decade over 1 keV - 10 keV gives 7, while 5 per decade over 1 keV - 1.2 keV gives
// lround(0.40) = 0, which is raised to 3.
G4int G4EmParameters::NumberOfBins() const {
  return std::max(
      3, static_cast<G4int>(std::lround(nbinsPerDecade * std::log10(maxKinEnergy / minKinEnergy))));
}

// Zero is allowed here, unlike for the table minimum.
void G4EmParameters::SetLowestElectronEnergy(G4double val) {
  if (Accept("SetLowestElectronEnergy", val >= 0., val)) lowestElectronEnergy = val;
}

void G4EmParameters::SetLowestMuHadEnergy(G4double val) {
  if (Accept("SetLowestMuHadEnergy", val >= 0., val)) lowestMuHadEnergy = val;
}

// Open interval (0, 0.5); the UI command carries the same bounds.
void G4EmParameters::SetLinearLossLimit(G4double val) {
  if (Accept("SetLinearLossLimit", val > 0. && val < 0.5, val)) linLossLimit = val;
}

void G4EmParameters::SetLambdaFactor(G4double val) {
  if (Accept("SetLambdaFactor", val > 0. && val < 1., val)) lambdaFactor = val;
}

void G4EmParameters::SetBremsstrahlungTh(G4double val) {
  if (Accept("SetBremsstrahlungTh", val > 0., val)) bremsTh = val;
}

namespace {

// Shared range test of the four step-function setters: the ratio must lie in (0, 1] and the final
// range must be positive. The messenger's command parameters carry the same limits.
G4bool ValidStepFunction(G4double v1, G4double v2) {
  return v1 > 0. && v1 <= 1. && v2 > 0.;
}

}  // namespace

// Both members change together or neither does; only the ratio appears in a rejection warning.
void G4EmParameters::SetStepFunction(G4double v1, G4double v2) {
  if (Accept("SetStepFunction", ValidStepFunction(v1, v2), v1)) {
    dRoverRange = v1;
    finalRange = v2;
  }
}

void G4EmParameters::SetStepFunctionMuHad(G4double v1, G4double v2) {
  if (Accept("SetStepFunctionMuHad", ValidStepFunction(v1, v2), v1)) {
    dRoverRangeMuHad = v1;
    finalRangeMuHad = v2;
  }
}

void G4EmParameters::SetStepFunctionLightIons(G4double v1, G4double v2) {
  if (Accept("SetStepFunctionLightIons", ValidStepFunction(v1, v2), v1)) {
    dRoverRangeLIons = v1;
    finalRangeLIons = v2;
  }
}

void G4EmParameters::SetStepFunctionIons(G4double v1, G4double v2) {
  if (Accept("SetStepFunctionIons", ValidStepFunction(v1, v2), v1)) {
    dRoverRangeIons = v1;
    finalRangeIons = v2;
  }
}

// Any enumerator is accepted; StreamInfo later indexes its name table with this value.
void G4EmParameters::SetMscStepLimitType(G4MscStepLimitType val) {
  if (Accept("SetMscStepLimitType", true, val)) mscStepLimit = val;
}

void G4EmParameters::SetMscMuHadStepLimitType(G4MscStepLimitType val) {
  if (Accept("SetMscMuHadStepLimitType", true, val)) mscStepLimitMuHad = val;
}

void G4EmParameters::SetMscRangeFactor(G4double val) {
  if (Accept("SetMscRangeFactor", val > 0. && val < 1., val)) rangeFactor = val;
}

void G4EmParameters::SetMscMuHadRangeFactor(G4double val) {
  if (Accept("SetMscMuHadRangeFactor", val > 0. && val < 1., val)) rangeFactorMuHad = val;
}

void G4EmParameters::SetMscGeomFactor(G4double val) {
  if (Accept("SetMscGeomFactor", val >= 1., val)) geomFactor = val;
}

void G4EmParameters::SetMscSafetyFactor(G4double val) {
  if (Accept("SetMscSafetyFactor", val >= 0.1, val)) safetyFactor = val;
}

void G4EmParameters::SetMscLambdaLimit(G4double val) {
  if (Accept("SetMscLambdaLimit", val >= 0., val)) lambdaLimit = val;
}

void G4EmParameters::SetMscSkin(G4double val) {
  if (Accept("SetMscSkin", val >= 0., val)) skin = val;
}

// The angle is in internal units, from 0 to pi inclusive; pi is also the default.
void G4EmParameters::SetMscThetaLimit(G4double val) {
  if (Accept("SetMscThetaLimit", val >= 0. && val <= pi, val)) thetaLimit = val;
}

void G4EmParameters::SetFactorForAngleLimit(G4double val) {
  if (Accept("SetFactorForAngleLimit", val > 0., val)) factorForAngleLimit = val;
}

// There is no range test here, so any integer is stored; only the UI command limits it to
// non-negative values.
void G4EmParameters::SetVerbose(G4int val) {
  if (Accept("SetVerbose", true, val)) verbose = val;
}

void G4EmParameters::SetWorkerVerbose(G4int val) {
  if (Accept("SetWorkerVerbose", true, val)) workerVerbose = val;
}

// Precision is set to 5 for the table and restored at the end. Flags print as 0 or 1 because
// boolalpha is not set. The sampling-table and triplet lines are fixed text, not fields. Lengths
// are divided by mm, and energies pass through G4BestUnit so each gets a readable unit.
void G4EmParameters::StreamInfo(std::ostream& os) const {
  // Indexed by the msc step-limit enum value, so these names must stay in the enumerators' order.
  static const char* stepLimits[] = {"Minimal", "UseSafety", "UseSafetyPlus",
                                     "UseDistanceToBoundary"};
  const auto precision = os.precision(5);
  os << "=======================================================================\n"
     << "======                 Electromagnetic Physics Parameters      ========\n"
     << "=======================================================================\n"
     << "LPM effect enabled                                 " << flagLPM << "\n"
     << "Enable creation and use of sampling tables         0\n"
     << "Apply cuts on all EM processes                     " << applyCuts << "\n"
     << "Use cut as a final range enabled                   " << cutAsFinalRange << "\n"
     << "Enable energy loss fluctuations                    " << lossFluctuation << "\n"
     << "Use built-in Birks satuaration                     " << birks << "\n"
     << "Build CSDA range enabled                           " << buildCSDARange << "\n"
     << "Lowest triplet kinetic energy                      1 MeV\n"
     << "Min kinetic energy for tables                      " << G4BestUnit(minKinEnergy, "Energy")
     << "\n"
     << "Max kinetic energy for tables                      " << G4BestUnit(maxKinEnergy, "Energy")
     << "\n"
     << "Max kinetic energy for CSDA tables                 "
     << G4BestUnit(maxKinEnergyCSDA, "Energy") << "\n"
     << "Number of bins per decade of a table               " << nbinsPerDecade << "\n"
     << "Verbose level                                      " << verbose << "\n"
     << "=======================================================================\n"
     << "======                 Ionisation Parameters                   ========\n"
     << "=======================================================================\n"
     << "Step function for e+-                              (" << dRoverRange << ", "
     << finalRange / mm << " mm)\n"
     << "Step function for muons/hadrons                    (" << dRoverRangeMuHad << ", "
     << finalRangeMuHad / mm << " mm)\n"
     << "Step function for light ions                       (" << dRoverRangeLIons << ", "
     << finalRangeLIons / mm << " mm)\n"
     << "Step function for general ions                     (" << dRoverRangeIons << ", "
     << finalRangeIons / mm << " mm)\n"
     << "Lowest e+e- kinetic energy                         "
     << G4BestUnit(lowestElectronEnergy, "Energy") << "\n"
     << "Lowest muon/hadron kinetic energy                  "
     << G4BestUnit(lowestMuHadEnergy, "Energy") << "\n"
     << "Linear loss limit                                  " << linLossLimit << "\n"
     << "=======================================================================\n"
     << "======                 Multiple Scattering Parameters          ========\n"
     << "=======================================================================\n"
     << "Type of msc step limit algorithm for e+-           " << stepLimits[mscStepLimit] << "\n"
     << "Type of msc step limit algorithm for muons/hadrons " << stepLimits[mscStepLimitMuHad]
     << "\n"
     << "Msc lateral displacement for e+- enabled           " << lateralDisplacement << "\n"
     << "Msc lateral displacement for muons and hadrons     " << muhadLateralDisplacement << "\n"
     << "Range factor for msc step limit for e+-            " << rangeFactor << "\n"
     << "Range factor for msc step limit for muons/hadrons  " << rangeFactorMuHad << "\n"
     << "Geometry factor for msc step limitation of e+-     " << geomFactor << "\n"
     << "Safety factor for msc step limit for e+-           " << safetyFactor << "\n"
     << "Skin parameter for msc step limitation of e+-      " << skin << "\n"
     << "Lambda limit for msc step limit for e+-            " << lambdaLimit / mm << " mm\n"
     << "Polar angle limit for the single scattering        " << thetaLimit << "\n"
     << "Factor used for dynamic computation of angular \n"
     << "  limit between single and multiple scattering     " << factorForAngleLimit << "\n"
     << "=======================================================================" << std::endl;
  // Restores the precision saved above; the std::endl before it has already flushed the table.
  os.precision(precision);
}

// Always writes to G4cout.
void G4EmParameters::Dump() const {
  StreamInfo(G4cout);
}

// Returns the stream so that insertions can be chained.
std::ostream& operator<<(std::ostream& os, const G4EmParameters& par) {
  par.StreamInfo(os);
  return os;
}
