"""Runs emtest for photons and positrons as a user would: the tables list the cross sections of
"phot", "compt", "conv" and "Rayl" (and "annihil" for e+), whose sum is NIST XCOM's mass
attenuation of NaI within 2%, and a slab run of 662 keV photons ends with every photon's energy
deposited or carried out. Usage: check_emtest_photons.py EMTEST"""

import json
import subprocess
import sys

from checklist import Checklist

EMTEST = sys.argv[1]
NAI_DENSITY = 3.667  # g/cm3, as the tables print it
checklist = Checklist()
check = checklist.check


def run(*args):
    return subprocess.run([EMTEST, *args], capture_output=True, text=True, check=False)


# XCOM mass attenuation of NaI (cm2/g): 0.511 MeV without coherent scattering, 10 and 50 MeV
# with it.
result = run("tables", "--material", "G4_SODIUM_IODIDE", "--particle", "gamma", "--energies",
             "0.511 MeV,10 MeV,50 MeV")
check(result.returncode == 0, f"tables for gamma failed: {result.stderr[-300:]}")
header = [line for line in result.stdout.splitlines() if line.startswith("# E(MeV)")]
columns = header[0].split()[1:] if header else []
for process in ("phot", "compt", "conv", "Rayl"):
    check(f"sigma_{process}(1/cm)" in columns, f"the gamma tables list {process}: {columns}")
rows = [line.split() for line in result.stdout.splitlines() if not line.startswith("#")]
check(len(rows) == 3, f"three rows for three energies: {result.stdout!r}")
if len(rows) == 3 and len(columns) == len(rows[0]):
    for row, (reference, coherent) in zip(rows, [(0.0888, False), (0.0372, True),
                                                  (0.0550, True)]):
        check(row[columns.index("CSDA_range(g/cm2)")] == "inf", f"a photon has no range: {row}")
        sigma = {name: float(value) for name, value in zip(columns, row)}
        mu = sum(sigma[f"sigma_{p}(1/cm)"] for p in ("phot", "compt", "conv"))
        mu += sigma["sigma_Rayl(1/cm)"] if coherent else 0.
        check(abs(mu / NAI_DENSITY / reference - 1.) < 0.02,
              f"NaI at {row[0]} MeV: {mu / NAI_DENSITY} cm2/g, XCOM {reference}")

result = run("tables", "--material", "G4_PLASTIC_SC_VINYLTOLUENE", "--particle", "e+",
             "--energies", "1 MeV")
check(result.returncode == 0 and "sigma_annihil(1/cm)" in result.stdout,
      f"the e+ tables list annihil: {result.stdout!r}")

# 662 keV photons onto 2 cm of NaI: each photon is absorbed, or leaves forward or backward;
# nothing deposits more than the photon brought.
result = run("slab", "--material", "G4_SODIUM_IODIDE", "--thickness", "2 cm", "--particle",
             "gamma", "--energy", "662 keV", "--events", "2000", "--seed", "5")
check(result.returncode == 0, f"slab for gamma failed: {result.stderr[-300:]}")
if result.returncode == 0:
    figures = json.loads(result.stdout.strip().splitlines()[-1])
    fates = figures["transmitted"] + figures["reflected"] + figures["stopped"]
    check(abs(fates - 1.) < 1e-9 and figures["stopped"] > 0.1, f"photon fates {figures}")
    check(0. < figures["edep_mean_MeV"] < 0.662 and figures["edep_q90_MeV"] <= 0.662 + 1e-9,
          f"photon deposits {figures}")

checklist.finish()
