// PrimaryGeneratorAction: the beam of detsim. Every event starts on the plane z = -600 mm, on a
// beam ray given at the target plane z = 0 and carried back along its direction: in ray-by-ray
// mode the next ray of the beam rays file (wrapping to its first ray at the end), in correlated
// mode a draw from the model of the beam built from the beam data file (BeamModel). The file
// momenta are scaled by the fixed momentum factor 1.0278972. One particle fires at time 0, or,
// under pile-up, one per time of a PileUpTimes train. The species is an e- (a mu- train under
// pile-up) unless /beam/particle names one of the eleven beam species. /generator/select
// particleGun hands the events to the plain particle gun of the /gun/ commands instead. Every
// random number, those of the beam model included, comes from the toolkit's engine.

#ifndef PrimaryGeneratorAction_hh
#define PrimaryGeneratorAction_hh

#include <array>
#include <memory>
#include <string_view>

#include "BeamModel.hh"
#include "BeamRecordFile.hh"
#include "EngineRandom.hh"
#include "G4VUserPrimaryGeneratorAction.hh"
#include "PileUpTimes.hh"
#include "globals.hh"

class G4ParticleDefinition;
class GunPrimaryGenerator;
class ParticleGunMessenger;

class PrimaryGeneratorAction : public G4VUserPrimaryGeneratorAction {
 public:
  static constexpr std::size_t kSpecies = 11;
  // The species the beam can fire, by their names in the particle table.
  static constexpr std::array<std::string_view, kSpecies> kSpeciesNames = {
      "pi+", "mu+", "e+", "e-", "mu-", "pi-", "gamma", "anti_nu_e", "nu_mu", "neutron", "proton"};
  // Where the beam files are looked for when no command names them: the directory named by this
  // environment variable, else the source tree's data/beam, else the installed share/detsim/beam.
  static constexpr const char* kBeamDirectoryVariable = "DETSIM_BEAM_DIR";
  static constexpr const char* kRaysFileName = "rays.dat";
  static constexpr const char* kBeamDataFileName = "beamdata.dat";

  // Needs the beam species in the particle table (the physics list defines them) and both beam
  // files readable; either fault is fatal.
  PrimaryGeneratorAction();
  ~PrimaryGeneratorAction() override;

  PrimaryGeneratorAction(const PrimaryGeneratorAction&) = delete;
  PrimaryGeneratorAction& operator=(const PrimaryGeneratorAction&) = delete;

  void GeneratePrimaries(G4Event* event) override;

  // Builds the beam model from the whole beam data file. Runs by itself before the first
  // correlated event after construction or after a change of the beam data file.
  void FillBeamHistograms();
  // One correlated draw of the beam variables from the beam model, kept as GetBeamVariables().
  void DoCorrelatedVariables();

  void SetPileupActive(G4bool active) { fPileupActive = active; }
  // Arrivals per unit of time (internal units: per ns).
  void SetPileupRate(G4double rate) { fPileupRate = rate; }
  void SetPileupTmin(G4double time) { fPileupTmin = time; }
  void SetPileupTmax(G4double time) { fPileupTmax = time; }
  void SetFromData(G4bool fromData) { fFromData = fromData; }
  // One of kSpeciesNames, or empty for the default species (e-, or mu- under pile-up).
  void SetBeamParticle(const G4String& name);
  void SetUseParticleGun(G4bool use) { fUseParticleGun = use; }
  // Take the beam file at `path` if it can be read; otherwise keep the file in use and return
  // what is wrong with the new one. An empty return means the file was taken.
  G4String SetRaysFile(const G4String& path);
  G4String SetBeamDataFile(const G4String& path);
  // Passes over the next `count` rays of the rays file (from its first ray again after its last),
  // so that the jobs of one production start at different rays.
  void SkipRays(G4long count);

  G4bool GetPileupActive() const { return fPileupActive; }
  G4double GetPileupRate() const { return fPileupRate; }
  G4double GetPileupTmin() const { return fPileupTmin; }
  G4double GetPileupTmax() const { return fPileupTmax; }
  G4bool GetFromData() const { return fFromData; }
  const G4ParticleDefinition* GetBeamParticle() const { return fBeamParticle; }
  G4bool GetUseParticleGun() const { return fUseParticleGun; }
  const G4String& GetRaysFile() const { return fRays.GetPath(); }
  const G4String& GetBeamDataFile() const { return fBeamData.GetPath(); }
  const BeamModel& GetBeamModel() const { return fModel; }
  const BeamModel::Variables& GetBeamVariables() const { return fBeamVariables; }

 private:
  // A beam ray at the target plane: position, direction components and momentum.
  struct Ray {
    G4double x, y;
    G4double sx, sy;
    G4double momentum;
  };

  Ray NextRay();
  Ray CorrelatedRay();
  // The beam species of that name; null for a name outside kSpeciesNames.
  const G4ParticleDefinition* FindSpecies(std::string_view name) const;

  G4bool fPileupActive = false;
  G4double fPileupRate;
  G4double fPileupTmin;
  G4double fPileupTmax;
  G4bool fFromData = false;
  G4bool fUseParticleGun = false;
  BeamModel::Variables fBeamVariables{};
  BeamModel fModel;
  EngineRandom fRandom;
  PileUpTimes fPileUpTimes;
  std::unique_ptr<ParticleGunMessenger> fMessenger;
  std::array<const G4ParticleDefinition*, kSpecies> fSpecies{};
  const G4ParticleDefinition* fBeamParticle = nullptr;
  const G4ParticleDefinition* fElectron = nullptr;
  const G4ParticleDefinition* fMuonMinus = nullptr;
  std::unique_ptr<GunPrimaryGenerator> fParticleGun;
  BeamRecordFile fRays;
  BeamRecordFile fBeamData;
};

#endif
