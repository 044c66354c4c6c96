// G4VEmProcess: base of the discrete electromagnetic processes (photoelectric effect, Compton
// scattering, pair conversion, Rayleigh scattering, annihilation in flight, Coulomb
// scattering). At initialisation it tabulates, per material-cuts couple, the inverse mean free
// path of its models (or, with SetBuildTableFlag(false), asks the model at every step, for
// cross sections with edges). For a charged particle the cross section changes along the step:
// the integral method samples the step with the largest cross section met while the particle
// slows down and accepts the interaction with the ratio of the cross section after the step to
// it. At the interaction the model selected by energy samples the final state into
// G4ParticleChangeForGamma; secondaries below their production cut are deposited on the spot
// when the cuts are applied (/process/em/applyCuts).
#ifndef G4VEmProcess_hh
#define G4VEmProcess_hh

#include <cfloat>
#include <iosfwd>
#include <vector>

#include "G4EmModelManager.hh"
#include "G4EmTableType.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4ParticleChangeForGamma.hh"
#include "G4PhysicsTable.hh"
#include "G4VDiscreteProcess.hh"
#include "detail/EmTables.hh"
#include "globals.hh"

class G4DataVector;
class G4DynamicParticle;
class G4Element;
class G4LossTableManager;
class G4Material;
class G4ParticleDefinition;
class G4Region;
class G4VEmModel;

// How the cross section of a charged particle varies with energy (for the integral method).
enum G4CrossSectionType {
  fEmNoIntegral = 0,
  fEmIncreasing,
  fEmDecreasing,
  fEmOnePeak,
  fEmTwoPeaks
};

class G4VEmProcess : public G4VDiscreteProcess {
 public:
  G4VEmProcess(const G4String& name, G4ProcessType type = fElectromagnetic);
  ~G4VEmProcess() override;
  G4VEmProcess(G4VEmProcess&) = delete;
  G4VEmProcess& operator=(const G4VEmProcess& right) = delete;

  G4bool IsApplicable(const G4ParticleDefinition& p) override = 0;
  void ProcessDescription(std::ostream& outFile) const override;

 protected:
  // Concrete processes set up their models here (once, at the first initialisation).
  virtual void InitialiseProcess(const G4ParticleDefinition*) = 0;
  virtual void StreamProcessInfo(std::ostream&) const {}

 public:
  void PreparePhysicsTable(const G4ParticleDefinition&) override;
  void BuildPhysicsTable(const G4ParticleDefinition&) override;
  void StartTracking(G4Track*) override;
  G4double PostStepGetPhysicalInteractionLength(const G4Track& track, G4double previousStepSize,
                                                G4ForceCondition* condition) override;
  G4VParticleChange* PostStepDoIt(const G4Track&, const G4Step&) override;

  // Inverse mean free path in the couple.
  G4double GetCrossSection(const G4double kinEnergy, const G4MaterialCutsCouple* couple) override;
  G4double ComputeCrossSectionPerAtom(G4double kineticEnergy, G4double Z, G4double A = 0.,
                                      G4double cut = 0.0);
  G4double MeanFreePath(const G4Track& track);
  inline G4double GetLambda(G4double kinEnergy, const G4MaterialCutsCouple* couple);

  // A table range or number of bins (over the whole range) set by the process itself is kept;
  // the rest follows G4EmParameters (bins per decade) at every initialisation.
  void SetLambdaBinning(G4int nbins) {
    nLambdaBins = nbins;
    actBinning = true;
  }
  void SetMinKinEnergy(G4double e) {
    minKinEnergy = e;
    actMinKinEnergy = true;
  }
  void SetMaxKinEnergy(G4double e) {
    maxKinEnergy = e;
    actMaxKinEnergy = true;
  }
  void SetMinKinEnergyPrim(G4double) {}
  G4PhysicsTable* LambdaTable() const { return theLambdaTable.get(); }
  G4PhysicsTable* LambdaTablePrim() const { return nullptr; }

  const G4ParticleDefinition* Particle() const { return currentParticle; }
  const G4ParticleDefinition* SecondaryParticle() const { return secondaryParticle; }

