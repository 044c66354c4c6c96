// The photon processes ("phot", "compt", "conv", "Rayl") and positron annihilation ("annihil") at
// work in the kernel, as G4EmStandardPhysics registers them: their cross sections through
// G4EmCalculator against the models' per-atom cross sections summed over the material, the
// attenuation of a narrow photon beam against NIST XCOM, annihilation at rest, and energy
// conserved in whole events of photons and positrons.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EmTestWorld.hh"
#include "G4EmCalculator.hh"
#include "G4EmProcessSubType.hh"
#include "G4Gamma.hh"
#include "G4Material.hh"
#include "G4MaterialCutsCouple.hh"
#include "G4PhysicalConstants.hh"
#include "G4Positron.hh"
#include "G4ProcessManager.hh"
#include "G4ProcessVector.hh"
#include "G4ProductionCutsIndex.hh"
#include "G4ProductionCutsTable.hh"
#include "G4Step.hh"
#include "G4StepPoint.hh"
#include "G4SystemOfUnits.hh"
#include "G4Track.hh"
#include "G4VProcess.hh"
#include "Randomize.hh"
#include "detail/AnnihilationSampler.hh"
#include "detail/ComptonCrossSection.hh"
#include "detail/PairProductionCrossSection.hh"
#include "detail/PhotoElectricShells.hh"
#include "detail/RayleighFormFactor.hh"
#include "detail/XcomTable.hh"

