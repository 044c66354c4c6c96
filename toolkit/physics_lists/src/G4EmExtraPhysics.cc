/*
 * Registers the photon's "photonNuclear" inelastic process, with a cross-section data set and
 * model created for it, unless gamma-nuclear physics has been switched off.
 */
#include "G4EmExtraPhysics.hh"

#include "G4BaryonConstructor.hh"
#include "G4BosonConstructor.hh"
#include "G4BuilderType.hh"
#include "G4Gamma.hh"
#include "G4HadronInelasticProcess.hh"
#include "G4IonConstructor.hh"
#include "G4PhysicsListHelper.hh"
#include "detail/GammaNuclearCrossSection.hh"
#include "detail/GammaNuclearModel.hh"

G4EmExtraPhysics::G4EmExtraPhysics(G4int ver) : G4EmExtraPhysics("G4GammaLeptoNuclearPhys") {
  SetVerboseLevel(ver);
}

G4EmExtraPhysics::G4EmExtraPhysics(const G4String& name) : G4VPhysicsConstructor(name, bEmExtra) {}

void G4EmExtraPhysics::ConstructParticle() {
  G4BosonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
  G4IonConstructor::ConstructParticle();
}

void G4EmExtraPhysics::ConstructProcess() {
  // GammaNuclear(false) takes effect only if it is called before ConstructProcess; when it is off,
  // nothing is allocated or registered.
  if (!gnActivated) return;
  // The process is bound to the gamma, and the data set and model handed to it below are created
  // for this process alone.
  auto* process = new G4HadronInelasticProcess("photonNuclear", G4Gamma::Gamma());
  process->AddDataSet(new detail::GammaNuclearCrossSection);
  process->RegisterMe(new detail::GammaNuclearModel);
  G4PhysicsListHelper::GetPhysicsListHelper()->RegisterProcess(process, G4Gamma::Gamma());
}
