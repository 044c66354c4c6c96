#!/usr/bin/env python3
"""Derive the factor by which XCOM's incoherent cross section exceeds Klein-Nishina at high
energies: XCOM includes the radiative corrections and double Compton scattering of Mork
(Phys. Rev. A 4 (1971) 917), which grow to 4.5% above 1 GeV and do not depend on Z.

Usage: fit_compton_radiative_correction.py [xcom_elements.tsv] > compton_radiative_correction.tsv

Output: at each XCOM grid energy from 2 MeV (where the correction is below 0.2% and the binding
effects of the scattering function vanish), the median over Z = 1-100 of
XCOM incoherent / (Z sigma_KN). The toolkit applies 1 below 2 MeV.
"""
import csv
import math
import statistics
import sys

ELECTRON_MASS_MEV = 0.51099895  # CODATA 2018
THOMSON_BARN = 0.665245873  # CODATA 2018


def klein_nishina(energy):
    k = energy / ELECTRON_MASS_MEV
    log = math.log1p(2 * k)
    a = 1 + 2 * k
    return 0.75 * THOMSON_BARN * ((1 + k) / k**2 * (2 * (1 + k) / a - log / k) + log / (2 * k)
                                  - (1 + 3 * k) / a**2)


def main(path):
    ratios = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            energy = float(row["energy_MeV"])
            if energy >= 2.0 and not row["edge"]:
                ratios.setdefault(energy, []).append(
                    float(row["incoherent"]) / (int(row["Z"]) * klein_nishina(energy)))
    out = csv.writer(sys.stdout, delimiter="\t", lineterminator="\n")
    out.writerow(["energy_MeV", "factor"])
    out.writerow(["2", "1.00000"])
    for energy in sorted(ratios):
        if energy > 2.0:
            out.writerow(["%g" % energy, "%.5f" % statistics.median(ratios[energy])])


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "xcom_elements.tsv")
