// G4VEnergyLossProcess: base of the continuous-discrete energy-loss processes (ionisation,
// bremsstrahlung, pair production by charged particles). Collisions transferring less than the
// production threshold make a continuous loss along the step; harder ones are discrete
// interactions that produce a secondary (delta ray, photon). At initialisation each process
// tabulates, per material-cuts couple, its restricted dE/dx, its unrestricted dE/dx and the
// cross section of its discrete interaction; G4LossTableManager then sums the dE/dx of all the
// particle's energy-loss processes into the ionisation process, which integrates the range and
// its inverse. While stepping the ionisation process alone:
//  - limits the step by the step function: with range R, the step is at most
//    R*dRoverRange + finalRange*(1 - dRoverRange)*(2 - finalRange/R) once R > finalRange;
//  - subtracts the mean loss from the range table (dE/dx * step when the loss is below
//    linLossLimit of the energy, E - E(R - step) above), fluctuated by the fluctuation model;
//  - stops the particle when the step reaches its range or the energy falls below the lowest
//    tracking energy, depositing what is left.
// Ions without a process of their own share GenericIon's and its tables, scaled to the same
// velocity and to their effective charge.
// Discrete interactions follow the integral method: the step is sampled with the largest cross
// section met while the particle slows down, and an interaction is accepted with the ratio of
// the cross section after the step to it.
#ifndef G4VEnergyLossProcess_hh
#define G4VEnergyLossProcess_hh

#include <cfloat>
#include <iosfwd>
#include <memory>
#include <vector>

#include "G4EmModelManager.hh"
#include "G4EmTableType.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ParticleChangeForLoss.hh"
#include "G4PhysicsTable.hh"
#include "G4PhysicsVector.hh"
#include "G4VContinuousDiscreteProcess.hh"
#include "detail/EmTables.hh"
#include "globals.hh"

class G4DataVector;
class G4DynamicParticle;
class G4LossTableManager;
class G4Material;
class G4ParticleDefinition;
class G4Region;
class G4Step;
class G4Track;
class G4VEmFluctuationModel;
class G4VEmModel;

class G4VEnergyLossProcess : public G4VContinuousDiscreteProcess {
 public:
  G4VEnergyLossProcess(const G4String& name = "EnergyLoss", G4ProcessType type = fElectromagnetic);
  ~G4VEnergyLossProcess() override;
  G4VEnergyLossProcess(G4VEnergyLossProcess&) = delete;
  G4VEnergyLossProcess& operator=(const G4VEnergyLossProcess& right) = delete;

 protected:
  // Concrete processes set up their models here (once, at the first initialisation).
  virtual void InitialiseEnergyLossProcess(const G4ParticleDefinition*,
                                           const G4ParticleDefinition*) = 0;
  virtual void StreamProcessInfo(std::ostream&) const {}

 public:
  // The lowest energy of the particle that can make a secondary above the cut.
  using G4VContinuousDiscreteProcess::MinPrimaryEnergy;
  virtual G4double MinPrimaryEnergy(const G4ParticleDefinition*, const G4Material*, G4double cut);
  void ProcessDescription(std::ostream& outFile) const override;

  void PreparePhysicsTable(const G4ParticleDefinition&) override;
  void BuildPhysicsTable(const G4ParticleDefinition&) override;
  // A new table of this process's own dE/dx (fRestricted: below the cuts, fTotal: full).
  G4PhysicsTable* BuildDEDXTable(G4EmTableType tType = fRestricted);
  G4PhysicsTable* BuildLambdaTable(G4EmTableType tType = fRestricted);

  void StartTracking(G4Track*) override;
  G4double AlongStepGetPhysicalInteractionLength(const G4Track&, G4double previousStepSize,
                                                 G4double currentMinimumStep,
                                                 G4double& currentSafety,
                                                 G4GPILSelection* selection) override;
  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override;
  G4VParticleChange* PostStepDoIt(const G4Track&, const G4Step&) override;

  // Inverse mean free path of the discrete interaction (from the table).
  G4double GetCrossSection(G4double kineticEnergy, const G4MaterialCutsCouple* couple) override;
  G4double MeanFreePath(const G4Track& track);
  G4double ContinuousStepLimit(const G4Track& track, G4double previousStepSize,
                               G4double currentMinimumStep, G4double& currentSafety);

  G4VEmModel* SelectModelForMaterial(G4double kinEnergy, std::size_t& idxCouple) const;
  // Adds a model (and its fluctuation model) for the region, or for every region (nullptr).
  void AddEmModel(G4int, G4VEmModel*, G4VEmFluctuationModel* fluc = nullptr,
                  const G4Region* region = nullptr);
  void SetEmModel(G4VEmModel*, G4int index = 0);
  std::size_t NumberOfModels() const { return emModels.size(); }
  G4VEmModel* EmModel(std::size_t index = 0) const;
  G4VEmModel* GetModelByIndex(std::size_t idx = 0, G4bool ver = false) const;
  G4VEmFluctuationModel* FluctModel() const { return fluctModel; }
  void SetFluctModel(G4VEmFluctuationModel* p) { fluctModel = p; }

