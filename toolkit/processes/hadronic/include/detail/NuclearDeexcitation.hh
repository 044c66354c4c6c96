// NuclearDeexcitation: the decay of an excited nucleus into nucleons, photons and the residual
// nucleus in its ground state, with exact energy-momentum conservation (each emission is a
// two-body decay in the emitter's rest frame, boosted to the lab).
// Particle emission follows Weisskopf's evaporation theory (Phys. Rev. 52 (1937) 295): the
// width of channel x is taken proportional to (2s+1) U exp(2 sqrt(a U)), U the excitation left
// above the separation energy (plus the Coulomb barrier for protons), a = A/8 per MeV; the
// kinetic energy follows the Maxwellian e exp(-e/T), T = sqrt(U/a). Below the particle
// thresholds the excitation goes to photons, at most three in a cascade. Alpha emission and
// fission are not modelled.
#ifndef detail_NuclearDeexcitation_hh
#define detail_NuclearDeexcitation_hh

#include "G4LorentzVector.hh"
#include "globals.hh"

class G4HadFinalState;
class G4ParticleDefinition;

namespace detail {

// Ground-state mass of the nucleus (Z, A); A = 1 gives the nucleon.
G4double NucleusMass(G4int Z, G4int A);
// The nucleus (or nucleon) (Z, A) in its ground state.
G4ParticleDefinition* NucleusDefinition(G4int Z, G4int A);
// A particle of the given kinetic energy in its emitter's rest frame, isotropic: the emitter
// (4-momentum in the lab, mass >= m + daughterMass) decays, the particle is returned and the
// daughter's lab 4-momentum replaces the emitter's.
G4LorentzVector EmitIsotropically(G4LorentzVector& emitter, G4double m, G4double daughterMass);

// Coulomb barrier for a proton leaving the nucleus (Z, A): touching spheres of radius
// 1.5 A^(1/3) fm, times 0.7 for the barrier's penetrability at evaporation energies.
G4double ProtonBarrier(G4int Z, G4int A);
// A kinetic energy from the evaporation spectrum e exp(-e/T), below limit.
G4double SampleEvaporationEnergy(G4double temperature, G4double limit);

class NuclearDeexcitation {
 public:
  // Adds to the final state the products of the nucleus (Z, A) of lab 4-momentum p (its mass
  // is the ground state plus the excitation) and the residual nucleus. With particles = false
  // only photons are emitted (a capture state below its own neutron threshold).
  static void Deexcite(G4int Z, G4int A, const G4LorentzVector& p, G4HadFinalState& out,
                       G4bool particles = true);
  // Adds the photon cascade of (Z, A) with lab 4-momentum p, then the nucleus in its ground
  // state.
  static void EmitPhotons(G4int Z, G4int A, G4LorentzVector p, G4HadFinalState& out);
  // Adds a particle (or the ground-state nucleus) with lab 4-momentum p.
  static void Add(const G4ParticleDefinition* particle, const G4LorentzVector& p,
                  G4HadFinalState& out);
};

}  // namespace detail

#endif
