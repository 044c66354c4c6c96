#!/usr/bin/env python3
"""Extract the photon cross sections that the electromagnetic physics needs from the NIST XCOM
element table (Berger et al., NIST Standard Reference Database 8, version 3.1).

Usage: extract_xcom.py XCOM_TSV > xcom_elements.tsv

Keeps, for Z = 1-100 on XCOM's own grid, the five partial cross sections in barn/atom and the
edge labels; drops the symbol, the total and the atomic weight (the toolkit's NIST element data
holds the weights). The numbers are copied unchanged (4 significant digits).
"""
import csv
import sys

COLUMNS = ["Z", "energy_MeV", "coherent", "incoherent", "photoelectric", "pair_nuclear",
           "pair_electron", "edge"]


def main(path):
    out = csv.writer(sys.stdout, delimiter="\t", lineterminator="\n")
    out.writerow(COLUMNS)
    with open(path, newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            out.writerow([row[c] for c in COLUMNS])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
