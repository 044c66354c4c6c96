// G4VEmModel: base of the electromagnetic physics models. A model gives, for a particle in a
// material, the (restricted) stopping power ComputeDEDXPerVolume, the cross section of its
// discrete interaction per atom (ComputeCrossSectionPerAtom) or per volume
// (CrossSectionPerVolume, by default the sum over the elements), and samples the final state
// of an interaction (SampleSecondaries), proposing the primary's change through the particle
// change of the process that owns it. A process uses a model within [LowEnergyLimit,
// HighEnergyLimit]; G4EmModelManager joins several models along the energy axis. Tables are
// built by the process from these functions at initialisation; the model's own per-material
// data are prepared in Initialise. Models register with G4LossTableManager, which deletes them.
#ifndef G4VEmModel_hh
#define G4VEmModel_hh

#include <cfloat>
#include <iosfwd>
#include <vector>

#include "G4DataVector.hh"
#include "G4Element.hh"
#include "G4EmElementSelector.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "globals.hh"

class G4DynamicParticle;
class G4ParticleChangeForGamma;
class G4ParticleChangeForLoss;
class G4ParticleDefinition;
class G4PhysicsTable;
class G4Region;
class G4Track;
class G4VEmAngularDistribution;
class G4VEmFluctuationModel;
class G4VParticleChange;

class G4VEmModel {
 public:
  explicit G4VEmModel(const G4String& nam);
  virtual ~G4VEmModel();
  G4VEmModel(const G4VEmModel&) = delete;
  G4VEmModel& operator=(const G4VEmModel&) = delete;

  // Prepares the model for the particle; cuts holds the production threshold of the secondary
  // (energy) for every material-cuts couple.
  virtual void Initialise(const G4ParticleDefinition*, const G4DataVector& cuts) = 0;

  // Samples one interaction of the particle in the couple: secondaries above tmin (and below
  // tmax) go to the vector, the primary's new state to the particle change.
  virtual void SampleSecondaries(std::vector<G4DynamicParticle*>*, const G4MaterialCutsCouple*,
                                 const G4DynamicParticle*, G4double tmin = 0.0,
                                 G4double tmax = DBL_MAX) = 0;

  virtual void InitialiseLocal(const G4ParticleDefinition*, G4VEmModel* masterModel);
  virtual void InitialiseForMaterial(const G4ParticleDefinition*, const G4Material*);
  virtual void InitialiseForElement(const G4ParticleDefinition*, G4int Z);

