/*
 * Attaches stopping-particle processes: capture for negative muons when enabled, and
 * Bertini-cascade absorption for negative pions. ConstructParticle creates the lepton, meson,
 * baryon and ion definitions that ConstructProcess then looks up and registers processes on
 * through the physics-list helper.
 */
#include "G4StoppingPhysics.hh"

#include "G4BaryonConstructor.hh"
#include "G4BuilderType.hh"
#include "G4HadronicAbsorptionBertini.hh"
#include "G4IonConstructor.hh"
#include "G4LeptonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4MuonMinus.hh"
#include "G4MuonMinusCapture.hh"
#include "G4PhysicsListHelper.hh"
#include "G4PionMinus.hh"

// Delegates with the name "stopping"; the muon-capture flag takes its declared default.
G4StoppingPhysics::G4StoppingPhysics(G4int ver) : G4StoppingPhysics("stopping", ver) {}

G4StoppingPhysics::G4StoppingPhysics(const G4String& name, G4int ver, G4bool UseMuonMinusCapture)
    : G4VPhysicsConstructor(name, bStopping), useMuonMinusCapture(UseMuonMinusCapture) {
  SetVerboseLevel(ver);
}

void G4StoppingPhysics::ConstructParticle() {
  G4LeptonConstructor::ConstructParticle();
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
  G4IonConstructor::ConstructParticle();
}

void G4StoppingPhysics::ConstructProcess() {
  G4PhysicsListHelper* helper = G4PhysicsListHelper::GetPhysicsListHelper();
  // With the flag false, negative muons get no capture process from this constructor.
  if (useMuonMinusCapture)
    helper->RegisterProcess(new G4MuonMinusCapture, G4MuonMinus::MuonMinus());
  helper->RegisterProcess(new G4HadronicAbsorptionBertini, G4PionMinus::PionMinus());
}
