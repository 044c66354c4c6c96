/*
 * Makes each event's primaries either through GunPrimaryGenerator or from the beam. In ray mode,
 * the next record of the rays file is read, wrapping at the end. In correlated mode, a model
 * filled from the beam data file on first use is sampled. Each ray is given at the target plane
 * and projected back 600 mm to the start plane. The particle is the chosen species, or by default
 * e-, or mu- under pileup. With pileup, every time drawn by PileUpTimes adds one vertex. The
 * constructor makes every species and both default files available or stops with a fatal error.
 * The messenger changes settings between runs.
 */
#include "PrimaryGeneratorAction.hh"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "G4Event.hh"
#include "G4Exception.hh"
#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4PrimaryParticle.hh"
#include "G4PrimaryVertex.hh"
#include "G4SystemOfUnits.hh"
#include "G4ThreeVector.hh"
#include "G4ios.hh"
#include "GunPrimaryGenerator.hh"
#include "ParticleGunMessenger.hh"
#include "Randomize.hh"

namespace {

// The start plane, upstream of the target plane z = 0 at which the beam files give the rays.
const G4double kStartDistance = 600. * mm;
// Fixed scale of the momenta of the beam files.
const G4double kMomentumFactor = 1.0278972;

// The directory named by the environment variable comes first. Next is the source tree, if the
// file exists there. Otherwise the path is taken relative to the running program.
G4String DefaultBeamFile(const char* name) {
  if (const char* directory = std::getenv(PrimaryGeneratorAction::kBeamDirectoryVariable)) {
    return G4String(directory) + "/" + name;
  }
  const std::filesystem::path sourceTree = std::filesystem::path(DETSIM_BEAM_SOURCE_DIR) / name;
  if (std::filesystem::exists(sourceTree)) {
    return sourceTree.string();
  }
  // An installed program finds the files relative to itself: <prefix>/bin/detsim and
  // <prefix>/share/detsim/beam, wherever the prefix has been moved.
  std::error_code error;
  // If the link cannot be read, the error is dropped and the path is built from an empty program
  // path.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return (program.parent_path().parent_path() / DETSIM_BEAM_INSTALL_DIR / name).string();
}

// Opens a beam file for the constructor: a file that cannot be opened or read is fatal.
void OpenAtStart(BeamRecordFile& file, const G4String& path) {
  switch (file.Open(path)) {
    case BeamRecordFile::Status::kOpened:
      return;
    case BeamRecordFile::Status::kUnreadable:
      G4Exception("Error opening input file ", path.c_str(), FatalErrorInArgument, "");
      return;
    case BeamRecordFile::Status::kMalformed:
      G4Exception("PrimaryGeneratorAction::PrimaryGeneratorAction()", "Beam001",
                  FatalErrorInArgument, file.GetProblem().c_str());
      return;
  }
}

// Opens a beam file in place of `file` if it can be read; returns what is wrong otherwise.
G4String Replace(BeamRecordFile& file, const G4String& path) {
  // The new file is opened on the side, so a bad path leaves the current file in use.
  BeamRecordFile candidate;
  if (candidate.Open(path) != BeamRecordFile::Status::kOpened) {
    return candidate.GetProblem();
  }
  file = std::move(candidate);
  return "";
}

void AddPrimary(G4Event* event, const G4ParticleDefinition* particle, const G4ThreeVector& start,
                const G4ThreeVector& direction, G4double kineticEnergy, G4double time) {
  auto* primary = new G4PrimaryParticle(particle);
  primary->SetKineticEnergy(kineticEnergy);
  primary->SetMomentumDirection(direction);
  auto* vertex = new G4PrimaryVertex(start, time);
  vertex->SetPrimary(primary);
  event->AddPrimaryVertex(vertex);
}

}  // namespace

