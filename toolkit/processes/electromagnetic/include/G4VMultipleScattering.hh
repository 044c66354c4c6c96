// G4VMultipleScattering: base of the multiple-scattering processes ("msc", "muMsc"). It acts
// along the step around the transportation: before it (its along-step length is proposed after
// the energy-loss ones and before the transportation's) the model turns the step the other
// processes allow into a true path length and the geometrical length to transport; after it
// the model turns the transported geometrical length back into the true length of the step,
// samples the deflection and the lateral displacement, which is kept within the safety around
// the end point (shortened near a boundary, dropped on it). At initialisation the process
// tabulates the transport cross section 1/lambda_1 of its models per couple. Models are chosen
// by energy and region as for the other electromagnetic processes.
#ifndef G4VMultipleScattering_hh
#define G4VMultipleScattering_hh

#include <cfloat>
#include <iosfwd>
#include <vector>

#include "G4EmModelManager.hh"
#include "G4MscStepLimitType.hh"
#include "G4ParticleChangeForMSC.hh"
#include "G4ThreeVector.hh"
#include "G4VContinuousDiscreteProcess.hh"
#include "detail/EmTables.hh"
#include "globals.hh"

class G4LossTableManager;
class G4ParticleDefinition;
class G4Region;
class G4VEnergyLossProcess;
class G4VMscModel;

class G4VMultipleScattering : public G4VContinuousDiscreteProcess {
 public:
  G4VMultipleScattering(const G4String& name = "msc", G4ProcessType type = fElectromagnetic);
  ~G4VMultipleScattering() override;
  G4VMultipleScattering(G4VMultipleScattering&) = delete;
  G4VMultipleScattering& operator=(const G4VMultipleScattering& right) = delete;

  G4bool IsApplicable(const G4ParticleDefinition& p) override = 0;
  void ProcessDescription(std::ostream& outFile) const override;

 protected:
  virtual void InitialiseProcess(const G4ParticleDefinition*) = 0;
  virtual void StreamProcessInfo(std::ostream&) const {}

 public:
  void PreparePhysicsTable(const G4ParticleDefinition&) override;
  void BuildPhysicsTable(const G4ParticleDefinition&) override;
  void StartTracking(G4Track*) override;

  G4double AlongStepGetPhysicalInteractionLength(const G4Track&, G4double previousStepSize,
                                                 G4double currentMinimalStep,
                                                 G4double& currentSafety,
                                                 G4GPILSelection* selection) override;
  G4double PostStepGetPhysicalInteractionLength(const G4Track&, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  G4VParticleChange* AlongStepDoIt(const G4Track&, const G4Step&) override;
  G4double ContinuousStepLimit(const G4Track& track, G4double previousStepSize,
                               G4double currentMinimalStep, G4double& currentSafety);

  void SetEmModel(G4VMscModel*, G4int idx = 0);
  G4VMscModel* EmModel(std::size_t index = 0) const;
  G4VMscModel* GetModelByIndex(G4int idx = 0, G4bool ver = false) const;
  G4int NumberOfModels() const { return modelManager.NumberOfModels(); }
  void AddEmModel(G4int order, G4VMscModel*, const G4Region* region = nullptr);
  G4VMscModel* SelectModel(G4double kinEnergy, std::size_t idx);

  G4bool LateralDisplasmentFlag() const { return latDisplacement; }
  void SetLateralDisplasmentFlag(G4bool val) { latDisplacement = val; }
  G4double Skin() const { return skin; }
  void SetSkin(G4double val) { skin = val; }
  G4double RangeFactor() const { return facrange; }
  void SetRangeFactor(G4double val) { facrange = val; }
  G4double GeomFactor() const { return facgeom; }
  G4MscStepLimitType StepLimitType() const { return stepLimit; }
  void SetStepLimitType(G4MscStepLimitType val) { stepLimit = val; }
  G4double LowestKinEnergy() const { return lowestKinEnergy; }
  void SetLowestKinEnergy(G4double val) { lowestKinEnergy = val; }
  const G4ParticleDefinition* FirstParticle() const { return firstParticle; }
  G4PhysicsTable* TransportCrossSectionTable() const { return theLambdaTable.get(); }

 protected:
  G4double GetMeanFreePath(const G4Track& track, G4double, G4ForceCondition* condition) override;
  G4double GetContinuousStepLimit(const G4Track& track, G4double previousStepSize,
                                  G4double currentMinimalStep, G4double& currentSafety) override;

  G4ParticleChangeForMSC fParticleChange;

 private:
  G4LossTableManager* emManager;
  G4EmModelManager modelManager;
  std::vector<G4VMscModel*> mscModels;
  G4VMscModel* currentModel = nullptr;
  const G4ParticleDefinition* firstParticle = nullptr;
  detail::PhysicsTablePtr theLambdaTable;

  G4ThreeVector fNewPosition;
  G4ThreeVector fNewDirection;
  G4double tPathLength = 0.;
  G4double gPathLength = 0.;
  G4double physStepLimit = 0.;
  G4double geomMin;
  G4double minDisplacement2;
  G4double lowestKinEnergy;
  G4double facrange = 0.04;
  G4double facgeom = 2.5;
  G4double skin = 1.;
  G4MscStepLimitType stepLimit = fUseSafety;
  G4bool latDisplacement = true;
  G4bool isActive = false;
  G4bool isInitialised = false;
};

#endif
