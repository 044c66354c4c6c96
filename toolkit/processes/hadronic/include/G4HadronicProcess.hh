// G4HadronicProcess: a hadronic interaction in flight. Its cross-section data sets (in a
// G4CrossSectionDataStore) give the mean free path, tabulated per material when the physics
// tables are built; at the interaction the store draws the target nucleus, a registered model
// valid at the projectile's energy makes the final state and the process turns it into the
// particle change. Residual nuclei are tracked where the physics list gives ions an energy
// loss (an along-step process besides transportation); elsewhere their few-micron range is
// not followed and their kinetic energy is deposited where they were made.
#ifndef G4HadronicProcess_hh
#define G4HadronicProcess_hh

#include <iosfwd>
#include <memory>
#include <vector>

#include "G4HadProjectile.hh"
#include "G4HadronicProcessType.hh"
#include "G4Nucleus.hh"
#include "G4PhysicsLogVector.hh"
#include "G4VDiscreteProcess.hh"

class G4CrossSectionDataStore;
class G4DynamicParticle;
class G4Element;
class G4HadFinalState;
class G4HadronicInteraction;
class G4Isotope;
class G4Material;
class G4VCrossSectionDataSet;

class G4HadronicProcess : public G4VDiscreteProcess {
 public:
  G4HadronicProcess(const G4String& processName = "Hadronic", G4ProcessType procType = fHadronic);
  G4HadronicProcess(const G4String& processName, G4HadronicProcessType subType);
  ~G4HadronicProcess() override;
  G4HadronicProcess(const G4HadronicProcess&) = delete;
  G4HadronicProcess& operator=(const G4HadronicProcess&) = delete;

  // The model joins the process; models are owned by their registry.
  void RegisterMe(G4HadronicInteraction* a);

  // Cross section per atom of the element (mm2).
  G4double GetElementCrossSection(const G4DynamicParticle* part, const G4Element* elm,
                                  const G4Material* mat = nullptr);
  G4double GetMicroscopicCrossSection(const G4DynamicParticle* part, const G4Element* elm,
                                      const G4Material* mat = nullptr) {
    return GetElementCrossSection(part, elm, mat);
  }

  void StartTracking(G4Track* track) override;
  G4double GetMeanFreePath(const G4Track& aTrack, G4double, G4ForceCondition*) override;
  G4VParticleChange* PostStepDoIt(const G4Track& aTrack, const G4Step& aStep) override;

  void ProcessDescription(std::ostream& outFile) const override;
  void PreparePhysicsTable(const G4ParticleDefinition&) override;
  void BuildPhysicsTable(const G4ParticleDefinition&) override;
  void DumpPhysicsTable(const G4ParticleDefinition& p);

  void AddDataSet(G4VCrossSectionDataSet* aDataSet);
  std::vector<G4HadronicInteraction*>& GetHadronicInteractionList() { return theModels; }
  G4HadronicInteraction* GetHadronicModel(const G4String&);
  G4HadronicInteraction* GetHadronicInteraction() const { return theInteraction; }

  // Scales the cross section (biasing); a non-positive factor is refused.
  void MultiplyCrossSectionBy(G4double factor);
  G4double CrossSectionFactor() const { return aScaleFactor; }

  const G4Nucleus* GetTargetNucleus() const { return &targetNucleus; }
  G4Nucleus* GetTargetNucleusPointer() { return &targetNucleus; }
  const G4Isotope* GetTargetIsotope() { return targetNucleus.GetIsotope(); }
  G4CrossSectionDataStore* GetCrossSectionDataStore() { return theCrossSectionDataStore.get(); }

 protected:
  // The first registered model whose energy range holds the projectile and that applies.
  G4HadronicInteraction* ChooseHadronicInteraction(const G4HadProjectile& aHadProjectile,
                                                   G4Nucleus& aTargetNucleus,
                                                   const G4Material* aMaterial,
                                                   const G4Element* anElement);
  // Turns the model's final state into the particle change (projectile and secondaries).
  void FillResult(G4HadFinalState* aR, const G4Track& aT);
  void DumpState(const G4Track&, const G4String&, G4ExceptionDescription&);

  G4HadProjectile thePro;
  G4ParticleChange* theTotalResult;
  G4Nucleus targetNucleus;
  G4double theLastCrossSection = 0.0;

 private:
  G4bool IsTrackedResidual(const G4ParticleDefinition* particle) const;
  const std::vector<G4PhysicsLogVector>* TablesFor(const G4ParticleDefinition* particle) const;

  std::unique_ptr<G4CrossSectionDataStore> theCrossSectionDataStore;
  std::unique_ptr<G4ParticleChange> theOwnedChange;
  std::vector<G4HadronicInteraction*> theModels;
  G4HadronicInteraction* theInteraction = nullptr;
  // Cross section per volume of each material, per particle the process serves.
  std::vector<std::pair<const G4ParticleDefinition*, std::vector<G4PhysicsLogVector>>> theTables;
  G4double aScaleFactor = 1.0;
};

#endif
