// A small world for the electromagnetic tests: vacuum with one 10 cm box of each test material
// (so that every material has a couple), G4EmStandardPhysics with the decay
// physics, a particle gun, and a stepping hook. Initialise() builds the tables once per test
// program.
#ifndef tests_toolkit_processes_electromagnetic_EmTestWorld_hh
#define tests_toolkit_processes_electromagnetic_EmTestWorld_hh

#include <functional>
#include <string>
#include <vector>

#include "G4ThreeVector.hh"

class G4Material;
class G4MaterialCutsCouple;
class G4ParticleDefinition;
class G4Step;
class G4VPhysicsConstructor;

namespace emtest {

// The materials that get a box (NIST names).
const std::vector<std::string>& TestMaterials();

// Builds the run manager and the tables (once, with the extra physics if given); later calls
// return at once.
void Initialise(G4VPhysicsConstructor* extra = nullptr);
const G4Material* Material(const std::string& name);
const G4MaterialCutsCouple* Couple(const std::string& name);

// Called for every step of the next events (cleared by passing an empty function).
void OnStep(std::function<void(const G4Step&)> hook);
// Shoots n particles of the energy along +z from a quarter of the material's box, or from just
// in front of it.
void Shoot(const G4ParticleDefinition* particle, double energy, const std::string& material, int n,
           bool fromOutside = false);
// Half the side of each material's cube.
double HalfBox();

}  // namespace emtest

#endif
