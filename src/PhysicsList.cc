/*
 * A modular physics list with decay, standard and extra electromagnetic, hadron elastic, QGSP_BIC
 * hadron, stopping and ExtraPhysics constructors. After the base processes are built,
 * ConstructProcess replaces the muon and pion decay tables with channels whose branching ratios
 * come from PhysicsOptions. It swaps the plain Decay process of muons and pions for spin-aware
 * decays and gives StepMax to every applicable particle. If selected, it adds radiative muon
 * capture for mu-. Last, it pushes the option values into the new processes. The messenger writes
 * into the same fOptions member that these steps read.
 */
#include "PhysicsList.hh"

#include <algorithm>

#include "ExtraPhysics.hh"
#include "G4DecayPhysics.hh"
#include "G4DecayTable.hh"
#include "G4DecayWithSpinDepol.hh"
#include "G4EmExtraPhysics.hh"
#include "G4EmStandardPhysics.hh"
#include "G4HadronElasticPhysics.hh"
#include "G4HadronPhysicsQGSP_BIC.hh"
#include "G4MassiveNu.hh"
#include "G4MuonDecayChannelM.hh"
#include "G4MuonDecayChannelWithSpin.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4PhaseSpaceDecayChannel.hh"
#include "G4PionDecayMakeSpin.hh"
#include "G4PionMinus.hh"
#include "G4PionPlus.hh"
#include "G4PionRadiativeDecayChannelMine.hh"
#include "G4ProcessManager.hh"
#include "G4RadiativeMuonCaptureProcess.hh"
#include "G4StoppingPhysics.hh"
#include "G4ios.hh"
#include "PhysicsListMessenger.hh"
#include "StepMax.hh"

namespace {

// Gamma(pi -> e nu) / Gamma, radiative decays included (PDG 2024: 1.230(4)e-4).
const G4double kPionToElectronBR = 1.230e-4;

// Adds the channel when its branching ratio is above zero.
void InsertIfOpen(G4DecayTable* table, G4VDecayChannel* channel) {
  // A zero-ratio channel is deleted, not inserted. For example, heavyNeutrinoBR 0 leaves mu+ with
  // only the spin channel.
  if (channel->GetBR() > 0.0) {
    table->Insert(channel);
  } else {
    delete channel;
  }
}

// One line: the particle and each channel's daughters with its branching ratio.
void PrintDecayTable(const G4ParticleDefinition* particle) {
  const G4DecayTable* table = particle->GetDecayTable();
  G4cout << "PhysicsList: " << particle->GetParticleName() << " decays to";
  for (G4int i = 0; i < table->entries(); ++i) {
    G4VDecayChannel* channel = table->GetDecayChannel(i);
    // Channels are separated by commas, and each shows its daughter names and then its ratio.
    G4cout << (i > 0 ? "," : "");
    for (G4int d = 0; d < channel->GetNumberOfDaughters(); ++d) {
      G4cout << " " << channel->GetDaughterName(d);
    }
    G4cout << " (" << channel->GetBR() << ")";
  }
  G4cout << G4endl;
}

}  // namespace

PhysicsList::PhysicsList() : fMessenger(std::make_unique<PhysicsListMessenger>(&fOptions)) {
  RegisterPhysics(new G4DecayPhysics);
  RegisterPhysics(new G4EmStandardPhysics);
  RegisterPhysics(new G4EmExtraPhysics);
  RegisterPhysics(new G4HadronElasticPhysics);
  RegisterPhysics(new G4HadronPhysicsQGSP_BIC);
  RegisterPhysics(new G4StoppingPhysics);
  RegisterPhysics(new ExtraPhysics);
}

PhysicsList::~PhysicsList() = default;

void PhysicsList::ConstructParticle() {
  G4VModularPhysicsList::ConstructParticle();
  // G4MassiveNu is defined in addition to the particles of the registered constructors.
  G4MassiveNu::Definition();
}

void PhysicsList::ConstructProcess() {
  // The base processes must exist first: ReplaceDecay removes their Decay process, and
  // ApplyToProcesses can only reach processes that already exist.
  G4VModularPhysicsList::ConstructProcess();
  SetMuonDecayTables();
  SetPionDecayTables();
  ReplaceDecay(new G4DecayWithSpinDepol, {G4MuonPlus::Definition(), G4MuonMinus::Definition()});
  ReplaceDecay(new G4PionDecayMakeSpin, {G4PionPlus::Definition(), G4PionMinus::Definition()});
  AddStepMax();
  if (fOptions.GetRadiativeMuonCapture()) AddRadiativeMuonCapture();
  // Values set before this point found no process to apply to, so they are pushed now.
  fOptions.ApplyToProcesses();
}