  // Mean energy lost per unit length in collisions transferring less than cutEnergy.
  virtual G4double ComputeDEDXPerVolume(const G4Material*, const G4ParticleDefinition*,
                                        G4double kineticEnergy, G4double cutEnergy = DBL_MAX);
  // Inverse mean free path of the interactions producing a secondary in [cutEnergy, maxEnergy];
  // by default the sum over the elements of atom density times cross section per atom.
  virtual G4double CrossSectionPerVolume(const G4Material*, const G4ParticleDefinition*,
                                         G4double kineticEnergy, G4double cutEnergy = 0.0,
                                         G4double maxEnergy = DBL_MAX);
  virtual G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, G4double kinEnergy,
                                              G4double Z, G4double A = 0., G4double cutEnergy = 0.0,
                                              G4double maxEnergy = DBL_MAX);

  // Effective charge squared (in eplus^2) over the particle's charge squared, and the charge.
  virtual G4double ChargeSquareRatio(const G4Track&);
  virtual G4double GetChargeSquareRatio(const G4ParticleDefinition*, const G4Material*,
                                        G4double kineticEnergy);
  virtual G4double GetParticleCharge(const G4ParticleDefinition*, const G4Material*,
                                     G4double kineticEnergy);

  virtual void StartTracking(G4Track*);
  // Lets the model correct the mean loss of a step (effective charge, high orders).
  virtual void CorrectionsAlongStep(const G4MaterialCutsCouple*, const G4DynamicParticle*,
                                    const G4double& length, G4double& eloss);
  // The value tabulated by discrete processes: the cross section per volume without cut.
  virtual G4double Value(const G4MaterialCutsCouple*, const G4ParticleDefinition*,
                         G4double kineticEnergy);
  // The lowest primary energy at which the interaction can produce a secondary above cut.
  virtual G4double MinPrimaryEnergy(const G4Material*, const G4ParticleDefinition*,
                                    G4double cut = 0.0);
  // The lowest production threshold that makes sense for the model in the couple.
  virtual G4double MinEnergyCut(const G4ParticleDefinition*, const G4MaterialCutsCouple*);
  virtual void SetupForMaterial(const G4ParticleDefinition*, const G4Material*,
                                G4double kineticEnergy);
  virtual void DefineForRegion(const G4Region*);
  virtual void ModelDescription(std::ostream& outFile) const;

  // Element selectors by partial cross sections, built per used couple above the cut.
  void InitialiseElementSelectors(const G4ParticleDefinition*, const G4DataVector& cuts);
  std::vector<G4EmElementSelector*>* GetElementSelectors() { return &elmSelectors; }
  void SetElementSelectors(std::vector<G4EmElementSelector*>*);

  inline G4double ComputeDEDX(const G4MaterialCutsCouple*, const G4ParticleDefinition*,
                              G4double kineticEnergy, G4double cutEnergy = DBL_MAX);
  inline G4double CrossSection(const G4MaterialCutsCouple*, const G4ParticleDefinition*,
                               G4double kineticEnergy, G4double cutEnergy = 0.0,
                               G4double maxEnergy = DBL_MAX);
  inline G4double ComputeMeanFreePath(const G4ParticleDefinition*, G4double kineticEnergy,
                                      const G4Material*, G4double cutEnergy = 0.0,
                                      G4double maxEnergy = DBL_MAX);
  inline G4double ComputeCrossSectionPerAtom(const G4ParticleDefinition*, const G4Element*,
                                             G4double kinEnergy, G4double cutEnergy = 0.0,
                                             G4double maxEnergy = DBL_MAX);
  // The target element of an interaction, by partial cross sections.
  const G4Element* SelectRandomAtom(const G4MaterialCutsCouple*, const G4ParticleDefinition*,
                                    G4double kineticEnergy, G4double cutEnergy = 0.0,
                                    G4double maxEnergy = DBL_MAX);
  const G4Element* SelectTargetAtom(const G4MaterialCutsCouple*, const G4ParticleDefinition*,
                                    G4double kineticEnergy, G4double logKineticEnergy,
                                    G4double cutEnergy = 0.0, G4double maxEnergy = DBL_MAX);
  const G4Element* SelectRandomAtom(const G4Material*, const G4ParticleDefinition*,
                                    G4double kineticEnergy, G4double cutEnergy = 0.0,
                                    G4double maxEnergy = DBL_MAX);
  G4int SelectRandomAtomNumber(const G4Material*);
  G4int SelectIsotopeNumber(const G4Element*);

  // The process hands its particle change (and fluctuation model) to the model.
  void SetParticleChange(G4VParticleChange*, G4VEmFluctuationModel* f = nullptr);
  void SetCrossSectionTable(G4PhysicsTable* table, G4bool isLocal);
  G4PhysicsTable* GetCrossSectionTable() { return xSectionTable; }
  G4VEmFluctuationModel* GetModelOfFluctuations() { return flucModel; }
  G4VEmAngularDistribution* GetAngularDistribution() { return anglModel; }
  // The model owns the angular generator it is given.
  void SetAngularDistribution(G4VEmAngularDistribution*);

  G4double HighEnergyLimit() const { return highLimit; }
  G4double LowEnergyLimit() const { return lowLimit; }
  G4double HighEnergyActivationLimit() const { return eMaxActive; }
  G4double LowEnergyActivationLimit() const { return eMinActive; }
  G4double PolarAngleLimit() const { return polarAngleLimit; }
  G4double SecondaryThreshold() const { return secondaryThreshold; }
  G4bool LPMFlag() const { return lpmFlag; }
  G4bool DeexcitationFlag() const { return flagDeexcitation; }
  G4bool ForceBuildTableFlag() const { return flagForceBuildTable; }
  G4bool UseAngularGeneratorFlag() const { return useAngularGenerator; }
  void SetAngularGeneratorFlag(G4bool val) { useAngularGenerator = val; }
  void SetHighEnergyLimit(G4double val) { highLimit = val; }
  void SetLowEnergyLimit(G4double val) { lowLimit = val; }
  void SetActivationHighEnergyLimit(G4double val) { eMaxActive = val; }
  void SetActivationLowEnergyLimit(G4double val) { eMinActive = val; }
  G4bool IsActive(G4double kinEnergy) const {
    return eMinActive <= kinEnergy && kinEnergy <= eMaxActive;
  }
  void SetPolarAngleLimit(G4double val) { polarAngleLimit = val; }
  void SetSecondaryThreshold(G4double val) { secondaryThreshold = val; }
  void SetLPMFlag(G4bool val) { lpmFlag = val; }
  void SetDeexcitationFlag(G4bool val) { flagDeexcitation = val; }
  void SetForceBuildTable(G4bool val) { flagForceBuildTable = val; }
  void SetFluctuationFlag(G4bool val) { lossFlucFlag = val; }
  G4bool IsMaster() const { return true; }
  void SetMasterThread(G4bool) {}
  void SetUseBaseMaterials(G4bool val) { useBaseMaterials = val; }
  G4bool UseBaseMaterials() const { return useBaseMaterials; }

  // The highest energy the particle can give its secondary.
  G4double MaxSecondaryKinEnergy(const G4DynamicParticle* dynParticle);

  const G4String& GetName() const { return name; }
  void SetCurrentCouple(const G4MaterialCutsCouple* couple) {
    if (couple != fCurrentCouple) {
      fCurrentCouple = couple;
      pBaseMaterial = couple->GetMaterial();
    }
  }
  const G4Element* GetCurrentElement() const { return fCurrentElement; }
  G4bool IsLocked() const { return locked; }
  void SetLocked(G4bool val) { locked = val; }

 protected:
  G4ParticleChangeForLoss* GetParticleChangeForLoss();
  G4ParticleChangeForGamma* GetParticleChangeForGamma();
  virtual G4double MaxSecondaryEnergy(const G4ParticleDefinition*, G4double kineticEnergy);

  const G4MaterialCutsCouple* CurrentCouple() const { return fCurrentCouple; }
  void SetCurrentElement(const G4Element* elm) { fCurrentElement = elm; }

  G4VParticleChange* pParticleChange = nullptr;
  G4PhysicsTable* xSectionTable = nullptr;
  const G4Material* pBaseMaterial = nullptr;
  G4double inveplus;
  G4double pFactor = 1.0;
  G4bool lossFlucFlag = true;

 private:
  const G4Element* SelectByPartialCrossSections(const G4Material*, const G4ParticleDefinition*,
                                                G4double kineticEnergy, G4double cutEnergy,
                                                G4double maxEnergy);
  void DeleteElementSelectors();

  G4String name;
  G4VEmFluctuationModel* flucModel = nullptr;
  G4VEmAngularDistribution* anglModel = nullptr;
  const G4MaterialCutsCouple* fCurrentCouple = nullptr;
  const G4Element* fCurrentElement = nullptr;
  std::vector<G4EmElementSelector*> elmSelectors;
  // Per couple index: the selector of that couple's material (null for one element).
  std::vector<G4EmElementSelector*> selectorOfCouple;
  // Cumulative partial cross sections of the elements, for selection without tables.
  std::vector<G4double> xsec;

  G4double lowLimit;
  G4double highLimit;
  G4double eMinActive = 0.0;
  G4double eMaxActive = DBL_MAX;
  G4double polarAngleLimit;
  G4double secondaryThreshold = DBL_MAX;
  G4bool lpmFlag = false;
  G4bool flagDeexcitation = false;
  G4bool flagForceBuildTable = false;
  G4bool useAngularGenerator = false;
  G4bool useBaseMaterials = false;
  G4bool localTable = true;
  G4bool locked = false;
};

