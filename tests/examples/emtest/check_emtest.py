"""Runs emtest as a user would: refusals, the tables listing, slab runs (JSON keys and physics
figures) and the ROOT output. Usage: check_emtest.py EMTEST WORKDIR"""

import json
import os
import subprocess
import sys

import uproot

from checklist import Checklist

EMTEST, WORK = sys.argv[1], sys.argv[2]
KEYS = ["events", "transmitted", "reflected", "stopped", "edep_mean_MeV", "edep_rms_MeV",
        "edep_q01_MeV", "edep_q05_MeV", "edep_q10_MeV", "edep_q50_MeV", "edep_q90_MeV",
        "edep_mpv_MeV", "stop_depth_mean_mm", "stop_depth_rms_mm", "track_length_mean_mm",
        "theta_x_rms_rad", "theta_x_core_rad", "cpu_s", "events_per_s"]
checklist = Checklist()
check = checklist.check


def run(*args):
    return subprocess.run([EMTEST, *args], capture_output=True, text=True, check=False)


def slab(*args):
    result = run("slab", *args)
    check(result.returncode == 0, f"slab {args} failed: {result.stderr[-500:]}")
    lines = [line for line in result.stdout.splitlines() if line.strip()]
    check(len(lines) == 1, f"slab {args} printed {len(lines)} lines, not one JSON object")
    figures = json.loads(lines[-1])
    check(list(figures) == KEYS, f"JSON keys {list(figures)}")
    return figures


# Refusals: exit status 1 and a message naming what is wrong.
REFUSED = [
    ([], "no mode"),
    (["cook"], "'cook'"),
    (["slab", "--material", "G4_XX", "--thickness", "1 mm", "--particle", "e-", "--energy",
      "1 MeV", "--events", "1"], "'G4_XX'"),
    (["slab", "--material", "G4_Si", "--thickness", "-1 mm", "--particle", "e-", "--energy",
      "1 MeV", "--events", "1"], "must be positive"),
    (["slab", "--material", "G4_Si", "--thickness", "1 MeV", "--particle", "e-", "--energy",
      "1 MeV", "--events", "1"], "not a unit of Length"),
    (["slab", "--material", "G4_Si", "--thickness", "1", "--particle", "e-", "--energy",
      "1 MeV", "--events", "1"], "needs a unit"),
    (["slab", "--material", "G4_Si", "--thickness", "1 mm", "--particle", "unicorn",
      "--energy", "1 MeV", "--events", "1"], "'unicorn'"),
    (["slab", "--material", "G4_Si", "--thickness", "1 mm", "--particle", "e-", "--energy",
      "1 MeV", "--momentum", "1 MeV", "--events", "1"], "exactly one"),
    (["slab", "--material", "G4_Si", "--thickness", "1 mm", "--particle", "e-", "--energy",
      "1 MeV", "--events", "2.5"], "whole number"),
    (["tables", "--material", "G4_Si", "--particle", "e-", "--thickness", "1 mm"], "unknown"),
]
for args, message in REFUSED:
    result = run(*args)
    check(result.returncode == 1 and message in result.stderr,
          f"{args}: status {result.returncode}, message {result.stderr[:200]!r}")

# Tables: a header and one row per energy with restricted, total dE/dx, range and eIoni.
result = run("tables", "--material", "G4_Si", "--particle", "e-", "--cut", "1 mm",
             "--energies", "1 MeV,10 MeV")
rows = [line.split() for line in result.stdout.splitlines() if not line.startswith("#")]
check(result.returncode == 0 and len(rows) == 2, f"tables output {result.stdout!r}")
check("sigma_eIoni(1/cm)" in result.stdout, "tables list the eIoni cross section")
# Total dE/dx: collision (ESTAR 1.66 MeV cm2/g, +-3%) plus a radiative loss of about a fifth.
check(1.66 * 0.97 + 0.2 < float(rows[1][2]) < 1.66 * 1.03 + 0.45, f"e- 10 MeV in Si {rows[1]}")
check("sigma_eBrem(1/cm)" in result.stdout, "tables list the eBrem cross section")

