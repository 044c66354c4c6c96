/*
 * Registers the /gun/ commands and applies each parsed value to the particle gun it was built for,
 * converting values with units into internal units. Particle names are looked up in the particle
 * table, and the names known at construction become the command's candidate list. Direction and
 * momentum vectors must have a finite, non-zero length before they reach the gun. GetCurrentValue
 * formats the gun's present settings back into strings in GeV, cm and ns.
 */
#include "G4ParticleGunMessenger.hh"

#include <cmath>

#include "G4ParticleDefinition.hh"
#include "G4ParticleGun.hh"
#include "G4ParticleTable.hh"
#include "G4UIcmdWith3Vector.hh"
#include "G4UIcmdWith3VectorAndUnit.hh"
#include "G4UIcmdWithADoubleAndUnit.hh"
#include "G4UIcmdWithAString.hh"
#include "G4UIcmdWithAnInteger.hh"
#include "G4UIcmdWithoutParameter.hh"
#include "G4UIcommandStatus.hh"
#include "G4UIdirectory.hh"
#include "G4ios.hh"

G4ParticleGunMessenger::G4ParticleGunMessenger(G4ParticleGun* fPtclGun)
    : fParticleGun(fPtclGun), particleTable(G4ParticleTable::GetParticleTable()) {
  gunDirectory = new G4UIdirectory("/gun/");
  gunDirectory->SetGuidance("Particle Gun control commands.");

  listCmd = new G4UIcmdWithoutParameter("/gun/List", this);
  listCmd->SetGuidance("List available particles.");
  listCmd->SetGuidance(" Invoke G4ParticleTable.");

  particleCmd = new G4UIcmdWithAString("/gun/particle", this);
  particleCmd->SetGuidance("Set particle to be generated.");
  particleCmd->SetGuidance(" (geantino is default)");
  particleCmd->SetParameterName("particleName", true);
  // Because the parameter is omittable, a bare /gun/particle selects the default geantino.
  particleCmd->SetDefaultValue("geantino");
  // The particles defined by now (the physics list defines them before the generator is
  // built) are the candidates; a name outside them is refused.
  G4String candidates;
  G4ParticleTable::G4PTblDicIterator* particles = particleTable->GetIterator();
  // The iterator is reset so the walk starts at the beginning of the table.
  particles->reset();
  while ((*particles)()) candidates += particles->value()->GetParticleName() + " ";
  // With an empty table no candidate list is set, so any name passes parsing and FindParticle
  // alone decides.
  if (!candidates.empty()) particleCmd->SetCandidates(candidates.c_str());

  directionCmd = new G4UIcmdWith3Vector("/gun/direction", this);
  directionCmd->SetGuidance("Set momentum direction.");
  directionCmd->SetGuidance("Direction needs not to be a unit vector.");
  // Both flags make the components omittable and take omitted ones from the current value.
  directionCmd->SetParameterName("ex", "ey", "ez", true, true);
  // The range rejects only the exact zero vector. Overflow and underflow of the length are caught
  // by CanBeNormalised.
  directionCmd->SetRange("ex != 0 || ey != 0 || ez != 0");

  energyCmd = new G4UIcmdWithADoubleAndUnit("/gun/energy", this);
  energyCmd->SetGuidance("Set kinetic energy.");
  energyCmd->SetParameterName("Energy", true, true);
  energyCmd->SetDefaultUnit("GeV");
  energyCmd->SetRange("Energy >= 0");

  momCmd = new G4UIcmdWith3VectorAndUnit("/gun/momentum", this);
  momCmd->SetGuidance("Set momentum. This command is equivalent to two commands");
  momCmd->SetGuidance("/gun/direction and /gun/momentumAmp");
  momCmd->SetParameterName("px", "py", "pz", true, true);
  // /gun/momentum sets both direction and magnitude, so its zero vector is refused for the same
  // reason.
  momCmd->SetRange("px != 0 || py != 0 || pz != 0");
  momCmd->SetDefaultUnit("GeV");

  momAmpCmd = new G4UIcmdWithADoubleAndUnit("/gun/momentumAmp", this);
  momAmpCmd->SetGuidance("Set absolute value of momentum.");
  momAmpCmd->SetGuidance("Direction should be set by /gun/direction command.");
  momAmpCmd->SetGuidance("This command should be used alternatively with /gun/energy.");
  momAmpCmd->SetParameterName("Momentum", true, true);
  momAmpCmd->SetDefaultUnit("GeV");
  momAmpCmd->SetRange("Momentum >= 0");

  positionCmd = new G4UIcmdWith3VectorAndUnit("/gun/position", this);
  positionCmd->SetGuidance("Set starting position of the particle.");
  positionCmd->SetParameterName("X", "Y", "Z", true, true);
  positionCmd->SetDefaultUnit("cm");

  timeCmd = new G4UIcmdWithADoubleAndUnit("/gun/time", this);
  timeCmd->SetGuidance("Set initial time of the particle.");
  timeCmd->SetParameterName("t0", true, true);
  timeCmd->SetDefaultUnit("ns");

  polCmd = new G4UIcmdWith3Vector("/gun/polarization", this);
  polCmd->SetGuidance("Set polarization.");
  polCmd->SetParameterName("Px", "Py", "Pz", true, true);
  // Each component is bounded separately, not the vector length: (1, 1, 1) passes with length
  // about 1.73.
  polCmd->SetRange("Px>=-1.&&Px<=1.&&Py>=-1.&&Py<=1.&&Pz>=-1.&&Pz<=1.");

  numberCmd = new G4UIcmdWithAnInteger("/gun/number", this);
  numberCmd->SetGuidance("Set number of particles to be generated.");
  numberCmd->SetParameterName("N", true, true);
  // Zero or negative counts are rejected before they reach the gun.
  numberCmd->SetRange("N>0");
}

