#!/usr/bin/env python3
"""Derive the near-threshold corrections of the pair-production cross section from XCOM's
pair_nuclear and pair_electron columns (Hubbell, Gimm and Overbo, J. Phys. Chem. Ref. Data 9
(1980) 1023, which XCOM tabulates).

Usage: fit_pair_corrections.py [xcom_elements.tsv] > pair_corrections.tsv

The toolkit computes, per atom (alpha r_e^2 units, k = E / m c^2):
  nuclear field:  Z^2 [ r(E) (I_nuc(E, Z) + Maximon(E) - I_unscreened(E)) - g(E) C(E, Z) ]
  electron field: Z t(E) I_el(E, Z)
with I the integrals over the positron's energy fraction of Tsai's screened Bethe-Heitler
formula (Rev. Mod. Phys. 46 (1974) 815, eqs. 3.9 and 3.38-3.41, Tsai's L_rad and L'_rad for
Z <= 4), Maximon's exact Born cross section without screening (J. Res. NBS 72B (1968) 79) and
C the Davies-Bethe-Maximon Coulomb correction. r (remaining Born-level corrections), g (how much
of the high-energy Coulomb correction applies) and t (the triplet's suppression near its
threshold) are universal functions of E fitted here at each XCOM grid energy:
  r: median over Z = 1-12 of the ratio XCOM / model, t: median over Z = 1-100,
  g: least squares of the relative deviation over Z = 30-100.
The deviations from XCOM that remain are printed on standard error.
"""
import csv
import math
import sys

import numpy as np

M = 0.51099895  # electron mass, MeV (CODATA 2018)
ALPHA = 1.0 / 137.035999084
TSAI_LIGHT = {1: (5.31, 6.144), 2: (4.79, 5.621), 3: (4.74, 5.805), 4: (4.71, 5.924)}
N = 4000


def coulomb(z):
    a2 = (ALPHA * z) ** 2
    return a2 * (1 / (1 + a2) + 0.20206 - 0.0369 * a2 + 0.0083 * a2**2 - 0.002 * a2**3)


def phi1(g):
    return 20.863 - 2 * np.log(1 + (0.55846 * g) ** 2) - 4 * (
        1 - 0.6 * np.exp(-0.9 * g) - 0.4 * np.exp(-1.5 * g))


def phi2(g):
    return phi1(g) - 2 / 3 / (1 + 6.5 * g + 6 * g * g)


def psi1(e):
    return 28.340 - 2 * np.log(1 + (3.621 * e) ** 2) - 4 * (
        1 - 0.7 * np.exp(-8 * e) - 0.3 * np.exp(-29.2 * e))


def psi2(e):
    return psi1(e) - 2 / 3 / (1 + 40 * e + 400 * e * e)


def screening_lengths(z):
    """Z^(1/3) and Z^(2/3), or Tsai's values for Z <= 4 expressed the same way."""
    if z in TSAI_LIGHT:
        lrad, lprad = TSAI_LIGHT[z]
        return 184.15 * math.exp(-lrad), 1194.0 * math.exp(-lprad)
    return z ** (1 / 3), z ** (2 / 3)


def integrals(energy, z):
    """I_nuc, I_el, I_unscreened and C / f (all per alpha r_e^2 Z^2 or Z)."""
    e0 = M / energy
    x = e0 + (np.arange(N) + 0.5) * ((1 - 2 * e0) / N)
    xm = x * (1 - x)
    a = x * x + (1 - x) ** 2
    b = 2 / 3 * xm
    s1, s2 = screening_lengths(z)
    g = 100 * M / (energy * xm * s1)
    d = 100 * M / (energy * xm * s2)
    nuc = a * (phi1(g) / 4 - math.log(s1)) + b * (phi2(g) / 4 - math.log(s1))
    el = a * (psi1(d) / 4 - math.log(s2)) + b * (psi2(d) / 4 - math.log(s2))
    unscreened = (a + b) * (np.log(2 * xm * energy / M) - 0.5)
    w = 4 * (1 - 2 * e0) / N
    return (np.clip(nuc, 0, None).sum() * w, np.clip(el, 0, None).sum() * w,
            np.clip(unscreened, 0, None).sum() * w, (a + b).sum() * w * coulomb(z))


def maximon(energy):
    k = energy / M
    if k < 4:
        e = (2 * k - 4) / (2 + k + 2 * math.sqrt(2 * k))
        return 2 * math.pi / 3 * ((k - 2) / k) ** 3 * (
            1 + e / 2 + 23 / 40 * e * e + 11 / 60 * e**3 + 29 / 960 * e**4)
    ln = math.log(2 * k)
    zeta3 = 1.2020569031595942
    return (28 / 9 * ln - 218 / 27
            + (2 / k) ** 2 * (6 * ln - 7 / 2 + 2 / 3 * ln**3 - ln * ln - math.pi**2 / 3 * ln
                              + 2 * zeta3 + math.pi**2 / 6)
            - (2 / k) ** 4 * (3 / 16 * ln + 1 / 8)
            - (2 / k) ** 6 * (29 / (9 * 256) * ln - 77 / (27 * 512)))


def load(path):
    ar2 = ALPHA * (2.8179403262e-13) ** 2 * 1e24  # barn
    table = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            z, e = int(row["Z"]), float(row["energy_MeV"])
            if e >= 1.25:
                table.setdefault(z, {})[e] = (float(row["pair_nuclear"]) / (ar2 * z * z),
                                              float(row["pair_electron"]) / (ar2 * z))
    return table


def main(path):
    xcom = load(path)
    energies = sorted(xcom[1])
    model = {z: {e: integrals(e, z) for e in energies} for z in xcom}
    born = {z: {e: model[z][e][0] + maximon(e) - model[z][e][2] for e in energies} for z in xcom}
    r = {e: 1.0 for e in energies}
    g = {e: 0.0 for e in energies}
    for _ in range(4):
        for e in energies:
            r[e] = float(np.median([(xcom[z][e][0] + g[e] * model[z][e][3]) / born[z][e]
                                    for z in range(1, 13)]))
            num = den = 0.0
            for z in range(30, 101):
                x, c = xcom[z][e][0], model[z][e][3]
                num += (r[e] * born[z][e] - x) * c / x**2
                den += (c / x) ** 2
            g[e] = num / den
    t = {e: float(np.median([xcom[z][e][1] / model[z][e][1] for z in xcom])) if e >= 3 else 0.0
         for e in energies}
    out = csv.writer(sys.stdout, delimiter="\t", lineterminator="\n")
    out.writerow(["energy_MeV", "r_born", "g_coulomb", "t_triplet"])
    for e in energies:
        out.writerow(["%g" % e, "%.5f" % r[e], "%.5f" % g[e], "%.5f" % t[e]])
    for z in sorted(xcom):
        devs = []
        for e in energies:
            if e < 3:
                continue
            ar = born[z][e] * r[e] - g[e] * model[z][e][3]
            total = z * z * ar + z * t[e] * model[z][e][1]
            devs.append((e, total / (z * z * xcom[z][e][0] + z * xcom[z][e][1]) - 1))
        d3 = max(abs(d) for _, d in devs)
        d10 = max(abs(d) for e, d in devs if e >= 10)
        print("Z %3d: largest deviation %.4f from 3 MeV, %.4f from 10 MeV" % (z, d3, d10),
              file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "xcom_elements.tsv")
