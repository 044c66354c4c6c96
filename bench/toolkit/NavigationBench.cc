// Navigation speed: straight rays shot through a mother with 48 daughters (the third wire
// chamber's plane of trapezoid cells, and a 6 x 8 grid of boxes), stepped boundary by
// boundary out of the world, with the linear daughter search (geometry open) and with the slab
// voxels built when the geometry closes. Prints rays and steps per second for each.
//   bench_navigation [rays]   (default 100000)

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "G4Box.hh"
#include "G4GeometryManager.hh"
#include "G4LogicalVolume.hh"
#include "G4Navigator.hh"
#include "G4NistManager.hh"
#include "G4PVPlacement.hh"
#include "G4RandomDirection.hh"
#include "G4SystemOfUnits.hh"
#include "G4Trd.hh"
#include "G4Tubs.hh"
#include "Randomize.hh"

namespace {

G4LogicalVolume* Volume(G4VSolid* solid) {
  return new G4LogicalVolume(solid, G4NistManager::Instance()->FindOrBuildMaterial("G4_AIR"),
                             solid->GetName());
}

G4VPhysicalVolume* BuildWorld() {
  auto* world = Volume(new G4Box("World", 300, 300, 300));
  auto* plane = Volume(new G4Tubs("Plane", 0, 123.6, 1.9746, 0, 360 * deg));
  auto* cellTurn = new G4RotationMatrix;
  cellTurn->rotateZ(90 * deg);
  cellTurn->rotateY(90 * deg);
  *cellTurn = cellTurn->inverse();
  for (int j = 0; j < 48; ++j) {
    const double xa = 4.8 * (j - 24), xb = 4.8 * (j - 23);
    auto* cell = Volume(new G4Trd("Cell", std::sqrt(15276.96 - xa * xa),
                                  std::sqrt(15276.96 - xb * xb), 1.9746, 1.9746, 2.4));
    new G4PVPlacement(cellTurn, {2.4 * (2 * j - 47), 0, 0}, cell, "Cell", plane, false, j);
  }
  new G4PVPlacement(nullptr, {0, 0, -50}, plane, "Plane", world, false, 0);
  auto* grid = Volume(new G4Box("Grid", 120, 160, 20));
  auto* block = Volume(new G4Box("Block", 19, 19, 19));
  for (int i = 0; i < 48; ++i) {
    new G4PVPlacement(nullptr, {-100. + 40 * (i % 6), -140. + 40 * (i / 6), 0}, block, "Block",
                      grid, false, i);
  }
  new G4PVPlacement(nullptr, {0, 0, 100}, grid, "Grid", world, false, 0);
  return new G4PVPlacement(nullptr, {}, world, "World", nullptr, false, 0);
}

struct Figures {
  double seconds;
  long steps;
};

Figures Shoot(G4Navigator& navigator, int rays) {
  CLHEP::HepRandom::setTheSeed(12345);
  long steps = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rays; ++r) {
    // Aimed at a random point of the plane or the grid, from 290 mm away.
    const bool atPlane = (r % 2 == 0);
    const G4ThreeVector target(
        200 * G4UniformRand() - 100, 200 * G4UniformRand() - 100,
        atPlane ? -50 + 3.9 * G4UniformRand() - 1.95 : 100 + 40 * G4UniformRand() - 20);
    const G4ThreeVector v = G4RandomDirection();
    G4ThreeVector p = target - 150 * v;
    G4VPhysicalVolume* pv = navigator.LocateGlobalPointAndSetup(p, &v, false, false);
    while (pv != nullptr) {
      G4double safety;
      const G4double step = navigator.ComputeStep(p, v, kInfinity, safety);
      if (step == kInfinity) break;
      p += step * v;
      ++steps;
      navigator.SetGeometricallyLimitedStep();
      pv = navigator.LocateGlobalPointAndSetup(p, &v, true, false);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {seconds, steps};
}

}  // namespace

int main(int argc, char** argv) {
  const int rays = (argc > 1) ? std::atoi(argv[1]) : 100000;
  G4Navigator navigator;
  navigator.SetWorldVolume(BuildWorld());
  const Figures linear = Shoot(navigator, rays);
  G4GeometryManager::GetInstance()->CloseGeometry(true);
  const Figures voxels = Shoot(navigator, rays);
  G4GeometryManager::GetInstance()->OpenGeometry();
  std::printf("%d rays, %ld boundary steps (%ld with voxels)\n", rays, linear.steps, voxels.steps);
  std::printf("linear search: %8.0f rays/s  %6.0f ns/step\n", rays / linear.seconds,
              1e9 * linear.seconds / linear.steps);
  std::printf("slab voxels:   %8.0f rays/s  %6.0f ns/step\n", rays / voxels.seconds,
              1e9 * voxels.seconds / voxels.steps);
  std::printf("speed-up with voxels: %.2f\n", linear.seconds / voxels.seconds);
  return linear.steps == voxels.steps ? 0 : 1;
}