PrimaryGeneratorAction::PrimaryGeneratorAction()
    : fPileupRate(80000. / s), fPileupTmin(-8000. * ns), fPileupTmax(500. * ns) {
  fMessenger = std::make_unique<ParticleGunMessenger>(this);
  G4ParticleTable* table = G4ParticleTable::GetParticleTable();
  // Each species in kSpeciesNames must already be in the particle table, or construction stops.
  for (std::size_t i = 0; i < kSpecies; ++i) {
    fSpecies[i] = table->FindParticle(G4String(kSpeciesNames[i]));
    if (fSpecies[i] == nullptr) {
      G4ExceptionDescription message;
      message << "The beam particle " << kSpeciesNames[i]
              << " is not defined: the physics list must define it before the generator is built.";
      G4Exception("PrimaryGeneratorAction::PrimaryGeneratorAction()", "Beam000", FatalException,
                  message);
    }
  }
  fElectron = FindSpecies("e-");
  fMuonMinus = FindSpecies("mu-");
  fParticleGun = std::make_unique<GunPrimaryGenerator>();
  OpenAtStart(fRays, DefaultBeamFile(kRaysFileName));
  OpenAtStart(fBeamData, DefaultBeamFile(kBeamDataFileName));
  G4cout << "PrimaryGeneratorAction: " << fRays.GetNumberOfRecords() << " beam rays in "
         << fRays.GetPath() << ", " << fBeamData.GetNumberOfRecords() << " beam data records in "
         << fBeamData.GetPath() << G4endl;
}

PrimaryGeneratorAction::~PrimaryGeneratorAction() = default;

void PrimaryGeneratorAction::SetBeamParticle(const G4String& name) {
  if (name.empty()) {
    fBeamParticle = nullptr;
    return;
  }
  fBeamParticle = FindSpecies(name);
  if (fBeamParticle != nullptr) {
    return;
  }
  G4ExceptionDescription message;
  message << "\"" << name << "\" is not one of the beam particles.";
  G4Exception("PrimaryGeneratorAction::SetBeamParticle()", "Beam004", FatalErrorInArgument,
              message);
}

G4String PrimaryGeneratorAction::SetRaysFile(const G4String& path) {
  return Replace(fRays, path);
}

void PrimaryGeneratorAction::SkipRays(G4long count) {
  // The count is reduced modulo the number of rays: with 1000 rays, a count of 2500 reads 500
  // records.
  const auto rays = static_cast<G4long>(fRays.GetNumberOfRecords());
  BeamRecordFile::Record record{};
  for (G4long skipped = 0; skipped < count % rays; ++skipped) {
    fRays.ReadWrapping(record);
  }
}

G4String PrimaryGeneratorAction::SetBeamDataFile(const G4String& path) {
  const G4String problem = Replace(fBeamData, path);
  if (problem.empty()) {
    // The reset model is refilled from the new file the next time a correlated ray is drawn.
    fModel.Reset();
  }
  return problem;
}

void PrimaryGeneratorAction::FillBeamHistograms() {
  fModel.Reset();
  // Rewinding makes the model use every record, starting from the first.
  fBeamData.Rewind();
  BeamRecordFile::Record record;
  // A record is (x, x', y, y', p); the model orders its variables (p, x, y, x', y').
  while (fBeamData.Read(record)) {
    fModel.Fill({record[4], record[0], record[2], record[1], record[3]});
  }
  G4String problem;
  if (!fModel.Prepare(problem)) {
    G4ExceptionDescription message;
    message << "The beam data file " << fBeamData.GetPath() << " gives no beam model: " << problem
            << ".";
    G4Exception("PrimaryGeneratorAction::FillBeamHistograms()", "Beam002", FatalErrorInArgument,
                message);
    return;
  }
  G4cout << "PrimaryGeneratorAction: beam model from " << fBeamData.GetNumberOfRecords()
         << " records of " << fBeamData.GetPath() << ": x' mean "
         << fModel.GetAngleMean(BeamModel::kXPrime) << " sigma "
         << fModel.GetAngleSigma(BeamModel::kXPrime) << ", y' mean "
         << fModel.GetAngleMean(BeamModel::kYPrime) << " sigma "
         << fModel.GetAngleSigma(BeamModel::kYPrime) << " (Gaussian fits)" << G4endl;
}

