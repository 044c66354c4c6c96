/*
 * Stores a decay channel's parent and daughter names, branching ratio and mass-range setting, and
 * resolves names into particle-table definitions only when needed. Resolved definitions, masses
 * and widths are cached in the G4MT_ members. SetParent clears the parent cache, and SetDaughter
 * and SetNumberOfDaughters clear the daughter caches, so the next fill looks them up again.
 * Subclasses use these fills, DynamicalMass and IsOKWithParentMass to choose masses and test
 * whether a parent mass opens the channel.
 */
#include "G4VDecayChannel.hh"

#include <cmath>

#include "G4ParticleDefinition.hh"
#include "G4ParticleTable.hh"
#include "G4SystemOfUnits.hh"
#include "Randomize.hh"

// Returned for missing names. As a static, it outlives every reference handed out.
const G4String G4VDecayChannel::noName = " ";

G4VDecayChannel::G4VDecayChannel() : particletable(G4ParticleTable::GetParticleTable()) {}

G4VDecayChannel::G4VDecayChannel(const G4String& aName, G4int Verbose)
    : kinematics_name(aName),
      particletable(G4ParticleTable::GetParticleTable()),
      verboseLevel(Verbose) {}

// Delegation sets kinematics_name and the table first, because the setters below put
// kinematics_name in their error messages.
G4VDecayChannel::G4VDecayChannel(const G4String& aName, const G4String& theParentName,
                                 G4double theBR, G4int theNumberOfDaughters,
                                 const G4String& theDaughterName1, const G4String& theDaughterName2,
                                 const G4String& theDaughterName3, const G4String& theDaughterName4,
                                 const G4String& theDaughterName5)
    : G4VDecayChannel(aName) {
  SetParent(theParentName);
  SetBR(theBR);
  // Pointers to the five named arguments let the loop take the first numberOfDaughters of them.
  // Names past that count are never read.
  const G4String* names[] = {&theDaughterName1, &theDaughterName2, &theDaughterName3,
                             &theDaughterName4, &theDaughterName5};
  constexpr G4int kMaxNamedDaughters = 5;
  if (theNumberOfDaughters > kMaxNamedDaughters) {
    G4ExceptionDescription message;
    message << "channel \"" << aName << "\" of " << theParentName << ": " << theNumberOfDaughters
            << " daughters, but this constructor names at most " << kMaxNamedDaughters
            << "; use SetNumberOfDaughters() and SetDaughter()";
    G4Exception("G4VDecayChannel::G4VDecayChannel()", "PART301", FatalErrorInArgument, message);
    // Returning keeps the loop below from indexing past the five names if execution continues
    // after the exception.
    return;
  }
  SetNumberOfDaughters(theNumberOfDaughters);
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    SetDaughter(index, *names[index]);
  }
}

G4VDecayChannel::~G4VDecayChannel() {
  ClearDaughtersName();
  delete parent_name;
}

// Drops only the resolved cache. Names stay, so the next fill rebuilds the cache from them.
void G4VDecayChannel::ClearDaughterDefinitions() {
  delete[] G4MT_daughters;
  delete[] G4MT_daughters_mass;
  delete[] G4MT_daughters_width;
  G4MT_daughters = nullptr;
  G4MT_daughters_mass = nullptr;
  G4MT_daughters_width = nullptr;
}

void G4VDecayChannel::ClearDaughtersName() {
  ClearDaughterDefinitions();
  if (daughters_name != nullptr) {
    // Names are deleted using the old numberOfDaughters, which is why the count is zeroed only
    // afterwards.
    for (G4int index = 0; index < numberOfDaughters; ++index) delete daughters_name[index];
    delete[] daughters_name;
    daughters_name = nullptr;
  }
  numberOfDaughters = 0;
}

G4bool G4VDecayChannel::IsValidDaughterIndex(G4int anIndex, const char* origin) const {
  if (anIndex >= 0 && anIndex < numberOfDaughters) return true;
  G4ExceptionDescription message;
  message << "daughter index " << anIndex << " is out of range for channel \"" << kinematics_name
          << "\" of " << GetParentName() << ", which has " << numberOfDaughters << " daughters";
  G4Exception(origin, "PART302", JustWarning, message);
  return false;
}

