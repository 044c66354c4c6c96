#include "G4EmStandardPhysics.hh"

#include "G4Alpha.hh"
#include "G4BaryonConstructor.hh"
#include "G4BosonConstructor.hh"
#include "G4BuilderType.hh"
#include "G4ComptonScattering.hh"
#include "G4Deuteron.hh"
#include "G4Electron.hh"
#include "G4EmParameters.hh"
#include "G4Gamma.hh"
#include "G4GammaConversion.hh"
#include "G4GenericIon.hh"
#include "G4He3.hh"
#include "G4IonConstructor.hh"
#include "G4LeptonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4MuBremsstrahlung.hh"
#include "G4MuIonisation.hh"
#include "G4MuMultipleScattering.hh"
#include "G4MuPairProduction.hh"
#include "G4MuonMinus.hh"
#include "G4MuonPlus.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4PhotoElectricEffect.hh"
#include "G4PhysicsListHelper.hh"
#include "G4Positron.hh"
#include "G4RayleighScattering.hh"
#include "G4SystemOfUnits.hh"
#include "G4Triton.hh"
#include "G4eBremsstrahlung.hh"
#include "G4eIonisation.hh"
#include "G4eMultipleScattering.hh"
#include "G4eplusAnnihilation.hh"
#include "G4hIonisation.hh"
#include "G4hMultipleScattering.hh"
#include "G4ionIonisation.hh"

G4EmStandardPhysics::G4EmStandardPhysics(G4int ver, const G4String&)
    : G4VPhysicsConstructor("G4EmStandard", bElectromagnetic) {
  SetVerboseLevel(ver);
  G4EmParameters* parameters = G4EmParameters::Instance();
  parameters->SetDefaults();
  parameters->SetVerbose(ver);
}

void G4EmStandardPhysics::ConstructParticle() {
  G4BosonConstructor::ConstructParticle();
  G4LeptonConstructor::ConstructParticle();
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
  G4IonConstructor::ConstructParticle();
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
  for (G4ParticleDefinition* particle :
       {static_cast<G4ParticleDefinition*>(G4Electron::Electron()),
        static_cast<G4ParticleDefinition*>(G4Positron::Positron())}) {
    helper->RegisterProcess(new G4eMultipleScattering, particle);
    helper->RegisterProcess(new G4eIonisation, particle);
    helper->RegisterProcess(new G4eBremsstrahlung, particle);
  }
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
    helper->RegisterProcess(new G4MuMultipleScattering, particle);
    helper->RegisterProcess(new G4MuIonisation, particle);
    helper->RegisterProcess(new G4MuBremsstrahlung, particle);
    helper->RegisterProcess(new G4MuPairProduction, particle);
  }
}

namespace {

// Charged hadrons: long-lived, heavier than the muon, neither leptons nor nuclei.
G4bool IsChargedHadron(const G4ParticleDefinition& p) {
  return p.GetPDGCharge() != 0. && p.GetPDGMass() > 100. * MeV && !p.IsShortLived() &&
         p.GetParticleType() != "nucleus" && p.GetParticleType() != "lepton";
}

}  // namespace

void G4EmStandardPhysics::ConstructHadronProcesses(G4PhysicsListHelper* helper) {
  G4ParticleTable::G4PTblDicIterator* particles = GetParticleIterator();
  particles->reset();
  while ((*particles)()) {
    G4ParticleDefinition* particle = particles->value();
    if (!IsChargedHadron(*particle)) continue;
    helper->RegisterProcess(new G4hMultipleScattering, particle);
    helper->RegisterProcess(new G4hIonisation, particle);
  }
}

void G4EmStandardPhysics::ConstructIonProcesses(G4PhysicsListHelper* helper) {
  // Deuterons and tritons lose energy as hadrons; helium and heavier ions (GenericIon serves
  // every ion that has no definition of its own) with their effective charge.
  for (G4ParticleDefinition* particle : {static_cast<G4ParticleDefinition*>(G4Deuteron::Deuteron()),
                                         static_cast<G4ParticleDefinition*>(G4Triton::Triton())}) {
    helper->RegisterProcess(new G4hMultipleScattering, particle);
    helper->RegisterProcess(new G4hIonisation, particle);
  }
  for (G4ParticleDefinition* particle :
       {static_cast<G4ParticleDefinition*>(G4Alpha::Alpha()),
        static_cast<G4ParticleDefinition*>(G4He3::He3()),
        static_cast<G4ParticleDefinition*>(G4GenericIon::GenericIon())}) {
    helper->RegisterProcess(new G4hMultipleScattering, particle);
    helper->RegisterProcess(new G4ionIonisation, particle);
  }
}
