// G4EmParameters: the settings every electromagnetic process and model reads when physics
// tables are prepared: table energy range and binning, lowest tracking energies, step functions,
// fluctuations, multiple-scattering step limitation. Defaults are Geant4's standard ones; the
// /process/em/, /process/eLoss/ and /process/msc/ commands (G4EmParametersMessenger) change them
// before a run. While events are processed the parameters are locked: setters are ignored.
#ifndef G4EmParameters_hh
#define G4EmParameters_hh

#include <iosfwd>
#include <memory>

#include "G4MscStepLimitType.hh"
#include "globals.hh"

class G4EmParametersMessenger;

class G4EmParameters {
 public:
  static G4EmParameters* Instance();
  ~G4EmParameters();
  G4EmParameters(const G4EmParameters&) = delete;
  G4EmParameters& operator=(const G4EmParameters&) = delete;

  void SetDefaults();
  void StreamInfo(std::ostream& os) const;
  void Dump() const;
  friend std::ostream& operator<<(std::ostream& os, const G4EmParameters& par);
  // True while parameters may not change (events are being processed).
  G4bool IsLocked() const;

  void SetLossFluctuations(G4bool val);
  G4bool LossFluctuation() const { return lossFluctuation; }
  void SetBuildCSDARange(G4bool val);
  G4bool BuildCSDARange() const { return buildCSDARange; }
  void SetLPM(G4bool val);
  G4bool LPM() const { return flagLPM; }
  void SetUseCutAsFinalRange(G4bool val);
  G4bool UseCutAsFinalRange() const { return cutAsFinalRange; }
  void SetApplyCuts(G4bool val);
  G4bool ApplyCuts() const { return applyCuts; }
  void SetLateralDisplacement(G4bool val);
  G4bool LateralDisplacement() const { return lateralDisplacement; }
  void SetMuHadLateralDisplacement(G4bool val);
  G4bool MuHadLateralDisplacement() const { return muhadLateralDisplacement; }
  void SetBirksActive(G4bool val);
  G4bool BirksActive() const { return birks; }

  // Energy range and binning of the physics tables.
  void SetMinEnergy(G4double val);
  G4double MinKinEnergy() const { return minKinEnergy; }
  void SetMaxEnergy(G4double val);
  G4double MaxKinEnergy() const { return maxKinEnergy; }
  void SetMaxEnergyForCSDARange(G4double val);
  G4double MaxEnergyForCSDARange() const { return maxKinEnergyCSDA; }
  void SetNumberOfBinsPerDecade(G4int val);
  G4int NumberOfBinsPerDecade() const { return nbinsPerDecade; }
  // Bins of a table from MinKinEnergy to MaxKinEnergy.
  G4int NumberOfBins() const;

  // Below these energies a charged track deposits what it has left and stops.
  void SetLowestElectronEnergy(G4double val);
  G4double LowestElectronEnergy() const { return lowestElectronEnergy; }
  void SetLowestMuHadEnergy(G4double val);
  G4double LowestMuHadEnergy() const { return lowestMuHadEnergy; }

  // The relative loss below which a step's loss is taken as dE/dx times the length.
  void SetLinearLossLimit(G4double val);
  G4double LinearLossLimit() const { return linLossLimit; }
  // The fraction of the energy down to which a cross section may fall along a step.
  void SetLambdaFactor(G4double val);
  G4double LambdaFactor() const { return lambdaFactor; }
  void SetBremsstrahlungTh(G4double val);
  G4double BremsstrahlungTh() const { return bremsTh; }

  // Step functions (dRoverRange, finalRange): e+-, muons and hadrons, light ions, ions.
  void SetStepFunction(G4double v1, G4double v2);
  G4double GetStepFunctionP1() const { return dRoverRange; }
  G4double GetStepFunctionP2() const { return finalRange; }
  void SetStepFunctionMuHad(G4double v1, G4double v2);
  G4double GetStepFunctionMuHadP1() const { return dRoverRangeMuHad; }
  G4double GetStepFunctionMuHadP2() const { return finalRangeMuHad; }
  void SetStepFunctionLightIons(G4double v1, G4double v2);
  G4double GetStepFunctionLightIonsP1() const { return dRoverRangeLIons; }
  G4double GetStepFunctionLightIonsP2() const { return finalRangeLIons; }
  void SetStepFunctionIons(G4double v1, G4double v2);
  G4double GetStepFunctionIonsP1() const { return dRoverRangeIons; }
  G4double GetStepFunctionIonsP2() const { return finalRangeIons; }

  // Multiple scattering.
  void SetMscStepLimitType(G4MscStepLimitType val);
  G4MscStepLimitType MscStepLimitType() const { return mscStepLimit; }
  void SetMscMuHadStepLimitType(G4MscStepLimitType val);
  G4MscStepLimitType MscMuHadStepLimitType() const { return mscStepLimitMuHad; }
  void SetMscRangeFactor(G4double val);
  G4double MscRangeFactor() const { return rangeFactor; }
  void SetMscMuHadRangeFactor(G4double val);
  G4double MscMuHadRangeFactor() const { return rangeFactorMuHad; }
  void SetMscGeomFactor(G4double val);
  G4double MscGeomFactor() const { return geomFactor; }
  void SetMscSafetyFactor(G4double val);
  G4double MscSafetyFactor() const { return safetyFactor; }
  void SetMscLambdaLimit(G4double val);
  G4double MscLambdaLimit() const { return lambdaLimit; }
  void SetMscSkin(G4double val);
  G4double MscSkin() const { return skin; }
  void SetMscThetaLimit(G4double val);
  G4double MscThetaLimit() const { return thetaLimit; }
  void SetFactorForAngleLimit(G4double val);
  G4double FactorForAngleLimit() const { return factorForAngleLimit; }

  void SetVerbose(G4int val);
  G4int Verbose() const { return verbose; }
  void SetWorkerVerbose(G4int val);
  G4int WorkerVerbose() const { return workerVerbose; }

 private:
  G4EmParameters();
  // False, with a warning naming the setter and the value, when locked or out of range.
  G4bool Accept(const char* setter, G4bool inRange, G4double value) const;

  std::unique_ptr<G4EmParametersMessenger> theMessenger;

  G4bool lossFluctuation;
  G4bool buildCSDARange;
  G4bool flagLPM;
  G4bool cutAsFinalRange;
  G4bool applyCuts;
  G4bool lateralDisplacement;
  G4bool muhadLateralDisplacement;
  G4bool birks;

  G4double minKinEnergy;
  G4double maxKinEnergy;
  G4double maxKinEnergyCSDA;
  G4double lowestElectronEnergy;
  G4double lowestMuHadEnergy;
  G4double linLossLimit;
  G4double lambdaFactor;
  G4double bremsTh;
  G4double dRoverRange;
  G4double finalRange;
  G4double dRoverRangeMuHad;
  G4double finalRangeMuHad;
  G4double dRoverRangeLIons;
  G4double finalRangeLIons;
  G4double dRoverRangeIons;
  G4double finalRangeIons;

  G4MscStepLimitType mscStepLimit;
  G4MscStepLimitType mscStepLimitMuHad;
  G4double rangeFactor;
  G4double rangeFactorMuHad;
  G4double geomFactor;
  G4double safetyFactor;
  G4double lambdaLimit;
  G4double skin;
  G4double thetaLimit;
  G4double factorForAngleLimit;

  G4int nbinsPerDecade;
  G4int verbose;
  G4int workerVerbose;
};

#endif