void G4VDecayChannel::SetNumberOfDaughters(G4int value) {
  // Existing daughters are discarded even when the new value is rejected, leaving a channel with
  // no daughters.
  ClearDaughtersName();
  if (value <= 0) {
    G4ExceptionDescription message;
    message << "number of daughters " << value << " for channel \"" << kinematics_name << "\" of "
            << GetParentName() << " must be positive";
    G4Exception("G4VDecayChannel::SetNumberOfDaughters()", "PART303", FatalErrorInArgument,
                message);
    return;
  }
  numberOfDaughters = value;
  daughters_name = new G4String*[value];
  for (G4int index = 0; index < value; ++index) daughters_name[index] = nullptr;
}

void G4VDecayChannel::SetDaughter(G4int anIndex, const G4String& particle_name) {
  if (!IsValidDaughterIndex(anIndex, "G4VDecayChannel::SetDaughter()")) return;
  // Changing one name invalidates the whole resolved cache, not just that entry.
  ClearDaughterDefinitions();
  delete daughters_name[anIndex];
  daughters_name[anIndex] = new G4String(particle_name);
}

void G4VDecayChannel::SetDaughter(G4int anIndex, const G4ParticleDefinition* particle_type) {
  SetDaughter(anIndex, particle_type != nullptr ? particle_type->GetParticleName() : noName);
}

void G4VDecayChannel::SetParent(const G4String& particle_name) {
  delete parent_name;
  parent_name = new G4String(particle_name);
  // Clearing the cached parent forces the next fill to look up the new name.
  G4MT_parent = nullptr;
}

void G4VDecayChannel::SetParent(const G4ParticleDefinition* particle_type) {
  SetParent(particle_type != nullptr ? particle_type->GetParticleName() : noName);
}

void G4VDecayChannel::SetBR(G4double value) {
  if (!(value >= 0.0 && value <= 1.0)) {
    G4ExceptionDescription message;
    message << "branching ratio " << value << " of channel \"" << kinematics_name << "\" of "
            << GetParentName() << " is outside [0, 1]";
    G4Exception("G4VDecayChannel::SetBR()", "PART304", FatalErrorInArgument, message);
    return;
  }
  rbranch = value;
}

void G4VDecayChannel::SetRangeMass(G4double val) {
  // Negative values are ignored and the previous setting stays.
  if (val >= 0.0) rangeMass = val;
}

const G4String& G4VDecayChannel::GetParentName() const {
  return parent_name != nullptr ? *parent_name : noName;
}

const G4String& G4VDecayChannel::GetDaughterName(G4int anIndex) const {
  // An index in range whose name was never set also yields noName.
  if (anIndex < 0 || anIndex >= numberOfDaughters || daughters_name[anIndex] == nullptr) {
    return noName;
  }
  return *daughters_name[anIndex];
}

G4double G4VDecayChannel::GetParentMass() const {
  // Uses the cached mass once FillParent has succeeded. Otherwise it looks up the table each call,
  // giving 0 for an unknown parent.
  if (G4MT_parent != nullptr) return G4MT_parent_mass;
  const G4ParticleDefinition* parent = particletable->FindParticle(GetParentName());
  return parent != nullptr ? parent->GetPDGMass() : 0.0;
}

G4double G4VDecayChannel::GetDaughterMass(G4int anIndex) const {
  if (anIndex < 0 || anIndex >= numberOfDaughters) return 0.0;
  if (G4MT_daughters_mass != nullptr) return G4MT_daughters_mass[anIndex];
  const G4ParticleDefinition* daughter = particletable->FindParticle(GetDaughterName(anIndex));
  return daughter != nullptr ? daughter->GetPDGMass() : 0.0;
}

G4ParticleDefinition* G4VDecayChannel::GetParent() {
  CheckAndFillParent();
  return G4MT_parent;
}

G4ParticleDefinition* G4VDecayChannel::GetDaughter(G4int anIndex) {
  // The index is checked before filling, so a bad index never triggers table lookups.
  if (!IsValidDaughterIndex(anIndex, "G4VDecayChannel::GetDaughter()")) return nullptr;
  CheckAndFillDaughters();
  return G4MT_daughters == nullptr ? nullptr : G4MT_daughters[anIndex];
}

void G4VDecayChannel::FillParent() {
  G4ParticleDefinition* parent =
      parent_name != nullptr ? particletable->FindParticle(*parent_name) : nullptr;
  if (parent == nullptr) {
    G4ExceptionDescription message;
    message << "parent particle \"" << GetParentName() << "\" of channel \"" << kinematics_name
            << "\" is not defined in the particle table";
    G4Exception("G4VDecayChannel::FillParent()", "PART305", FatalException, message);
    // On failure G4MT_parent stays null, so callers such as DecayIt see the parent as unresolved.
    return;
  }
  G4MT_parent = parent;
  G4MT_parent_mass = parent->GetPDGMass();
}

