"""Runs emtest for the experiment's calorimeter as a user would: 69.3 MeV positrons (the line of
pi+ -> e+ nu) enter a NaI cylinder of radius 241.3 mm and length 481 mm (18.6 X0) on its axis.
The mean deposit must be at least 0.97 of the energy; the low-energy tail, which the experiment
measures, must hold 0.05% to 2.4% of the events below 0.8 of it, and land within a factor 1.5 of
Geant4 11.4 with equivalent data-free standard models: 0.99% +- 0.05% of the events below
60 MeV, 4.1% +- 0.1% below 65 MeV. 5000 showers give these fractions to about 14% and 7%.
Usage: check_emtest_showers.py EMTEST WORKDIR"""
import json
import os
import subprocess
import sys

import uproot

from checklist import Checklist

EMTEST, WORK = sys.argv[1], sys.argv[2]
ENERGY = 69.3  # MeV
EVENTS = 5000
checklist = Checklist()
check = checklist.check


root_file = os.path.join(WORK, "emtest_nai_showers.root")
result = subprocess.run([EMTEST, "slab", "--material", "G4_SODIUM_IODIDE", "--thickness", "481 mm",
                         "--radius", "241.3 mm", "--particle", "e+", "--energy", f"{ENERGY} MeV",
                         "--events", str(EVENTS), "--seed", "693", "--root", root_file],
                        capture_output=True, text=True, check=False)
check(result.returncode == 0, f"slab run failed: {result.stderr[-500:]}")
if result.returncode == 0:
    figures = json.loads(result.stdout.strip().splitlines()[-1])
    with uproot.open(root_file) as file:
        deposits = file["events"]["edep_MeV"].array(library="np")
    check(len(deposits) == EVENTS, f"{len(deposits)} events in the ROOT file")

    def below(threshold):
        return float((deposits < threshold).mean())

    print(f"mean deposit {figures['edep_mean_MeV']:.3f} MeV; below {0.8 * ENERGY:.2f} MeV "
          f"{below(0.8 * ENERGY):.4%}, below 60 MeV {below(60.):.4%}, below 65 MeV "
          f"{below(65.):.4%}; {figures['events_per_s']:.0f} showers/s")
    check(figures["edep_mean_MeV"] >= 0.97 * ENERGY, f"mean deposit {figures['edep_mean_MeV']}")
    check(0.0005 <= below(0.8 * ENERGY) <= 0.024, f"fraction below 0.8 E {below(0.8 * ENERGY)}")
    for threshold, geant4 in ((60., 0.0099), (65., 0.041)):
        check(geant4 / 1.5 <= below(threshold) <= geant4 * 1.5,
              f"fraction below {threshold} MeV {below(threshold)}, Geant4 {geant4}")

checklist.finish()