  G4VEmModel* SelectModelForMaterial(G4double kinEnergy, std::size_t idxCouple) const;
  // Adds a model for the region, or for every region (nullptr).
  void AddEmModel(G4int, G4VEmModel*, const G4Region* region = nullptr);
  void SetEmModel(G4VEmModel*, G4int index = 0);
  std::size_t NumberOfModels() const { return emModels.size(); }
  G4VEmModel* EmModel(std::size_t index = 0) const;
  const G4VEmModel* GetCurrentModel() const { return currentModel; }
  G4VEmModel* GetModelByIndex(G4int idx = 0, G4bool ver = false) const;
  const G4Element* GetCurrentElement() const;

  void SetBuildTableFlag(G4bool val) { buildLambdaTable = val; }
  void SetCrossSectionType(G4CrossSectionType val) { fXSType = val; }
  G4CrossSectionType CrossSectionType() const { return fXSType; }
  void SetStartFromNullFlag(G4bool val) { startFromNull = val; }
  void SetSecondaryParticle(const G4ParticleDefinition* p) { secondaryParticle = p; }
  void SetParticle(const G4ParticleDefinition* p) { currentParticle = p; }

 protected:
  G4double GetMeanFreePath(const G4Track& track, G4double previousStepSize,
                           G4ForceCondition* condition) override;
  inline void DefineMaterial(const G4MaterialCutsCouple* couple);
  std::size_t CurrentMaterialCutsCoupleIndex() const { return currentCoupleIndex; }
  const G4MaterialCutsCouple* MaterialCutsCouple() const { return currentCouple; }
  G4bool ApplyCuts() const { return applyCuts; }
  G4double MinKinEnergy() const { return minKinEnergy; }
  G4double MaxKinEnergy() const { return maxKinEnergy; }
  // The inverse mean free path at the energy, from the table or the model.
  G4double ComputeCurrentLambda(G4double kinEnergy);

  G4ParticleChangeForGamma fParticleChange;
  std::vector<G4DynamicParticle*> secParticles;

 private:
  void StreamInfo(std::ostream& out) const;

  G4LossTableManager* lManager;
  G4EmModelManager modelManager;
  std::vector<G4VEmModel*> emModels;
  G4VEmModel* currentModel = nullptr;
  const G4ParticleDefinition* currentParticle = nullptr;
  const G4ParticleDefinition* secondaryParticle = nullptr;
  const G4DataVector* theCuts = nullptr;
  // Production cuts of gamma, e- and e+ per couple (for applyCuts).
  const std::vector<G4double>* theCutsGamma = nullptr;
  const std::vector<G4double>* theCutsElectron = nullptr;
  const std::vector<G4double>* theCutsPositron = nullptr;

  detail::PhysicsTablePtr theLambdaTable;
  std::vector<G4double> theEnergyOfCrossSectionMax;

  const G4MaterialCutsCouple* currentCouple = nullptr;
  std::size_t currentCoupleIndex = 0;
  G4double minKinEnergy;
  G4double maxKinEnergy;
  G4double lambdaFactor;
  G4double preStepLambda = 0.;
  G4int nLambdaBins = 0;
  G4CrossSectionType fXSType = fEmNoIntegral;
  G4bool buildLambdaTable = true;
  G4bool startFromNull = false;
  G4bool applyCuts = false;
  G4bool isInitialised = false;
  G4bool isCharged = false;
  G4bool actMinKinEnergy = false;
  G4bool actMaxKinEnergy = false;
  G4bool actBinning = false;
};

inline void G4VEmProcess::DefineMaterial(const G4MaterialCutsCouple* couple) {
  if (couple != currentCouple) {
    currentCouple = couple;
    currentCoupleIndex = static_cast<std::size_t>(couple->GetIndex());
  }
}

inline G4double G4VEmProcess::GetLambda(G4double kinEnergy, const G4MaterialCutsCouple* couple) {
  DefineMaterial(couple);
  return ComputeCurrentLambda(kinEnergy);
}

#endif