inline G4double G4VEmModel::ComputeDEDX(const G4MaterialCutsCouple* couple,
                                        const G4ParticleDefinition* part, G4double kinEnergy,
                                        G4double cutEnergy) {
  SetCurrentCouple(couple);
  return pFactor * ComputeDEDXPerVolume(pBaseMaterial, part, kinEnergy, cutEnergy);
}

inline G4double G4VEmModel::CrossSection(const G4MaterialCutsCouple* couple,
                                         const G4ParticleDefinition* part, G4double kinEnergy,
                                         G4double cutEnergy, G4double maxEnergy) {
  SetCurrentCouple(couple);
  return pFactor * CrossSectionPerVolume(pBaseMaterial, part, kinEnergy, cutEnergy, maxEnergy);
}

inline G4double G4VEmModel::ComputeMeanFreePath(const G4ParticleDefinition* part,
                                                G4double kinEnergy, const G4Material* material,
                                                G4double cutEnergy, G4double maxEnergy) {
  const G4double cross = CrossSectionPerVolume(material, part, kinEnergy, cutEnergy, maxEnergy);
  return cross > 0. ? 1. / cross : DBL_MAX;
}

inline G4double G4VEmModel::ComputeCrossSectionPerAtom(const G4ParticleDefinition* part,
                                                       const G4Element* elm, G4double kinEnergy,
                                                       G4double cutEnergy, G4double maxEnergy) {
  fCurrentElement = elm;
  return ComputeCrossSectionPerAtom(part, kinEnergy, elm->GetZ(), elm->GetN(), cutEnergy,
                                    maxEnergy);
}

#endif