  void SetBaseParticle(const G4ParticleDefinition* p) { baseParticle = p; }
  const G4ParticleDefinition* Particle() const { return particle; }
  const G4ParticleDefinition* BaseParticle() const { return baseParticle; }
  const G4ParticleDefinition* SecondaryParticle() const { return secondaryParticle; }

  void SetLossFluctuations(G4bool val) { lossFluctuationFlag = val; }
  // Only the ionisation process applies the summed continuous loss along the step.
  void SetIonisation(G4bool val) { isIonisation = val; }
  G4bool IsIonisationProcess() const { return isIonisation; }
  void SetLinearLossLimit(G4double val) {
    linLossLimit = val;
    actLinLossLimit = true;
  }
  void SetStepFunction(G4double v1, G4double v2);
  void SetLowestEnergyLimit(G4double val) {
    lowestKinEnergy = val;
    actLowestEnergy = true;
  }
  // Bins of the dE/dx tables over their whole energy range (default: the parameters' binning).
  void SetDEDXBinning(G4int nbins) { nBins = nbins; }
  void SetMinKinEnergy(G4double e) { minKinEnergy = e; }
  G4double MinKinEnergy() const { return minKinEnergy; }
  void SetMaxKinEnergy(G4double e) { maxKinEnergy = e; }
  G4double MaxKinEnergy() const { return maxKinEnergy; }
  G4double CrossSectionBiasingFactor() const { return 1.0; }

  // Tables handed over by G4LossTableManager (summed over the particle's processes).
  void SetDEDXTable(G4PhysicsTable* p, G4EmTableType tType);
  void SetCSDARangeTable(G4PhysicsTable* pRange);
  void SetRangeTableForLoss(G4PhysicsTable* p);
  void SetInverseRangeTable(G4PhysicsTable* p);
  void SetLambdaTable(G4PhysicsTable* p);

  // Lookups in the tables: dE/dx below the cuts summed over the particle's processes, the
  // range from it, the unrestricted (CSDA) range, the energy of a range, the cross section.
  inline G4double GetDEDX(G4double kineticEnergy, const G4MaterialCutsCouple*);
  inline G4double GetCSDADEDX(G4double kineticEnergy, const G4MaterialCutsCouple*);
  inline G4double GetRange(G4double kineticEnergy, const G4MaterialCutsCouple*);
  inline G4double GetCSDARange(G4double kineticEnergy, const G4MaterialCutsCouple*);
  inline G4double GetKineticEnergy(G4double range, const G4MaterialCutsCouple*);
  inline G4double GetLambda(G4double kineticEnergy, const G4MaterialCutsCouple*);

  G4bool TablesAreBuilt() const { return tablesAreBuilt; }
  G4PhysicsTable* DEDXTable() const { return theDEDXTable.get(); }
  G4PhysicsTable* DEDXunRestrictedTable() const { return theDEDXunRestrictedTable.get(); }
  G4PhysicsTable* IonisationTable() const { return theOwnDEDXTable.get(); }
  G4PhysicsTable* CSDARangeTable() const { return theCSDARangeTable.get(); }
  G4PhysicsTable* RangeTableForLoss() const { return theRangeTableForLoss.get(); }
  G4PhysicsTable* InverseRangeTable() const { return theInverseRangeTable.get(); }
  G4PhysicsTable* LambdaTable() const { return theLambdaTable.get(); }
  // This process's own dE/dx: below the cuts and unrestricted (before summation).
  G4PhysicsTable* OwnDEDXTable() const { return theOwnDEDXTable.get(); }
  G4PhysicsTable* OwnDEDXunRestrictedTable() const { return theOwnDEDXTotalTable.get(); }
  std::vector<G4double>* EnergyOfCrossSectionMax() { return &theEnergyOfCrossSectionMax; }
  const G4DataVector* GetCuts() const { return theCuts; }

  std::size_t CurrentMaterialCutsCoupleIndex() const { return currentCoupleIndex; }
  G4double GetCurrentRange() const { return fRange; }

 protected:
  G4double GetMeanFreePath(const G4Track& track, G4double previousStepSize,
                           G4ForceCondition* condition) override;
  G4double GetContinuousStepLimit(const G4Track& track, G4double previousStepSize,
                                  G4double currentMinimumStep, G4double& currentSafety) override;

  void SetParticle(const G4ParticleDefinition* p) { particle = p; }
  void SetSecondaryParticle(const G4ParticleDefinition* p) { secondaryParticle = p; }
  inline void DefineMaterial(const G4MaterialCutsCouple* couple);

  G4ParticleChangeForLoss fParticleChange;

 private:
  // Chooses the step function and the lowest tracking energy of the particle's family.
  void ApplyParameters();
  void StreamInfo(std::ostream& out) const;
  void ComputeLambdaForScaledEnergy(G4double energy);
  // The scaling of the tables to the track's particle (1 unless an ion shares GenericIon's).
  void DefineScaling(const G4Track& track);