void PhysicsList::ReplaceDecayTable(G4ParticleDefinition* particle, G4DecayTable* table) const {
  // The old table is deleted before the new one takes its place, so the particle owns only the new
  // table.
  delete particle->GetDecayTable();
  particle->SetDecayTable(table);
  if (verboseLevel > 0) PrintDecayTable(particle);
}

void PhysicsList::SetMuonDecayTables() const {
  const G4double heavyNeutrinoBR = fOptions.GetHeavyNeutrinoBR();
  auto* plus = new G4DecayTable;
  // The two mu+ channels share the whole decay: a ratio of 0.01 gives 0.99 to the ordinary channel
  // and 0.01 to the heavy neutrino channel.
  InsertIfOpen(plus, new G4MuonDecayChannelWithSpin("mu+", 1.0 - heavyNeutrinoBR));
  InsertIfOpen(plus, new G4MuonDecayChannelM("mu+", heavyNeutrinoBR));
  ReplaceDecayTable(G4MuonPlus::Definition(), plus);

  auto* minus = new G4DecayTable;
  minus->Insert(new G4MuonDecayChannelWithSpin("mu-", 1.0));
  ReplaceDecayTable(G4MuonMinus::Definition(), minus);
}

void PhysicsList::SetPionDecayTables() const {
  // The radiative channel is part of pi -> e nu (as PDG counts it): it takes its share from the
  // plain e nu channel, and from mu nu only where it exceeds e nu as a whole (a biased run).
  const G4double radiativeBR = fOptions.GetRadiativePionBR();
  // The e nu total is raised to the radiative ratio when that is larger. With radiative 1e-5, e nu
  // gets 1.13e-4 and mu nu gets 0.999877. With radiative 0.01, e nu gets 0 and mu nu gets 0.99.
  const G4double electronBR = std::max(kPionToElectronBR, radiativeBR);
  for (G4ParticleDefinition* pion :
       {static_cast<G4ParticleDefinition*>(G4PionPlus::Definition()),
        static_cast<G4ParticleDefinition*>(G4PionMinus::Definition())}) {
    const G4bool plus = pion == G4PionPlus::Definition();
    // The bias keeps the e nu and e nu gamma channels in their ratio and closes mu nu.
    const G4bool forced = plus && fOptions.GetForcePionToElectron();
    // When forced, both electron channels are divided by the e nu total, so they sum to 1. With
    // radiative 1e-5 this gives 0.9187 for e nu and 0.0813 for e nu gamma.
    const G4double scale = forced ? 1.0 / electronBR : 1.0;
    const G4String& name = pion->GetParticleName();
    auto* table = new G4DecayTable;
    InsertIfOpen(table,
                 new G4PhaseSpaceDecayChannel(name, forced ? 0.0 : 1.0 - electronBR, 2,
                                              plus ? "mu+" : "mu-", plus ? "nu_mu" : "anti_nu_mu"));
    InsertIfOpen(table,
                 new G4PhaseSpaceDecayChannel(name, scale * (electronBR - radiativeBR), 2,
                                              plus ? "e+" : "e-", plus ? "nu_e" : "anti_nu_e"));
    InsertIfOpen(table, new G4PionRadiativeDecayChannelMine(name, scale * radiativeBR));
    ReplaceDecayTable(pion, table);
  }
}

void PhysicsList::ReplaceDecay(G4VProcess* decay,
                               std::initializer_list<G4ParticleDefinition*> particles) {
  for (G4ParticleDefinition* particle : particles) {
    G4ProcessManager* manager = particle->GetProcessManager();
    // Only a process named Decay is removed. Each listed particle then gets the one process object
    // passed in.
    if (G4VProcess* plain = manager->GetProcess("Decay")) manager->RemoveProcess(plain);
    RegisterProcess(decay, particle);
  }
}

void PhysicsList::AddStepMax() {
  // A single StepMax object is shared by every particle it applies to.
  auto* stepMax = new StepMax;
  auto* particles = GetParticleIterator();
  particles->reset();
  while ((*particles)()) {
    G4ParticleDefinition* particle = particles->value();
    if (stepMax->IsApplicable(*particle)) {
      particle->GetProcessManager()->AddDiscreteProcess(stepMax);
    }
  }
}

void PhysicsList::AddRadiativeMuonCapture() {
  // Radiative capture is registered for mu- only.
  RegisterProcess(new G4RadiativeMuonCaptureProcess, G4MuonMinus::Definition());
}