namespace {

// The detail functions' cross section per atom of the process.
double PerAtom(const std::string& process, int Z, double energy) {
  if (process == "phot") return detail::PhotoElectricCrossSectionPerAtom(Z, energy);
  if (process == "compt") {
    return detail::ComptonCrossSectionPerAtom(detail::BuildComptonScatteringFunction(Z), energy);
  }
  if (process == "conv") {
    return detail::PairProductionCrossSectionPerAtom(detail::BuildBetheHeitlerElement(Z, 1. * GeV),
                                                     energy)
        .Total();
  }
  if (process == "Rayl") return detail::RayleighCrossSectionPerAtom(Z, energy);
  return Z * detail::HeitlerCrossSectionPerElectron(energy);  // "annihil"
}

double SummedOverElements(const std::string& process, const G4Material* material, double energy) {
  double sum = 0.;
  for (std::size_t i = 0; i < material->GetNumberOfElements(); ++i) {
    sum += material->GetVecNbOfAtomsPerVolume()[i] *
           PerAtom(process, material->GetElement(static_cast<G4int>(i))->GetZasInt(), energy);
  }
  return sum;
}

double RestEnergy(const G4ParticleDefinition* particle) {
  // A positron brings the 2 m_e c^2 that its annihilation gives to the photons.
  return particle == G4Positron::Definition() ? 2. * electron_mass_c2 : 0.;
}

// G4EmCalculator's Compute... methods call the models: the sums exactly (1e-12). Its Get...
// methods read the run's tables, splines in log energy, except for "phot", whose edges make it
// ask the model at every step: within 0.4% (conversion below 2 MeV, where it is tiny, 1%).
TEST(PhotonProcesses, CrossSectionsPerVolumeAreTheModelsPerAtomSums) {
  emtest::Initialise();
  G4EmCalculator calculator;
  struct Case {
    const G4ParticleDefinition* particle;
    std::vector<std::string> processes;
    std::vector<double> energies;
  };
  const Case cases[] = {
      // Iodine's K edge is at 33.17 keV, zirconium's at 17.998 keV.
      {G4Gamma::Definition(),
       {"phot", "compt", "conv", "Rayl"},
       {15. * keV, 40. * keV, 662. * keV, 1.5 * MeV, 6. * MeV, 50. * MeV}},
      {G4Positron::Definition(), {"annihil"}, {10. * keV, 1. * MeV, 20. * MeV, 69.3 * MeV}},
  };
  for (const Case& c : cases) {
    for (const char* name : {"G4_SODIUM_IODIDE", "G4_PLASTIC_SC_VINYLTOLUENE", "G4_Zr", "G4_Si"}) {
      const G4Material* material = emtest::Material(name);
      for (const std::string& process : c.processes) {
        for (double energy : c.energies) {
          const double expected = SummedOverElements(process, material, energy);
          const double computed =
              calculator.ComputeCrossSectionPerVolume(energy, c.particle, process, material);
          const double tabulated =
              calculator.GetCrossSectionPerVolume(energy, c.particle, process, material);
          const double tolerance =
              process == "phot" ? 1e-12 : (process == "conv" && energy < 2. * MeV ? 1e-2 : 4e-3);
          EXPECT_NEAR(computed, expected, 1e-12 * expected)
              << process << " in " << name << " at " << energy / MeV << " MeV";
          EXPECT_NEAR(tabulated, expected, tolerance * expected)
              << process << " in " << name << " at " << energy / MeV << " MeV";
          EXPECT_DOUBLE_EQ(calculator.GetMeanFreePath(energy, c.particle, process, material),
                           tabulated > 0. ? 1. / tabulated : DBL_MAX);
        }
      }
    }
  }
}

// The processes carry Geant4's names, type and sub-types, which the truth recording and the
// physics-list helper's ordering rely on; annihilation also acts at rest.
TEST(PhotonProcesses, ProcessesHaveGeant4NamesAndSubTypes) {
  emtest::Initialise();
  struct Expected {
    const G4ParticleDefinition* particle;
    const char* name;
    int subType;
  };
  for (const Expected& e : {Expected{G4Gamma::Definition(), "phot", fPhotoElectricEffect},
                            Expected{G4Gamma::Definition(), "compt", fComptonScattering},
                            Expected{G4Gamma::Definition(), "conv", fGammaConversion},
                            Expected{G4Gamma::Definition(), "Rayl", fRayleigh},
                            Expected{G4Positron::Definition(), "annihil", fAnnihilation}}) {
    const G4VProcess* process = e.particle->GetProcessManager()->GetProcess(e.name);
    ASSERT_NE(process, nullptr) << e.name;
    EXPECT_EQ(process->GetProcessType(), fElectromagnetic) << e.name;
    EXPECT_EQ(process->GetProcessSubType(), e.subType) << e.name;
  }
  const G4ProcessVector* atRest =
      G4Positron::Definition()->GetProcessManager()->GetAtRestProcessVector();
  ASSERT_EQ(atRest->entries(), 1u);
  EXPECT_EQ((*atRest)[0]->GetProcessName(), "annihil");
}

// A pencil beam of 662 keV photons onto NaI: the fraction that crosses 2 cm without any
// interaction (narrow-beam transmission) is exp(-mu x), mu from NIST XCOM's total attenuation
// with coherent scattering (0.0766 cm2/g). 5e4 photons: the fraction to 0.4% (binomial), within
// four standard deviations.
TEST(PhotonProcesses, NarrowBeamTransmissionFollowsXcomAttenuation) {
  emtest::Initialise();
  const double thickness = 2. * cm;
  const double front = -emtest::HalfBox();
  int interacted = 0;
  bool flying = true;  // the primary has not interacted yet
  emtest::OnStep([&](const G4Step& step) {
    const G4Track* track = step.GetTrack();
    if (track->GetTrackID() != 1) return;
    if (track->GetCurrentStepNumber() == 1) flying = true;
    const G4VProcess* process = step.GetPostStepPoint()->GetProcessDefinedStep();
    if (!flying || process == nullptr || process->GetProcessType() != fElectromagnetic) return;
    // The first interaction ends the straight flight: within 2 cm of the face?
    flying = false;
    if (step.GetPostStepPoint()->GetPosition().z() - front < thickness) ++interacted;
  });
  CLHEP::HepRandom::setTheSeed(662);
  const int photons = 50000;
  const double energy = 662. * keV;
  emtest::Shoot(G4Gamma::Definition(), energy, "G4_SODIUM_IODIDE", photons, true);
  emtest::OnStep(nullptr);

  const G4Material* nai = emtest::Material("G4_SODIUM_IODIDE");
  double mu = 0.;
  for (std::size_t i = 0; i < nai->GetNumberOfElements(); ++i) {
    const int Z = nai->GetElement(static_cast<G4int>(i))->GetZasInt();
    for (detail::XcomChannel channel :
         {detail::XcomChannel::coherent, detail::XcomChannel::incoherent,
          detail::XcomChannel::photoelectric, detail::XcomChannel::pairNuclear,
          detail::XcomChannel::pairElectron}) {
      mu += nai->GetVecNbOfAtomsPerVolume()[i] *
            detail::XcomTable::Instance().CrossSection(Z, channel, energy);
    }
  }
  const double expected = std::exp(-mu * thickness);
  const double transmitted = 1. - static_cast<double>(interacted) / photons;
  EXPECT_NEAR(transmitted, expected, 4. * std::sqrt(expected * (1. - expected) / photons));
}

// Positrons at rest (emitted without kinetic energy) annihilate at once into two photons of
// m_e c^2, back to back (momentum balance 1e-12 MeV/c), made by "annihil", isotropic: the mean
// cosine to the z axis of 4000 photons vanishes within four standard deviations (1/sqrt(3 n)).
// Positrons of 1 MeV that slow down in water all end by annihilation too, in flight or at rest.
TEST(PhotonProcesses, StoppedPositronsAnnihilateIntoTwoBackToBackPhotons) {
  emtest::Initialise();
  int atRest = 0;
  int inFlight = 0;
  double cosineSum = 0.;
  int photons = 0;
  emtest::OnStep([&](const G4Step& step) {
    if (step.GetTrack()->GetDefinition() != G4Positron::Definition()) return;
    const G4VProcess* process = step.GetPostStepPoint()->GetProcessDefinedStep();
    if (process == nullptr || process->GetProcessName() != "annihil" ||
        step.GetTrack()->GetTrackStatus() != fStopAndKill) {
      return;
    }
    const auto& secondaries = *step.GetSecondaryInCurrentStep();
    ASSERT_EQ(secondaries.size(), 2u);
    for (const G4Track* photon : secondaries) {
      EXPECT_EQ(photon->GetDefinition(), G4Gamma::Definition());
      EXPECT_EQ(photon->GetCreatorProcess(), process);
    }
    if (step.GetPostStepPoint()->GetStepStatus() != fAtRestDoItProc) {
      ++inFlight;
      return;
    }
    ++atRest;
    for (const G4Track* photon : secondaries) {
      EXPECT_NEAR(photon->GetKineticEnergy(), electron_mass_c2, 1e-12 * MeV);
      cosineSum += photon->GetMomentumDirection().z();
      ++photons;
    }
    EXPECT_LT((secondaries[0]->GetMomentum() + secondaries[1]->GetMomentum()).mag(), 1e-12 * MeV);
  });
  CLHEP::HepRandom::setTheSeed(511);
  emtest::Shoot(G4Positron::Definition(), 0., "G4_WATER", 2000);
  EXPECT_EQ(atRest, 2000);
  EXPECT_EQ(inFlight, 0);
  EXPECT_NEAR(cosineSum / photons, 0., 4. / std::sqrt(3. * photons));

  atRest = 0;
  emtest::Shoot(G4Positron::Definition(), 1. * MeV, "G4_WATER", 500);
  emtest::OnStep(nullptr);
  EXPECT_EQ(atRest + inFlight, 500);
  EXPECT_GT(inFlight, 0);
}

// Per event, the primary's energy (kinetic, with 2 m_e c^2 for a positron) equals all the
// energy deposited plus what leaves the world (the same bookkeeping), to 1e-6 relative, for
// photons and positrons in NaI. Every secondary is made by the process that limited its step,
// and Compton and photoelectrons below the electron production cut are still produced (the
// cuts are not applied, as in Geant4's standard physics).
TEST(PhotonProcesses, EventsConserveEnergyAndSecondariesComeFromTheirProcess) {
  emtest::Initialise();
  const G4MaterialCutsCouple* couple = emtest::Couple("G4_SODIUM_IODIDE");
  const double electronCut = (*G4ProductionCutsTable::GetProductionCutsTable()->GetEnergyCutsVector(
      idxG4ElectronCut))[static_cast<std::size_t>(couple->GetIndex())];
  std::vector<double> balance;  // per event: deposits + escaping energy
  int electronsBelowCut = 0;
  int wrongCreators = 0;
  emtest::OnStep([&](const G4Step& step) {
    const G4Track* track = step.GetTrack();
    if (track->GetTrackID() == 1 && track->GetCurrentStepNumber() == 1) balance.push_back(0.);
    const G4StepPoint* post = step.GetPostStepPoint();
    balance.back() += step.GetTotalEnergyDeposit();
    if (post->GetPhysicalVolume() == nullptr) {
      balance.back() += post->GetKineticEnergy() + RestEnergy(track->GetDefinition());
    }
    for (const G4Track* secondary : *step.GetSecondaryInCurrentStep()) {
      if (secondary->GetCreatorProcess() != post->GetProcessDefinedStep()) ++wrongCreators;
      const G4String& creator = secondary->GetCreatorProcess()->GetProcessName();
      if ((creator == "phot" || creator == "compt") &&
          secondary->GetKineticEnergy() < electronCut) {
        ++electronsBelowCut;
      }
    }
  });
  struct Primary {
    const G4ParticleDefinition* particle;
    double energy;
  };
  CLHEP::HepRandom::setTheSeed(2025);
  const int events = 100;
  for (const Primary& p :
       {Primary{G4Gamma::Definition(), 662. * keV}, Primary{G4Gamma::Definition(), 6. * MeV},
        Primary{G4Gamma::Definition(), 50. * MeV}, Primary{G4Positron::Definition(), 20. * MeV},
        Primary{G4Positron::Definition(), 69.3 * MeV}}) {
    balance.clear();
    emtest::Shoot(p.particle, p.energy, "G4_SODIUM_IODIDE", events);
    ASSERT_EQ(balance.size(), static_cast<std::size_t>(events));
    const double primaryEnergy = p.energy + RestEnergy(p.particle);
    for (double accounted : balance) {
      EXPECT_NEAR(accounted, primaryEnergy, 1e-6 * primaryEnergy)
          << p.particle->GetParticleName() << " of " << p.energy / MeV << " MeV";
    }
  }
  emtest::OnStep(nullptr);
  EXPECT_EQ(wrongCreators, 0);
  EXPECT_GT(electronsBelowCut, 0);
}

}  // namespace
