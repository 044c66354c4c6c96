// PhysicsList: the physics of detsim. Transportation; the decays of all long-lived particles
// (G4DecayPhysics, which also defines the particles); the standard electromagnetic physics
// (G4EmStandardPhysics); the hadronic physics (G4HadronElasticPhysics,
// G4HadronPhysicsQGSP_BIC), the capture of stopped mu- and pi- (G4StoppingPhysics) and
// photonuclear absorption (G4EmExtraPhysics); and the experiment's own physics:
// - the heavy neutrino nu_h (G4MassiveNu) and the decay tables: mu+ and mu- by the Michel
//   spectrum with spin and radiative corrections (G4MuonDecayChannelWithSpin), mu+ also to
//   e+ nu_h nu_e (G4MuonDecayChannelM) when its branching ratio is set; pi+ and pi- also to
//   e nu gamma (G4PionRadiativeDecayChannelMine) as a part of their e nu decays (PDG counts
//   radiative decays within e nu); with the bias on, every pi+ decays to e+ nu_e (gamma);
// - the decay of mu+ and mu- with spin precession and depolarisation (G4DecayWithSpinDepol,
//   "DecayWithSpin") in place of "Decay", and that of pi+ and pi- with the V-A spin of their
//   muon (G4PionDecayMakeSpin, "Decay");
// - the step limiter and the neutron time cut (ExtraPhysics), the step cap of every charged
//   particle (StepMax) and, when switched on, radiative capture of mu- in flight
//   (G4RadiativeMuonCaptureProcess).
// The settings are PhysicsOptions, set by the commands of PhysicsListMessenger under
// /tarvo/physics/, which exist from the construction of the list on.

#ifndef PhysicsList_hh
#define PhysicsList_hh

#include <initializer_list>
#include <memory>

#include "G4VModularPhysicsList.hh"
#include "PhysicsOptions.hh"

class G4DecayTable;
class G4ParticleDefinition;
class G4VProcess;
class PhysicsListMessenger;

class PhysicsList : public G4VModularPhysicsList {
 public:
  PhysicsList();
  ~PhysicsList() override;
  PhysicsList(const PhysicsList&) = delete;
  PhysicsList& operator=(const PhysicsList&) = delete;

  void ConstructParticle() override;
  void ConstructProcess() override;

  PhysicsOptions& GetOptions() { return fOptions; }

 private:
  // Gives the particle the table (deleting its former one) and prints the channels.
  void ReplaceDecayTable(G4ParticleDefinition* particle, G4DecayTable* table) const;
  void SetMuonDecayTables() const;
  void SetPionDecayTables() const;
  // Puts the decay process in place of "Decay" for each of the particles.
  void ReplaceDecay(G4VProcess* decay, std::initializer_list<G4ParticleDefinition*> particles);
  void AddStepMax();
  void AddRadiativeMuonCapture();

  PhysicsOptions fOptions;
  std::unique_ptr<PhysicsListMessenger> fMessenger;
};

#endif