void PrimaryGeneratorAction::DoCorrelatedVariables() {
  fBeamVariables = fModel.Draw(fRandom);
}

void PrimaryGeneratorAction::GeneratePrimaries(G4Event* event) {
  if (fUseParticleGun) {
    fParticleGun->GeneratePrimaries(event);
    return;
  }
  const Ray ray = fFromData ? CorrelatedRay() : NextRay();
  const G4double transverse = ray.sx * ray.sx + ray.sy * ray.sy;
  // sz completes the unit direction: sx = 0.6 and sy = 0 give sz = 0.8. Past a transverse part of
  // 1, sz becomes 1 and the direction below is normalised.
  const G4double sz = transverse <= 1. ? std::sqrt(1. - transverse) : 1.;
  // The start point moves back along the ray to z = -600 mm. With sx = 0.6 and sz = 0.8, x moves
  // by -450 mm.
  const G4ThreeVector start(ray.x - kStartDistance * ray.sx / sz,
                            ray.y - kStartDistance * ray.sy / sz, -kStartDistance);
  const G4ThreeVector direction = G4ThreeVector(ray.sx, ray.sy, sz).unit();

  const G4ParticleDefinition* particle = fBeamParticle;
  if (particle == nullptr) {
    particle = fPileupActive ? fMuonMinus : fElectron;
  }
  const G4double mass = particle->GetPDGMass();
  // Kinetic energy is sqrt(m^2 + p^2) - m: a 105.66 MeV mass at p = 100 MeV gives about 39.8 MeV.
  const G4double kineticEnergy = std::hypot(mass, ray.momentum) - mass;

  if (!fPileupActive) {
    AddPrimary(event, particle, start, direction, kineticEnergy, 0.);
    return;
  }
  // New times are drawn for every event, and the first time is always 0, the trigger.
  fPileUpTimes.Draw(fPileupRate, fPileupTmin, fPileupTmax, [] { return G4UniformRand(); });
  // All pileup vertices share one start point, direction and energy; only their times differ.
  for (const G4double time : fPileUpTimes) {
    AddPrimary(event, particle, start, direction, kineticEnergy, time);
  }
}

PrimaryGeneratorAction::Ray PrimaryGeneratorAction::NextRay() {
  BeamRecordFile::Record record{};
  // ReadWrapping starts again at the first record after the last, so false means the file can no
  // longer be read.
  if (!fRays.ReadWrapping(record)) {
    G4ExceptionDescription message;
    message << "The beam rays file " << fRays.GetPath() << " can no longer be read.";
    G4Exception("PrimaryGeneratorAction::GeneratePrimaries()", "Beam003", FatalException, message);
  }
  // The file gives angles in mrad, and their sines are used as the transverse direction
  // components. Positions are in cm, and momentum is in GeV/c scaled by kMomentumFactor.
  return {record[0] * cm, record[2] * cm, std::sin(record[1] * mrad), std::sin(record[3] * mrad),
          record[4] * GeV * kMomentumFactor};
}

PrimaryGeneratorAction::Ray PrimaryGeneratorAction::CorrelatedRay() {
  // The model is filled on the first correlated ray, and again after each change of the data file.
  if (!fModel.IsPrepared()) {
    FillBeamHistograms();
  }
  DoCorrelatedVariables();
  const BeamModel::Variables& v = fBeamVariables;
  // The model's x' and y' values are used directly as direction components, with no unit
  // conversion.
  return {v[BeamModel::kX] * cm, v[BeamModel::kY] * cm, v[BeamModel::kXPrime],
          v[BeamModel::kYPrime], v[BeamModel::kP] * GeV * kMomentumFactor};
}

const G4ParticleDefinition* PrimaryGeneratorAction::FindSpecies(std::string_view name) const {
  for (std::size_t i = 0; i < kSpecies; ++i) {
    if (name == kSpeciesNames[i]) {
      return fSpecies[i];
    }
  }
  // A name that is not in kSpeciesNames gives nullptr.
  return nullptr;
}