# The decay muon stops within its range and deposits all its energy (no decay); multiple
# scattering makes its mean depth 1-1.5% shorter than the CSDA range (0.1428 g/cm2 = 1.384 mm,
# ESTAR-type reference; the kernel's own range is compared, within 2% of it). 20000 muons give
# the mean depth to 0.025%.
muon = slab("--material", "G4_PLASTIC_SC_VINYLTOLUENE", "--thickness", "5 mm", "--particle",
            "mu+", "--energy", "4.12 MeV", "--events", "20000", "--no-decay", "--seed", "3")
result = run("tables", "--material", "G4_PLASTIC_SC_VINYLTOLUENE", "--particle", "mu+",
             "--energies", "4.12 MeV")
row = [line.split() for line in result.stdout.splitlines() if not line.startswith("#")][0]
csda_mm = float(row[3]) / 1.032 * 10.
check(abs(csda_mm - 1.384) < 0.02 * 1.384, f"muon CSDA range {csda_mm} mm")
# A few in 10^5 scatter back out of the entrance face (single Coulomb scattering).
check(muon["stopped"] > 0.999, f"muon fates {muon}")
check(abs(muon["edep_mean_MeV"] - 4.12) < 4.12e-3, f"muon deposit {muon['edep_mean_MeV']}")
shortening = 1. - muon["stop_depth_mean_mm"] / csda_mm
check(0.01 <= shortening <= 0.015, f"muon depth {muon['stop_depth_mean_mm']} mm, {shortening:.4f} "
      f"shorter than the CSDA range {csda_mm} mm")

# Multiple scattering of the 69.8 MeV/c positron in the experiment's layers: Gaussian core of
# theta_x against Highland-Lynch-Dahl (PDG), +-11%; 4000 positrons give it to 1.1%.
for material, thickness, reference in (("G4_Al", "0.5 mm", 11.7e-3),
                                       ("G4_PLASTIC_SC_VINYLTOLUENE", "3 mm", 13.3e-3)):
    layer = slab("--material", material, "--thickness", thickness, "--particle", "e+",
                 "--momentum", "69.8 MeV", "--events", "4000", "--seed", "8")
    check(layer["transmitted"] > 0.99, f"positron fates in {material} {layer}")
    check(abs(layer["theta_x_core_rad"] - reference) < 0.11 * reference,
          f"core of theta_x in {thickness} {material}: {layer['theta_x_core_rad']}")
    check(layer["theta_x_rms_rad"] > layer["theta_x_core_rad"],
          f"the single-scattering tail widens the plain rms in {material}")

# 10 MeV electrons cross 0.3 mm of silicon, into a ROOT file.
root_file = os.path.join(WORK, "emtest_si.root")
electron = slab("--material", "G4_Si", "--thickness", "0.3 mm", "--radius", "1 cm",
                "--particle", "e-", "--energy", "10 MeV", "--events", "2000", "--seed", "4",
                "--root", root_file)
check(electron["transmitted"] > 0.99, f"electron fates {electron}")
check(0.06 < electron["edep_mpv_MeV"] < 0.1, f"electron deposit {electron}")
with uproot.open(root_file) as file:
    check(file["events"].num_entries == 2000, "the ROOT tree has one entry per event")
    check(abs(file["events"]["edep_MeV"].array(library="np").mean() -
              electron["edep_mean_MeV"]) < 1e-6, "ROOT and JSON agree on the mean deposit")
    for name in ("edep", "stop_depth", "theta_x"):
        check(name in file, f"histogram {name}")

# An unwritable ROOT file is an error, not a silent success.
result = run("slab", "--material", "G4_Si", "--thickness", "0.3 mm", "--particle", "e-",
             "--energy", "1 MeV", "--events", "1", "--root", "/nonexistent/dir/x.root")
check(result.returncode == 1, "an unwritable ROOT file gives exit status 1")

checklist.finish()