  G4LossTableManager* lManager;
  G4EmModelManager modelManager;
  std::vector<G4VEmModel*> emModels;
  G4VEmFluctuationModel* fluctModel = nullptr;
  G4VEmModel* currentModel = nullptr;

  const G4ParticleDefinition* particle = nullptr;
  const G4ParticleDefinition* baseParticle = nullptr;
  const G4ParticleDefinition* secondaryParticle = nullptr;
  const G4DataVector* theCuts = nullptr;

  detail::PhysicsTablePtr theOwnDEDXTable;
  detail::PhysicsTablePtr theOwnDEDXTotalTable;
  detail::PhysicsTablePtr theDEDXTable;
  detail::PhysicsTablePtr theDEDXunRestrictedTable;
  detail::PhysicsTablePtr theRangeTableForLoss;
  detail::PhysicsTablePtr theInverseRangeTable;
  detail::PhysicsTablePtr theCSDARangeTable;
  detail::PhysicsTablePtr theLambdaTable;
  std::vector<G4double> theEnergyOfCrossSectionMax;

  std::vector<G4DynamicParticle*> secParticles;

  const G4MaterialCutsCouple* currentCouple = nullptr;
  std::size_t currentCoupleIndex = 0;
  G4double currentCut = DBL_MAX;

  G4double minKinEnergy;
  G4double maxKinEnergy;
  G4double maxKinEnergyCSDA;
  G4double lowestKinEnergy;
  G4double linLossLimit;
  G4double lambdaFactor;
  G4double dRoverRange;
  G4double finalRange;
  G4double fRange = 0.;
  G4double preStepLambda = 0.;
  G4double preStepKinEnergy = 0.;
  G4double massRatio = 1.;      // the process particle's mass over the track's
  G4double chargeSqRatio = 1.;  // the track's effective charge squared over the particle's
  G4double reduceFactor = 1.;   // 1 / (chargeSqRatio massRatio): the range's scale
  G4int nBins = 0;
  G4int nBinsPerDecade = 7;
  G4bool lossFluctuationFlag = true;
  G4bool isIonisation = true;
  G4bool isInitialised = false;
  G4bool tablesAreBuilt = false;
  G4bool actStepFunc = false;
  G4bool actLinLossLimit = false;
  G4bool actLowestEnergy = false;
};

inline void G4VEnergyLossProcess::DefineMaterial(const G4MaterialCutsCouple* couple) {
  if (couple != currentCouple) {
    currentCouple = couple;
    currentCoupleIndex = static_cast<std::size_t>(couple->GetIndex());
    currentCut = (*theCuts)[currentCoupleIndex];
  }
}

inline G4double G4VEnergyLossProcess::GetDEDX(G4double kineticEnergy,
                                              const G4MaterialCutsCouple* couple) {
  DefineMaterial(couple);
  return (*theDEDXTable)[currentCoupleIndex]->Value(kineticEnergy);
}

inline G4double G4VEnergyLossProcess::GetCSDADEDX(G4double kineticEnergy,
                                                  const G4MaterialCutsCouple* couple) {
  DefineMaterial(couple);
  return (*theDEDXunRestrictedTable)[currentCoupleIndex]->Value(kineticEnergy);
}

inline G4double G4VEnergyLossProcess::GetRange(G4double kineticEnergy,
                                               const G4MaterialCutsCouple* couple) {
  DefineMaterial(couple);
  const G4PhysicsVector* range = (*theRangeTableForLoss)[currentCoupleIndex];
  if (kineticEnergy >= minKinEnergy) return range->Value(kineticEnergy);
  // Below the table S grows as sqrt(E), so R grows as E.
  return (*range)[0] * kineticEnergy / minKinEnergy;
}

inline G4double G4VEnergyLossProcess::GetCSDARange(G4double kineticEnergy,
                                                   const G4MaterialCutsCouple* couple) {
  DefineMaterial(couple);
  const G4PhysicsVector* range = (*theCSDARangeTable)[currentCoupleIndex];
  if (kineticEnergy >= minKinEnergy) return range->Value(kineticEnergy);
  return (*range)[0] * kineticEnergy / minKinEnergy;
}

inline G4double G4VEnergyLossProcess::GetKineticEnergy(G4double range,
                                                       const G4MaterialCutsCouple* couple) {
  DefineMaterial(couple);
  const G4PhysicsVector* inverse = (*theInverseRangeTable)[currentCoupleIndex];
  const G4double rmin = inverse->Energy(0);
  if (range >= rmin) return inverse->Value(range);
  return range > 0. ? minKinEnergy * range / rmin : 0.;
}

inline G4double G4VEnergyLossProcess::GetLambda(G4double kineticEnergy,
                                                const G4MaterialCutsCouple* couple) {
  DefineMaterial(couple);
  return theLambdaTable ? (*theLambdaTable)[currentCoupleIndex]->Value(kineticEnergy) : 0.0;
}

#endif
