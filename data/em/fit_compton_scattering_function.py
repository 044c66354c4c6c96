#!/usr/bin/env python3
"""Fit, for every element, the incoherent scattering function used with the Klein-Nishina
formula to XCOM's incoherent (Compton) cross section.

Usage: fit_compton_scattering_function.py [xcom_elements.tsv] > compton_scattering_function.tsv

Model: S(q, Z) = Z * sum_j w_j * (1 - (1 + (b_j q a0)^2)^-4), j = 1..3, sum_j w_j = 1: three
hydrogen-like (1s) shells, each with the exact hydrogen form factor (1 + (b q a0)^2)^-2 (b = 1/2 for
hydrogen itself). q = 2 (E / hbar c) sin(theta / 2) is the momentum transfer of Hubbell et al.
(J. Phys. Chem. Ref. Data 4 (1975) 471), whose S XCOM integrates. The cross section per atom is
sigma = integral of d sigma_KN / d cos(theta) * S(q, Z) over cos(theta).

For each Z the three b_j are searched on a logarithmic grid and the weights by linear least
squares of the relative deviation, over XCOM's grid from 5 keV to 2 MeV, with deviations above
30 keV counted three times. Output columns: Z, b1, b2, b3, w1, w2, w3, then the largest relative
deviation from XCOM above 30 keV and above 5 keV.
"""
import csv
import itertools
import math
import sys

import numpy as np

ELECTRON_MASS_MEV = 0.51099895  # CODATA 2018
CLASSICAL_RADIUS_CM = 2.8179403262e-13  # CODATA 2018
BOHR_RADIUS_FM = 52917.721090  # CODATA 2018
HBARC_MEV_FM = 197.3269804  # CODATA 2018
QA0_PER_MEV = 2.0 * BOHR_RADIUS_FM / HBARC_MEV_FM  # q a0 = QA0_PER_MEV * E * sin(theta/2)

N_MU = 4000
MU = -1.0 + (np.arange(N_MU) + 0.5) * (2.0 / N_MU)
B_GRID = np.exp(np.linspace(math.log(0.005), math.log(1.0), 44))


def klein_nishina(energy):
    """d sigma / d cos(theta) in barn per electron on the MU grid."""
    k = energy / ELECTRON_MASS_MEV
    p = 1.0 / (1.0 + k * (1.0 - MU))
    return math.pi * CLASSICAL_RADIUS_CM**2 * 1e24 * p * p * (p + 1.0 / p - (1.0 - MU * MU))


def integrals(energy):
    """Per electron: integral of KN * (1 + (b q a0)^2)^-4 for each b of B_GRID, then KN total."""
    kn = klein_nishina(energy)
    qa0 = QA0_PER_MEV * energy * np.sqrt((1.0 - MU) / 2.0)
    weight = 2.0 / N_MU
    shells = [(kn / (1.0 + (b * qa0) ** 2) ** 4).sum() * weight for b in B_GRID]
    return np.array(shells + [kn.sum() * weight])


def load(path):
    table = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            table.setdefault(int(row["Z"]), []).append(
                (float(row["energy_MeV"]), float(row["incoherent"])))
    return table


def fit(z, points):
    points = [(e, s) for e, s in points if 0.005 <= e <= 2.0]
    energies = np.array([e for e, _ in points])
    xcom = np.array([s for _, s in points])
    a = np.array([integrals(e) for e in energies])
    kn = a[:, -1]
    scale = np.where(energies >= 0.03, 3.0, 1.0) / xcom
    high = energies >= 0.03
    best = None
    for i, j, k in itertools.combinations_with_replacement(range(len(B_GRID)), 3):
        y = (xcom / z - kn + a[:, k]) * scale
        x = np.stack([(a[:, k] - a[:, i]) * scale, (a[:, k] - a[:, j]) * scale], 1)
        (w1, w2), *_ = np.linalg.lstsq(x, y, rcond=None)
        if w1 < 0 or w2 < 0 or w1 + w2 > 1:
            continue
        model = z * (kn - w1 * a[:, i] - w2 * a[:, j] - (1 - w1 - w2) * a[:, k])
        dev = np.abs(model / xcom - 1.0)
        cost = dev[high].max() + 0.3 * dev.max()
        if best is None or cost < best[0]:
            best = (cost, (B_GRID[i], B_GRID[j], B_GRID[k], w1, w2, 1 - w1 - w2),
                    dev[high].max(), dev.max())
    return best[1:]


def main(path):
    out = csv.writer(sys.stdout, delimiter="\t", lineterminator="\n")
    out.writerow(["Z", "b1", "b2", "b3", "w1", "w2", "w3", "max_dev_above_30keV",
                  "max_dev_above_5keV"])
    for z, points in sorted(load(path).items()):
        params, dev30, dev5 = fit(z, points)
        out.writerow([z] + ["%.6g" % p for p in params] + ["%.4f" % dev30, "%.4f" % dev5])
        sys.stdout.flush()


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "xcom_elements.tsv")