G4ParticleGunMessenger::~G4ParticleGunMessenger() {
  delete listCmd;
  delete particleCmd;
  delete directionCmd;
  delete energyCmd;
  delete momAmpCmd;
  delete momCmd;
  delete positionCmd;
  delete timeCmd;
  delete polCmd;
  delete numberCmd;
  // The commands are deleted before their directory.
  delete gunDirectory;
}

namespace {
// A direction is kept as a unit vector: one whose length overflows or underflows in double
// precision would become NaN or zero, and a track could then never leave its first step.
G4bool CanBeNormalised(G4UIcommand* command, const G4ThreeVector& vector) {
  // Components of 1e200 overflow the squared length to infinity, and components of 1e-200
  // underflow it to zero. Both are refused.
  const G4double length = vector.mag();
  if (std::isfinite(length) && length > 0) return true;
  G4ExceptionDescription ed;
  ed << "the vector (" << vector.x() << ", " << vector.y() << ", " << vector.z()
     << ") has no direction that double precision can represent";
  // The command is marked as failed with an out-of-range status, and the gun keeps its old
  // direction.
  command->CommandFailed(fParameterOutOfRange, ed);
  return false;
}
}  // namespace

void G4ParticleGunMessenger::SetNewValue(G4UIcommand* command, G4String newValues) {
  // Commands are matched by pointer identity. An unmatched command does nothing.
  if (command == listCmd) {
    particleTable->DumpTable("ALL");
  } else if (command == particleCmd) {
    G4ParticleDefinition* particle = particleTable->FindParticle(newValues);
    if (particle == nullptr) {
      G4cerr << "/gun/particle: no particle named \"" << newValues
             << "\"; the gun keeps its particle." << G4endl;
      // An unknown name changes nothing on the gun.
      return;
    }
    fParticleGun->SetParticleDefinition(particle);
  } else if (command == directionCmd) {
    const G4ThreeVector direction = directionCmd->GetNew3VectorValue(newValues);
    if (CanBeNormalised(command, direction)) fParticleGun->SetParticleMomentumDirection(direction);
  } else if (command == energyCmd) {
    // Setting the energy switches the gun to energy mode.
    fParticleGun->SetParticleEnergy(energyCmd->GetNewDoubleValue(newValues));
  } else if (command == momCmd) {
    const G4ThreeVector momentum = momCmd->GetNew3VectorValue(newValues);
    // The vector gives the magnitude and, through the gun, the direction.
    if (CanBeNormalised(command, momentum)) fParticleGun->SetParticleMomentum(momentum);
  } else if (command == momAmpCmd) {
    // The magnitude alone switches to momentum mode and leaves the direction unchanged.
    fParticleGun->SetParticleMomentum(momAmpCmd->GetNewDoubleValue(newValues));
  } else if (command == positionCmd) {
    fParticleGun->SetParticlePosition(positionCmd->GetNew3VectorValue(newValues));
  } else if (command == timeCmd) {
    fParticleGun->SetParticleTime(timeCmd->GetNewDoubleValue(newValues));
  } else if (command == polCmd) {
    fParticleGun->SetParticlePolarization(polCmd->GetNew3VectorValue(newValues));
  } else if (command == numberCmd) {
    fParticleGun->SetNumberOfParticlesToBeGenerated(numberCmd->GetNewIntValue(newValues));
  }
}

G4String G4ParticleGunMessenger::GetCurrentValue(G4UIcommand* command) {
  if (command == particleCmd) {
    const G4ParticleDefinition* particle = fParticleGun->GetParticleDefinition();
    // The gun may still have no definition, and then the string "none" is reported.
    return particle != nullptr ? particle->GetParticleName() : G4String("none");
  }
  if (command == directionCmd) {
    return G4UIcommand::ConvertToString(fParticleGun->GetParticleMomentumDirection());
  }
  if (command == energyCmd) {
    return G4UIcommand::ConvertToString(fParticleGun->GetParticleEnergy(), "GeV");
  }
  if (command == momAmpCmd) {
    return G4UIcommand::ConvertToString(fParticleGun->GetParticleMomentum(), "GeV");
  }
  if (command == positionCmd) {
    return G4UIcommand::ConvertToString(fParticleGun->GetParticlePosition(), "cm");
  }
  if (command == timeCmd) {
    return G4UIcommand::ConvertToString(fParticleGun->GetParticleTime(), "ns");
  }
  if (command == polCmd) {
    return G4UIcommand::ConvertToString(fParticleGun->GetParticlePolarization());
  }
  if (command == numberCmd) {
    return G4UIcommand::ConvertToString(fParticleGun->GetNumberOfParticlesToBeGenerated());
  }
  // /gun/List and /gun/momentum have no branch and report an empty string.
  return "";
}
