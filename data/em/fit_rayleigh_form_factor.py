#!/usr/bin/env python3
"""Derive, for every element, the atomic form factor F(q, Z) that the Rayleigh angular
distribution needs from XCOM's coherent cross section, which XCOM computes from the form factors
of Hubbell and Overbo (J. Phys. Chem. Ref. Data 8 (1979) 69):
    sigma_coh(E) = pi r_e^2 integral over cos(theta) of (1 + cos^2(theta)) F^2(q, Z),
q = 2 (E / hbar c) sin(theta / 2). With u = (q a0)^2 and Phi(u) = F^2 / Z^2, Phi = 1 below
u = 1e-3 and ln Phi is linear in ln u between 26 nodes from u = 1e-3 to 1e7 (power law beyond).
The node values are fitted by Gauss-Newton to ln sigma_coh on XCOM's grid from 1 keV to 5 MeV,
with a small penalty on the second differences and Phi kept non-increasing.

Usage: fit_rayleigh_form_factor.py [xcom_elements.tsv] > rayleigh_form_factor.tsv
Output rows: Z, u, phi (= F^2 / Z^2 at the node). The largest deviation of the fitted model
from XCOM per element goes to standard error.
"""
import csv
import math
import sys

import numpy as np

CLASSICAL_RADIUS_CM = 2.8179403262e-13  # CODATA 2018
BOHR_RADIUS_FM = 52917.721090  # CODATA 2018
HBARC_MEV_FM = 197.3269804  # CODATA 2018
QA0_PER_MEV = 2.0 * BOHR_RADIUS_FM / HBARC_MEV_FM  # largest q a0 (backward) per MeV
LN_NODES = np.linspace(math.log(1e-3), math.log(1e7), 26)
N_QUAD = 3000
SMOOTHING = 0.3


def quadrature(energy):
    """u points and weights so that sigma / (Z^2) = sum w * Phi(u), in barn."""
    u_max = (QA0_PER_MEV * energy) ** 2
    s = np.linspace(math.log(1e-8), math.log(u_max), N_QUAD)
    u = np.exp(s)
    du = u * (s[1] - s[0])
    mu = 1 - 2 * u / u_max
    # d cos(theta) = 2 du / u_max
    return u, math.pi * CLASSICAL_RADIUS_CM**2 * 1e24 * (1 + mu * mu) * 2 * du / u_max


def hats(ln_u):
    """Derivatives of the interpolated ln Phi with respect to each node value."""
    h = np.zeros((len(ln_u), len(LN_NODES)))
    inside = (ln_u >= LN_NODES[0])
    i = np.clip(np.searchsorted(LN_NODES, ln_u) - 1, 0, len(LN_NODES) - 2)
    t = (ln_u - LN_NODES[i]) / (LN_NODES[i + 1] - LN_NODES[i])
    rows = np.arange(len(ln_u))
    h[rows, i] = np.where(inside, 1 - t, 0)
    h[rows, i + 1] = np.where(inside, t, 0)
    return h


def load(path):
    table = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            energy = float(row["energy_MeV"])
            if not row["edge"] and energy <= 5.0:
                z = int(row["Z"])
                table.setdefault(z, []).append((energy, float(row["coherent"]) / z**2))
    return table


def fit(points, quad):
    target = np.log(np.array([s for _, s in points]))
    p = np.log(1 / (1 + np.exp(LN_NODES) * 0.05) ** 4)
    p[0] = 0.0
    second = np.diff(np.eye(len(p)), 2, axis=0) * SMOOTHING
    for _ in range(40):
        model = []
        jac = []
        for u, w, h in quad:
            phi = np.exp(h @ p)
            phi[np.log(u) < LN_NODES[0]] = 1.0
            sigma = w @ phi
            model.append(sigma)
            jac.append((w * phi) @ h / sigma)
        r = np.log(model) - target
        a = np.vstack([np.array(jac)[:, 1:], second[:, 1:]])
        b = np.concatenate([-r, -(second @ p)])
        step, *_ = np.linalg.lstsq(a, b, rcond=None)
        p[1:] += step
        p = np.minimum.accumulate(np.minimum(p, 0.0))
    return p, np.abs(np.expm1(r)).max()


def main(path):
    out = csv.writer(sys.stdout, delimiter="\t", lineterminator="\n")
    out.writerow(["Z", "u", "phi"])
    quads = {}
    for z, points in sorted(load(path).items()):
        quad = []
        for energy, _ in points:
            if energy not in quads:
                u, w = quadrature(energy)
                quads[energy] = (u, w, hats(np.log(u)))
            quad.append(quads[energy])
        p, deviation = fit(points, quad)
        for ln_u, value in zip(LN_NODES, p):
            out.writerow([z, "%.6g" % math.exp(ln_u), "%.6g" % math.exp(value)])
        print("Z %3d: largest deviation from XCOM coherent %.4f" % (z, deviation), file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "xcom_elements.tsv")