void G4VDecayChannel::FillDaughters() {
  if (numberOfDaughters <= 0) {
    G4ExceptionDescription message;
    message << "channel \"" << kinematics_name << "\" of " << GetParentName()
            << " has no daughters";
    G4Exception("G4VDecayChannel::FillDaughters()", "PART306", FatalException, message);
    return;
  }
  // Results go into local arrays and are published only after every daughter resolves. A failure
  // frees them and leaves the cache null, so a later call retries.
  auto* daughters = new G4ParticleDefinition*[numberOfDaughters];
  auto* masses = new G4double[numberOfDaughters];
  auto* widths = new G4double[numberOfDaughters];
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    daughters[index] = particletable->FindParticle(GetDaughterName(index));
    if (daughters[index] == nullptr) {
      delete[] daughters;
      delete[] masses;
      delete[] widths;
      G4ExceptionDescription message;
      message << "daughter " << index << " \"" << GetDaughterName(index) << "\" of channel \""
              << kinematics_name << "\" of " << GetParentName()
              << " is not defined in the particle table";
      G4Exception("G4VDecayChannel::FillDaughters()", "PART307", FatalException, message);
      return;
    }
    masses[index] = daughters[index]->GetPDGMass();
    widths[index] = daughters[index]->GetPDGWidth();
  }
  G4MT_daughters = daughters;
  G4MT_daughters_mass = masses;
  G4MT_daughters_width = widths;

  CheckAndFillParent();
  // The energy check below is only a diagnostic and runs only when verbosity is above zero.
  if (G4MT_parent == nullptr || verboseLevel <= 0) return;
  G4double lightestDaughters = 0.0;
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    // Each daughter may sit rangeMass widths below its pole, and the parent as far above its own.
    // Example: rangeMass 2, daughters 100 and 200 with widths 0 and 10, and a parent of 300 with
    // width 0 give 280 against 300, so no warning.
    lightestDaughters += masses[index] - rangeMass * widths[index];
  }
  const G4double heaviestParent = G4MT_parent_mass + rangeMass * G4MT_parent->GetPDGWidth();
  if (lightestDaughters > heaviestParent) {
    G4ExceptionDescription message;
    message << "channel \"" << kinematics_name << "\" of " << GetParentName()
            << ": the daughters (at least " << lightestDaughters / MeV
            << " MeV) are heavier than the parent (at most " << heaviestParent / MeV
            << " MeV); energy cannot be conserved";
    G4Exception("G4VDecayChannel::FillDaughters()", "PART308", JustWarning, message);
  }
}

G4bool G4VDecayChannel::IsOKWithParentMass(G4double parentMass) {
  CheckAndFillDaughters();
  // Daughters that cannot be resolved make the channel unusable at any mass.
  if (G4MT_daughters == nullptr) return false;
  G4double lightestDaughters = 0.0;
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    lightestDaughters += G4MT_daughters_mass[index] - rangeMass * G4MT_daughters_width[index];
  }
  return parentMass >= lightestDaughters;
}

G4double G4VDecayChannel::DynamicalMass(G4double massPDG, G4double width, G4double maxDev) const {
  // A zero or negative width means the pole mass is returned unchanged.
  if (width <= 0.0) return massPDG;
  const G4double upper = std::min(maxDev, rangeMass);
  // The allowed interval is empty when maxDev is at or below -rangeMass, so the pole mass is used.
  if (upper <= -rangeMass) return massPDG;
  // Inverse of the cumulative Breit-Wigner 1 / ((m - M)^2 + width^2 / 4), with the deviation
  // d = (m - M) / width confined to [-rangeMass, upper].
  const G4double thetaLow = std::atan(-2.0 * rangeMass);
  const G4double thetaHigh = std::atan(2.0 * upper);
  // Example: with rangeMass 2 and maxDev 1, theta lies between atan(-4) and atan(2), so the mass
  // falls between M - 2*width and M + width.
  const G4double theta = thetaLow + (thetaHigh - thetaLow) * G4UniformRand();
  // Half of tan(theta) recovers the deviation d in widths. The clamp stops a broad, low draw from
  // giving a negative mass.
  return std::max(0.0, massPDG + 0.5 * width * std::tan(theta));
}

void G4VDecayChannel::DumpInfo() {
  G4cout << " BR:  " << rbranch << "  [" << kinematics_name << "]";
  G4cout << "   :  ";
  for (G4int index = 0; index < numberOfDaughters; ++index) {
    G4cout << " " << GetDaughterName(index);
  }
  G4cout << G4endl;
}
