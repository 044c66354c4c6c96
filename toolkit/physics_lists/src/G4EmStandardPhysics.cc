/*
 * Registers the standard electromagnetic processes family by family: ionisation for e-, e+ and
 * muons, annihilation for e+, four photon processes, and ionisation for every hadron and ion that
 * G4hIonisation or G4ionIonisation accepts. Every registration creates a new process instance, so
 * no two particles share one.
 */
#include "G4EmStandardPhysics.hh"

#include "G4BaryonConstructor.hh"
#include "G4BosonConstructor.hh"
#include "G4BuilderType.hh"
#include "G4ComptonScattering.hh"
#include "G4Electron.hh"
#include "G4EmParameters.hh"
#include "G4Gamma.hh"
#include "G4GammaConversion.hh"
#include "G4LeptonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4MuIonisation.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4PhotoElectricEffect.hh"
#include "G4PhysicsListHelper.hh"
#include "G4Positron.hh"
#include "G4RayleighScattering.hh"
#include "G4eIonisation.hh"
#include "G4eplusAnnihilation.hh"
#include "G4hIonisation.hh"
#include "G4ionIonisation.hh"

G4EmStandardPhysics::G4EmStandardPhysics(G4int ver, const G4String&)
    : G4VPhysicsConstructor("G4EmStandard", bElectromagnetic) {
  SetVerboseLevel(ver);
  // G4EmParameters is a single shared instance, so constructing this object resets it: any
  // parameter set before construction is lost, and user settings have to be made afterwards.
  G4EmParameters* parameters = G4EmParameters::Instance();
  parameters->SetDefaults();
  parameters->SetVerbose(ver);
}

void G4EmStandardPhysics::ConstructParticle() {
  G4BosonConstructor::ConstructParticle();
  G4LeptonConstructor::ConstructParticle();
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
}

void G4EmStandardPhysics::ConstructProcess() {
  G4PhysicsListHelper* helper = G4PhysicsListHelper::GetPhysicsListHelper();
  ConstructElectronProcesses(helper);
  ConstructGammaProcesses(helper);
  ConstructMuonProcesses(helper);
  ConstructHadronProcesses(helper);
  ConstructIonProcesses(helper);
}

void G4EmStandardPhysics::ConstructElectronProcesses(G4PhysicsListHelper* helper) {
  // The static_casts give the initializer list a single element type, so both pointers deduce as
  // G4ParticleDefinition*.
  for (G4ParticleDefinition* particle :
       {static_cast<G4ParticleDefinition*>(G4Electron::Electron()),
        static_cast<G4ParticleDefinition*>(G4Positron::Positron())}) {
    helper->RegisterProcess(new G4eIonisation, particle);
  }
  // Annihilation goes only to the positron; the electron gets ionisation alone from the loop
  // above.
  helper->RegisterProcess(new G4eplusAnnihilation, G4Positron::Positron());
}

void G4EmStandardPhysics::ConstructGammaProcesses(G4PhysicsListHelper* helper) {
  G4ParticleDefinition* gamma = G4Gamma::Gamma();
  helper->RegisterProcess(new G4PhotoElectricEffect, gamma);
  helper->RegisterProcess(new G4ComptonScattering, gamma);
  helper->RegisterProcess(new G4GammaConversion, gamma);
  helper->RegisterProcess(new G4RayleighScattering, gamma);
}

void G4EmStandardPhysics::ConstructMuonProcesses(G4PhysicsListHelper* helper) {
  for (G4ParticleDefinition* particle :
       {static_cast<G4ParticleDefinition*>(G4MuonPlus::MuonPlus()),
        static_cast<G4ParticleDefinition*>(G4MuonMinus::MuonMinus())}) {
    helper->RegisterProcess(new G4MuIonisation, particle);
  }
}

namespace {

// A new instance of the process for every particle of the table it applies to.
template <typename Process>
void RegisterWhereApplicable(G4PhysicsListHelper* helper,
                             G4ParticleTable::G4PTblDicIterator* particles) {
  // The probe is a stack instance used only to ask IsApplicable, and it is destroyed on return;
  // each accepted particle gets its own new Process.
  Process probe;
  // The walk starts at the first particle, because the shared iterator may have been left at the
  // end by an earlier walk.
  particles->reset();
  while ((*particles)()) {
    G4ParticleDefinition* particle = particles->value();
    if (probe.IsApplicable(*particle)) helper->RegisterProcess(new Process, particle);
  }
}

}  // namespace

void G4EmStandardPhysics::ConstructHadronProcesses(G4PhysicsListHelper* helper) {
  // Every particle that a G4hIonisation probe accepts gets its own instance, and the whole table
  // is walked once for this family.
  RegisterWhereApplicable<G4hIonisation>(helper, GetParticleIterator());
}

void G4EmStandardPhysics::ConstructIonProcesses(G4PhysicsListHelper* helper) {
  // A second full walk of the table for G4ionIonisation; a particle accepted by both probes would
  // get both ionisation processes.
  RegisterWhereApplicable<G4ionIonisation>(helper, GetParticleIterator());
}
