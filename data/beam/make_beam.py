#!/usr/bin/env python3
"""Writes the example beam files of detsim, data/beam/rays.dat and data/beam/beamdata.dat.

The measured beam files of the experiment are not public; these files stand in for them with a
positive-pion beam of the same kind, drawn from a stated model:

  momentum p      Gaussian, mean 0.0720 GeV/c, RMS 1% (0.00072 GeV/c), kept inside the beam
                  model's momentum range 0.070 to 0.074 GeV/c
  position x, y   Gaussian at the target plane z = 0, RMS 1.0 cm (x) and 0.9 cm (y)
  angle x', y'    Gaussian, RMS 25 mrad (x') and 35 mrad (y')
  correlations    those of the lower-triangular factor L of detsim's beam model (L times its
                  transpose): p-x 0.501, y-y' 0.612, x-x' 0.375 and the smaller ones

Five independent standard normal numbers z give one record as mean + RMS * (L z); records with a
variable outside the beam model's histogram ranges (|x|, |y| < 3 cm, |x'|, |y'| < 0.2 rad, p in
[0.070, 0.074) GeV/c) are drawn again. Each record is one line of five numbers: x (cm), horizontal
angle, y (cm), vertical angle, p (GeV/c). The rays file gives the angles in mrad, the beam data
file as the direction components x' and y' (radians). numpy's PCG64 with fixed seeds: the files
are reproducible.

Usage: python3 data/beam/make_beam.py [DIRECTORY]   (default: the directory of this script)
"""
import pathlib
import sys

import numpy as np

RECORDS = 5000
RAYS_SEED = 20250101
DATA_SEED = 20250102

MEAN = np.array([0.0720, 0.0, 0.0, 0.0, 0.0])  # p (GeV/c), x (cm), y (cm), x', y' (rad)
RMS = np.array([0.00072, 1.0, 0.9, 0.025, 0.035])
LOW = np.array([0.070, -3.0, -3.0, -0.2, -0.2])
HIGH = np.array([0.074, 3.0, 3.0, 0.2, 0.2])

# Rows and columns p, x, y, x', y'; each row has unit length.
L = np.array([
    [1.0, 0.0, 0.0, 0.0, 0.0],
    [0.501133, 0.86537, 0.0, 0.0, 0.0],
    [-0.130539, 0.259344, 0.956922, 0.0, 0.0],
    [0.0794952, 0.387393, -0.0534969, 0.916922, 0.0],
    [-0.128491, 0.102995, 0.594524, 0.0307296, 0.786434],
])


def draw(seed):
    """RECORDS beam records (p, x, y, x', y'), each inside the histogram ranges."""
    rng = np.random.Generator(np.random.PCG64(seed))
    records = np.empty((0, 5))
    while len(records) < RECORDS:
        z = rng.standard_normal((RECORDS, 5))
        v = MEAN + RMS * (z @ L.T)
        inside = np.all((v >= LOW) & (v < HIGH), axis=1)
        records = np.vstack([records, v[inside]])
    return records[:RECORDS]


def write(path, records, angle_scale, angle_format):
    with open(path, "w") as out:
        for p, x, y, xp, yp in records:
            out.write(f"{x:.4f} {xp * angle_scale:{angle_format}} {y:.4f} "
                      f"{yp * angle_scale:{angle_format}} {p:.6f}\n")


def describe(name, records):
    corr = np.corrcoef(records.T)
    print(f"{name}: {len(records)} records; RMS p {records[:, 0].std():.5f} GeV/c, "
          f"x {records[:, 1].std():.3f} cm, y {records[:, 2].std():.3f} cm, "
          f"x' {records[:, 3].std() * 1e3:.1f} mrad, y' {records[:, 4].std() * 1e3:.1f} mrad; "
          f"correlations p-x {corr[0, 1]:.3f}, y-y' {corr[2, 4]:.3f}, x-x' {corr[1, 3]:.3f}")


def main():
    directory = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent)
    rays = draw(RAYS_SEED)
    data = draw(DATA_SEED)
    write(directory / "rays.dat", rays, 1e3, ".3f")
    write(directory / "beamdata.dat", data, 1.0, ".6f")
    describe("rays.dat", rays)
    describe("beamdata.dat", data)


if __name__ == "__main__":
    main()
