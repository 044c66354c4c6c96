"""Runs scripts/plots.py on two small productions, as README command 1 does, and checks it.

usage: check_plots.py DETSIM

Two jobs of 100 events of the pi+ beam (macros/produce.mac) and two of 50 with every pi+
decaying to e+ nu (macros/pienu.mac), each merged by scripts/produce, go through the plot script:
- the four pictures are valid PNG images of the size they are drawn at, and not blank;
- the summary counts every event, finds the pi+ stopped in the target that the run itself counted
  (the entries of its histogram "pionStopZ"), puts every hit segment into a detector and gives
  the positron of pi -> e nu a mean NaI deposit between 40 and 69.3 MeV, that of pi -> mu -> e
  one below the Michel end point;
- the hit rows of both merged runs are matched to their own events: every decay positron enters
  the NaI within 10 ns of its start;
- a file that is not detsim output is refused, naming it, with exit status 1.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy
import uproot
from matplotlib import image

from outputs import expect, fail

HERE = Path(__file__).resolve().parent
TOP = HERE.parents[1]
SCRIPTS = TOP / "scripts"
sys.path.insert(0, str(SCRIPTS))
import plots  # noqa: E402

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Sizes at 100 dpi of the figures the script draws.
PICTURE_SIZES = {"calorimeter_energy": (800, 550), "positron_time": (1200, 500),
                 "pion_stop_z": (900, 500), "hit_segments": (1100, 500)}


def run(command, work):
    completed = subprocess.run([str(part) for part in command], cwd=work, capture_output=True,
                               text=True, stdin=subprocess.DEVNULL, timeout=300)
    print(f"$ {' '.join(map(str, command))}  -> {completed.returncode}\n"
          f"{completed.stdout}{completed.stderr}")
    return completed


def produce(detsim, work, name, events, macro, seed):
    done = run([SCRIPTS / "produce", "--jobs", 2, "--events", events, "--macro",
                TOP / "macros" / macro, "--seed", seed, "--output", name, "--detsim", detsim],
               work)
    expect(done.returncode == 0, f"the production {name} failed")
    return work / name / "merged.root"


def check_picture(path, size):
    data = path.read_bytes()
    expect(data.startswith(PNG_SIGNATURE), f"{path} is not a PNG file")
    width, height = (int.from_bytes(data[16 + 4 * i:20 + 4 * i], "big") for i in range(2))
    expect((width, height) == size, f"{path} is {width} x {height}, not {size[0]} x {size[1]}")
    pixels = image.imread(path)
    colours = numpy.unique(pixels.reshape(-1, pixels.shape[-1]), axis=0)
    expect(len(colours) > 20, f"{path} is nearly blank: {len(colours)} colours")


def check_summary(summary, files):
    for item, (path, events) in zip(summary["files"], files.items()):
        expect(item["events"] == events, f"{path}: {item['events']} events, not {events}")
        with uproot.open(path) as file:
            recorded = int(file["pionStopZ"].member("fEntries"))
        expect(item["pions_stopped_in_target"] == recorded,
               f"{path}: {item['pions_stopped_in_target']} pi+ stopped in the target, the run "
               f"counted {recorded}")
    segments = summary["hit_segments"]
    expect(segments["other"] == 0, f"hit segments in no detector: {segments['other']}")
    for name in ("Beam WC", "B1", "Target", "Silicon", "NaI"):
        expect(segments[name] > 0, f"no hit segment in {name}: {segments}")
    pienu = summary["pi_e_nu"]
    expect(pienu["events"] >= 90, f"only {pienu['events']} of 100 forced pi+ decay to e+ nu")
    # Well above pi -> mu -> e, whatever share of the showers leaks out of the crystal.
    expect(pienu["signal_events"] >= 10 and 40 < pienu["mean_nai_MeV"] < plots.PI_E_NU_POSITRON,
           f"pi -> e nu in the NaI: {pienu}")
    pimue = summary["pi_mu_e"]
    expect(pimue["events"] >= 180, f"only {pimue['events']} of 200 pi+ decay to mu+")
    expect(pimue["signal_events"] >= 10 and pimue["mean_nai_MeV"] < plots.MICHEL_END_POINT,
           f"pi -> mu -> e in the NaI: {pimue}")


def check_positron_times(paths):
    for path in paths:
        events = plots.read_events(path)
        with uproot.open(path) as file:
            start = file["tree"]["PoStartX"].array(library="np")[:, 3]
        reached = events.positron_in_nai
        delay = events.positron_nai_time[reached] - start[reached]
        expect(reached.any() and numpy.all((delay >= 0) & (delay < 10)),
               f"{path}: decay positrons enter the NaI from {delay.min()} to {delay.max()} ns "
               "after their start")


def check_refusal(work):
    bogus = work / "not-root.root"
    bogus.write_text("no ROOT file\n")
    refused = run([sys.executable, SCRIPTS / "plots.py", bogus, "--output", work / "refused"], work)
    expect(refused.returncode == 1 and str(bogus) in refused.stderr,
           "a file that is not detsim output was not refused by name")


def main(detsim):
    with tempfile.TemporaryDirectory() as temporary:
        work = Path(temporary)
        files = {produce(detsim, work, "pibeam", 100, "produce.mac", 1): 200,
                 produce(detsim, work, "pienu", 50, "pienu.mac", 2): 100}
        summary_file = work / "summary.json"
        done = run([sys.executable, SCRIPTS / "plots.py", *files, "--output", work / "plots",
                    "--summary-json", summary_file], work)
        expect(done.returncode == 0, "plots.py failed")
        for name, size in PICTURE_SIZES.items():
            check_picture(work / "plots" / f"{name}.png", size)
        check_summary(json.loads(summary_file.read_text()), files)
        check_positron_times(files)
        check_refusal(work)
    print("plots: pictures, summary and refusal as expected")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        fail("usage: check_plots.py DETSIM")
    main(sys.argv[1])
