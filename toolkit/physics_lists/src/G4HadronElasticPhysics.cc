/*
 * Gives pi+, pi-, protons and neutrons each their own elastic process. All four processes share
 * one elastic model, the pions share one pion cross-section set, and the nucleons share one
 * nucleon set.
 */
#include "G4HadronElasticPhysics.hh"

#include "G4BaryonConstructor.hh"
#include "G4BuilderType.hh"
#include "G4HadronElasticProcess.hh"
#include "G4IonConstructor.hh"
#include "G4MesonConstructor.hh"
#include "G4Neutron.hh"
#include "G4PhysicsListHelper.hh"
#include "G4PionMinus.hh"
#include "G4PionPlus.hh"
#include "G4Proton.hh"
#include "detail/HadronElasticModel.hh"
#include "detail/NucleonElasticCrossSection.hh"
#include "detail/PionNucleusCrossSection.hh"

G4HadronElasticPhysics::G4HadronElasticPhysics(G4int ver, const G4String& nam)
    : G4VPhysicsConstructor(nam, bHadronElastic) {
  SetVerboseLevel(ver);
}

void G4HadronElasticPhysics::ConstructParticle() {
  G4MesonConstructor::ConstructParticle();
  G4BaryonConstructor::ConstructParticle();
  G4IonConstructor::ConstructParticle();
}

void G4HadronElasticPhysics::ConstructProcess() {
  G4PhysicsListHelper* helper = G4PhysicsListHelper::GetPhysicsListHelper();
  // One model instance is registered with all four processes, so any state kept in it is common to
  // every particle.
  auto* model = new detail::HadronElasticModel;
  auto* pionData =
      new detail::PionNucleusCrossSection(detail::PionNucleusCrossSection::Kind::kElastic);
  auto* nucleonData = new detail::NucleonElasticCrossSection;
  // Each row pairs a particle with the data set its process gets; adding a particle needs only a
  // new row.
  const struct {
    G4ParticleDefinition* particle;
    G4VCrossSectionDataSet* data;
  } assignments[] = {{G4PionPlus::PionPlus(), pionData},
                     {G4PionMinus::PionMinus(), pionData},
                     {G4Proton::Proton(), nucleonData},
                     {G4Neutron::Neutron(), nucleonData}};
  for (const auto& assignment : assignments) {
    // Each particle gets a separate process object; only the data set and the model behind it are
    // shared.
    auto* process = new G4HadronElasticProcess;
    process->AddDataSet(assignment.data);
    process->RegisterMe(model);
    helper->RegisterProcess(process, assignment.particle);
  }
}
