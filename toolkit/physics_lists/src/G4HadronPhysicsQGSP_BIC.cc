/*
 * Builds inelastic processes for pi+, pi-, protons and neutrons from a table of name, particle,
 * data set and model, then adds radiative neutron capture. The pions share one pion cross section
 * and one pion model, and the nucleons share one nucleon cross section and one compound-nucleus
 * model. The neutron ends up with two processes, neutronInelastic and nCapture, each with its own
 * data and model.
 */
#include "G4HadronPhysicsQGSP_BIC.hh"

#include "G4BaryonConstructor.hh"
#include "G4BuilderType.hh"
#include "G4HadronInelasticProcess.hh"
#include "G4IonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4Neutron.hh"
#include "G4NeutronCaptureProcess.hh"
#include "G4PhysicsListHelper.hh"
#include "G4PionMinus.hh"
#include "G4PionPlus.hh"
#include "G4Proton.hh"
#include "detail/CompoundNucleusModel.hh"
#include "detail/NeutronCaptureCrossSection.hh"
#include "detail/NucleonInelasticCrossSection.hh"
#include "detail/PionNucleusCrossSection.hh"
#include "detail/PionNucleusInelasticModel.hh"

G4HadronPhysicsQGSP_BIC::G4HadronPhysicsQGSP_BIC(G4int verbose)
    : G4HadronPhysicsQGSP_BIC("hInelastic QGSP_BIC") {
  SetVerboseLevel(verbose);
}

G4HadronPhysicsQGSP_BIC::G4HadronPhysicsQGSP_BIC(const G4String& name, G4bool)
    : G4VPhysicsConstructor(name, bHadronInelastic) {}

void G4HadronPhysicsQGSP_BIC::ConstructParticle() {
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
  G4IonConstructor::ConstructParticle();
}

void G4HadronPhysicsQGSP_BIC::ConstructProcess() {
  G4PhysicsListHelper* helper = G4PhysicsListHelper::GetPhysicsListHelper();

  auto* pionData =
      new detail::PionNucleusCrossSection(detail::PionNucleusCrossSection::Kind::kInelastic);
  auto* pionModel = new detail::PionNucleusInelasticModel;
  auto* nucleonData = new detail::NucleonInelasticCrossSection;
  // This compound-nucleus instance serves both the proton and the neutron inelastic processes;
  // capture below gets a separate instance under another name.
  auto* compound = new detail::CompoundNucleusModel("CompoundNucleusLowEnergy", true);
  // Each row becomes one G4HadronInelasticProcess, named and bound to its particle; the same
  // pointer in two rows means one shared object.
  const struct {
    const char* name;
    G4ParticleDefinition* particle;
    G4VCrossSectionDataSet* data;
    G4HadronicInteraction* model;
  } inelastic[] = {{"pi+Inelastic", G4PionPlus::PionPlus(), pionData, pionModel},
                   {"pi-Inelastic", G4PionMinus::PionMinus(), pionData, pionModel},
                   {"protonInelastic", G4Proton::Proton(), nucleonData, compound},
                   {"neutronInelastic", G4Neutron::Neutron(), nucleonData, compound}};
  for (const auto& entry : inelastic) {
    auto* process = new G4HadronInelasticProcess(entry.name, entry.particle);
    process->AddDataSet(entry.data);
    process->RegisterMe(entry.model);
    helper->RegisterProcess(process, entry.particle);
  }

  // Capture is added after the inelastic loop and registered to the neutron alone, with a data set
  // and model created just for it.
  auto* capture = new G4NeutronCaptureProcess;
  capture->AddDataSet(new detail::NeutronCaptureCrossSection);
  capture->RegisterMe(new detail::CompoundNucleusModel("nRadCaptureLowEnergy", false));
  helper->RegisterProcess(capture, G4Neutron::Neutron());
}
