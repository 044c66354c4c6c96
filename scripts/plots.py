#!/usr/bin/env python3
"""The plots a physicist looks at first in detsim output files, and their summary numbers.

  scripts/plots.py FILE.root... [--output DIR] [--summary-json FILE]

Reads the tree "tree" and the ntuple "hits" of every file (single runs or files merged by
scripts/produce), pools their events and writes four PNG pictures into DIR (default: the
working directory):

  calorimeter_energy.png  energy in the NaI and the CsI per event, pi -> mu -> e and pi -> e nu,
                          for pi+ stopped in the target whose decay positron reaches the NaI
  positron_time.png       time at which that positron enters the NaI, with the muon and pion
                          lifetimes fitted to it
  pion_stop_z.png         where the pi+ come to rest along the beam axis
  hit_segments.png        hit segments per event in each detector, per decay mode

It prints a summary (per file: events, pi+ stopped in the target, decay positrons reaching the
NaI; per mode: the mean NaI deposit, the share below the Michel end point, the fitted lifetime)
and can write it, with the hit segments per detector, as JSON.

How events and hits are told apart (docs/truth.md describes the branches):
- Decay mode, from the tree: pi -> e nu when the positron starts at the time the pion decays
  (PoStartX[3] == PiDecayX[3]), pi -> mu -> e when it starts at the time the muon decays
  (PoStartX[3] == MuDecayX[3]); other events (the muon leaves the world, ...) have neither.
- Pion at rest: its decay has zero momentum (PiDecayP); in the target when that point lies within
  the target's length along the axis (the target is surrounded by air, where no pion stops).
- Detector of a hit segment: the copy number of its placement in the world (volumeID2: 4 to 7
  are T1, T2, V2, V3; 1 to 3 are B1, B2 and the target, or the silicon stations SS1 to SS3; 0 is
  every other piece), together with the midpoint of the segment, which lies inside its volume.
  The regions are those of the full detector's default layout (DETECTORS below).
- Decay positron reaching the NaI: a hit segment in the NaI crystal of a positron (PID -11) made
  by a decay (CreatorProcess 7); its earliest startT is the positron's time.
"""

import argparse
import json
import math
import sys
from dataclasses import dataclass, fields
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
import uproot  # noqa: E402

# PDG 2024 masses (MeV) and mean lives (ns).
PION_MASS = 139.57039
MUON_MASS = 105.6583755
ELECTRON_MASS = 0.51099895
PION_LIFETIME = 26.033
MUON_LIFETIME = 2196.9811
# Kinetic energies of the positron of pi+ -> e+ nu at rest (69.28 MeV) and of the end point of
# the Michel spectrum of mu+ at rest (52.32 MeV).
PI_E_NU_POSITRON = (PION_MASS - ELECTRON_MASS) ** 2 / (2 * PION_MASS)
MICHEL_END_POINT = (MUON_MASS**2 + ELECTRON_MASS**2) / (2 * MUON_MASS) - ELECTRON_MASS

UNSET = -10000.0  # the tree's value of a record the event did not set
POSITRON = -11
MADE_BY_DECAY = 7  # CreatorProcess: process type fDecay + 1



@dataclass(frozen=True)
class DecayMode:
    """A decay chain of the stopped pi+: its code in Events.mode, its names, and the particle
    whose lifetime the times of its positrons show, with how they are fitted and drawn."""

    code: int
    key: str           # in the JSON summary
    text: str          # in the printed summary
    label: str         # in the pictures
    colour: str
    particle: str
    symbol: str
    pdg_lifetime: float  # ns
    fit_start: float     # ns
    bin_width: float     # ns
    plot_end: float      # ns

    def legend(self, count):
        return f"{self.label} ({count} events)"


# Past the fit's start the positron times fall off with the muon's lifetime alone (pi -> mu -> e;
# the pion's share is e^-7.7) or the pion's (pi -> e nu; the pions stop about 5 ns after they
# start).
PI_MU_E = DecayMode(1, "pi_mu_e", "pi -> mu -> e", r"$\pi^+\to\mu^+\to e^+$", "tab:blue",
                    "muon", r"\tau_\mu", MUON_LIFETIME, 200.0, 200.0, 10000.0)
PI_E_NU = DecayMode(2, "pi_e_nu", "pi -> e nu", r"$\pi^+\to e^+\nu$", "tab:red",
                    "pion", r"\tau_\pi", PION_LIFETIME, 15.0, 4.0, 200.0)
MODES = (PI_MU_E, PI_E_NU)


@dataclass(frozen=True)
class Detector:
    """A detector of the full detector's default layout: the world copy numbers of its
    placements and the region (mm) that holds its sensitive volumes."""

    name: str
    world_copies: tuple
    z_range: tuple = (-math.inf, math.inf)
    r_range: tuple = (0.0, math.inf)


# Where the counters, the silicon stations (their two sensor planes) and the foil lie along the
# beam axis in the world's layout (mm).
Z_EXTENTS = {"B1": (-42.334, -35.730), "B2": (-31.555, -28.485), "SS1": (-23.695, -20.495),
             "SS2": (-11.915, -8.715), "Target": (-4.025, 4.025), "SS3": (10.4825, 13.6825),
             "T1": (18.40, 21.44), "Zr": (23.315, 23.565)}

# In this order: the first detector whose copies and region hold a segment's midpoint is its
# detector. The silicon stations share the copy numbers 1 to 3 with B1, B2 and the target, so
# they come after them.
DETECTORS = (
    Detector("Beam WC", (0,), (-160.0, -50.0)),
    Detector("B1", (1,), Z_EXTENTS["B1"]),
    Detector("B2", (2,), Z_EXTENTS["B2"]),
    Detector("Target", (3,), Z_EXTENTS["Target"]),
    Detector("Silicon", (1, 2, 3)),
    Detector("T1", (4,)),
    Detector("Zr", (0,), Z_EXTENTS["Zr"]),
    Detector("V2", (6,)),
    Detector("V3", (7,)),
    Detector("WC3", (0,), (44.0, 68.0)),
    Detector("T2", (5,)),
    Detector("NaI window", (0,), (78.4804, 78.9804), (0.0, 228.6)),
    Detector("NaI", (0,), (78.9804, 559.9804), (0.0, 241.3)),
    Detector("CsI", (0,), (81.5124, 321.5124), (271.5, 600.0)),
)
OTHER = len(DETECTORS)  # a segment in none of them
DETECTOR_NAMES = [detector.name for detector in DETECTORS] + ["other"]
NAI = DETECTOR_NAMES.index("NaI")
CSI = DETECTOR_NAMES.index("CsI")

TREE_BRANCHES = ("eventID", "PiDecayX", "PiDecayP", "MuDecayX", "PoStartX")
HIT_COLUMNS = ("eventID", "volumeID2", "energyDeposit", "startX", "startY", "startZ", "startT",
               "stopX", "stopY", "stopZ", "PID", "CreatorProcess")


class InputError(Exception):
    """A file that cannot be read as detsim output, named with what is wrong."""


@dataclass
class Events:
    """Per-event quantities of one or more files, one entry per event."""

    mode: np.ndarray             # the code of its DecayMode, 0 for none
    pion_at_rest: np.ndarray     # bool
    pion_stop_z: np.ndarray      # mm; NaN when the pion did not come to rest
    energy: np.ndarray           # MeV per detector, shape (events, detectors)
    segments: np.ndarray         # hit segments per detector, shape (events, detectors)
    positron_nai_time: np.ndarray  # ns; NaN when no decay positron reached the NaI

    def __len__(self):
        return len(self.mode)

    @property
    def stopped_in_target(self):
        low, high = Z_EXTENTS["Target"]
        return self.pion_at_rest & (self.pion_stop_z >= low) & (self.pion_stop_z <= high)

    @property
    def positron_in_nai(self):
        return np.isfinite(self.positron_nai_time)

    def select(self, mask):
        return Events(*(getattr(self, field.name)[mask] for field in fields(self)))

    @staticmethod
    def concatenate(parts):
        return Events(*(np.concatenate([getattr(part, field.name) for part in parts])
                        for field in fields(Events)))


def read_events(path):
    """The per-event quantities of one detsim output file."""
    try:
        with uproot.open(path) as file:
            tree = {name: file["tree"][name].array(library="np") for name in TREE_BRANCHES}
            hits = {name: file["hits"][name].array(library="np") for name in HIT_COLUMNS}
    except (OSError, ValueError, KeyError, uproot.exceptions.KeyInFileError) as error:
        reason = " ".join(str(error).split())
        raise InputError(f"{path}: not a readable detsim output file ({reason})") from None
    entry = hit_entries(path, tree["eventID"], hits["eventID"])
    count = len(tree["eventID"])
    detector = detectors_of(hits)
    pion_at_rest = (tree["PiDecayX"][:, 3] != UNSET) & np.all(tree["PiDecayP"][:, :3] == 0, axis=1)
    return Events(
        mode=decay_modes(tree),
        pion_at_rest=pion_at_rest,
        pion_stop_z=np.where(pion_at_rest, tree["PiDecayX"][:, 2], np.nan),
        energy=per_event_and_detector(entry, detector, count, hits["energyDeposit"]),
        segments=per_event_and_detector(entry, detector, count).astype(int),
        positron_nai_time=positron_nai_times(entry, detector, count, hits))


def hit_entries(path, tree_ids, hit_ids):
    """The tree entry of every hit row.

    Rows and entries are in event order, one run after the other in a merged file; a run starts
    where the event number falls. Within a run, entry = start of the run + event number.
    """
    tree_runs = np.flatnonzero(np.diff(tree_ids, prepend=np.iinfo(np.int64).max) < 0)
    hit_ids = hit_ids.astype(np.int64)
    hit_run = np.cumsum(np.diff(hit_ids, prepend=np.iinfo(np.int64).max) < 0) - 1
    if len(hit_ids) and hit_run[-1] >= len(tree_runs):
        raise InputError(f"{path}: the ntuple \"hits\" holds more runs than the tree \"tree\"")
    entry = tree_runs[hit_run] + hit_ids if len(hit_ids) else hit_ids
    if np.any(entry >= len(tree_ids)) or np.any(tree_ids[entry] != hit_ids):
        raise InputError(f"{path}: the event numbers of \"hits\" and \"tree\" do not match")
    return entry


def decay_modes(tree):
    positron_time = tree["PoStartX"][:, 3]
    started = positron_time != UNSET
    mode = np.zeros(len(positron_time), dtype=int)
    mode[started & (positron_time == tree["MuDecayX"][:, 3])] = PI_MU_E.code
    mode[started & (positron_time == tree["PiDecayX"][:, 3])] = PI_E_NU.code
    return mode


def detectors_of(hits):
    """The index in DETECTORS of every hit segment's detector (OTHER when none holds it)."""
    x, y, z = ((hits[f"start{axis}"] + hits[f"stop{axis}"]) / 2 for axis in "XYZ")
    r = np.hypot(x, y)
    copy = hits["volumeID2"].astype(int)
    detector = np.full(len(z), OTHER)
    for index in reversed(range(len(DETECTORS))):
        d = DETECTORS[index]
        inside = (np.isin(copy, d.world_copies) & (z >= d.z_range[0]) & (z <= d.z_range[1])
                  & (r >= d.r_range[0]) & (r <= d.r_range[1]))
        detector[inside] = index
    return detector


def per_event_and_detector(entry, detector, count, weights=None):
    """Sums of `weights` (or counts) of the hit rows per event and detector."""
    cells = np.bincount(entry * len(DETECTOR_NAMES) + detector, weights=weights,
                        minlength=count * len(DETECTOR_NAMES))
    return cells.reshape(count, len(DETECTOR_NAMES))


def positron_nai_times(entry, detector, count, hits):
    """Per event, the earliest startT of a decay positron's segment in the NaI crystal."""
    chosen = ((detector == NAI) & (hits["PID"] == POSITRON)
              & (hits["CreatorProcess"] == MADE_BY_DECAY))
    times = np.full(count, np.inf)
    np.minimum.at(times, entry[chosen], hits["startT"][chosen].astype(float))
    times[np.isinf(times)] = np.nan
    return times


@dataclass(frozen=True)
class Lifetime:
    """The maximum-likelihood mean life of times after `start`: for an exponential that is
    their mean excess over `start`, with the error tau / sqrt(n)."""

    start: float
    count: int
    tau: float
    error: float

    @staticmethod
    def fit(times, start):
        late = times[times > start] - start
        if len(late) < 2:
            return None
        tau = float(np.mean(late))
        return Lifetime(start, len(late), tau, tau / math.sqrt(len(late)))


def signal_events(events, mode):
    """Events of the mode whose pion stopped in the target and whose positron reached the NaI."""
    return events.select((events.mode == mode.code) & events.stopped_in_target
                         & events.positron_in_nai)


def calorimeter_energy(events):
    return events.energy[:, NAI] + events.energy[:, CSI]


def plot_calorimeter_energy(events, path):
    figure, axes = plt.subplots(figsize=(8, 5.5))
    edges = np.arange(0.0, 90.5, 1.0)
    for mode in MODES:
        chosen = signal_events(events, mode)
        if len(chosen) == 0:
            continue
        counts, _ = np.histogram(calorimeter_energy(chosen), edges)
        axes.stairs(counts / len(chosen), edges, color=mode.colour,
                    label=mode.legend(len(chosen)))
    axes.axvline(PI_E_NU_POSITRON, color="grey", linestyle="--",
                 label=rf"$e^+$ of $\pi^+\to e^+\nu$: {PI_E_NU_POSITRON:.1f} MeV")
    axes.axvline(MICHEL_END_POINT, color="grey", linestyle=":",
                 label=f"Michel end point: {MICHEL_END_POINT:.1f} MeV")
    axes.set_yscale("log")
    axes.set_xlabel("energy deposited in NaI + CsI [MeV]")
    axes.set_ylabel("fraction of events per MeV")
    axes.set_title(r"$\pi^+$ stopped in the target, decay $e^+$ in the NaI")
    axes.legend(loc="upper left")
    save(figure, path)


def plot_positron_time(events, lifetimes, path):
    figure, panels = plt.subplots(1, 2, figsize=(12, 5))
    for axes, mode in zip(panels, MODES):
        edges = np.arange(0.0, mode.plot_end + mode.bin_width / 2, mode.bin_width)
        chosen = signal_events(events, mode)
        times = chosen.positron_nai_time
        axes.set_title(f"{mode.label}: $e^+$ entering the NaI")
        axes.set_xlabel(r"time after the $\pi^+$ started at z = -600 mm [ns]")
        axes.set_ylabel(f"events per {mode.bin_width:g} ns")
        if len(times) == 0:
            axes.text(0.5, 0.5, "no events", transform=axes.transAxes, ha="center")
            continue
        counts, _ = np.histogram(times, edges)
        axes.stairs(counts, edges, color=mode.colour, label=mode.legend(len(times)))
        fit = lifetimes[mode.key]
        if fit is not None:
            t = np.linspace(fit.start, mode.plot_end, 200)
            axes.plot(t, fit.count * mode.bin_width / fit.tau * np.exp(-(t - fit.start) / fit.tau),
                      color="black", label=f"fit $t > {fit.start:g}$ ns: ${mode.symbol}$ = "
                      f"{fit.tau:.4g} $\\pm$ {fit.error:.2g} ns\n(PDG {mode.pdg_lifetime:g} ns)")
        axes.set_yscale("log")
        axes.set_ylim(bottom=0.5)
        axes.legend(loc="upper right")
    save(figure, path)


def plot_pion_stops(events, path):
    figure, axes = plt.subplots(figsize=(9, 5))
    z = events.pion_stop_z[events.pion_at_rest]
    in_target = np.count_nonzero(events.stopped_in_target)
    edges = np.arange(-45.0, 26.0, 0.25)
    counts, _ = np.histogram(z, edges)
    axes.stairs(counts, edges, color="tab:blue",
                label=f"$\\pi^+$ at rest: {len(z)} of {len(events)} events "
                f"({in_target} in the target)")
    for index, (name, (low, high)) in enumerate(Z_EXTENTS.items()):
        axes.axvspan(low, high, color="grey", alpha=0.15, linewidth=0)
        axes.text((low + high) / 2, 1.02 + 0.05 * (index % 2), name, ha="center",
                  transform=axes.get_xaxis_transform(), fontsize=8)
    axes.set_yscale("log")
    axes.set_xlim(edges[0], edges[-1])
    axes.set_xlabel("z of the pion's decay at rest [mm]")
    axes.set_ylabel("pions per 0.25 mm")
    axes.set_title(r"Where the $\pi^+$ stop along the beam axis", pad=28)
    axes.legend(loc="upper left")
    save(figure, path)


def plot_hit_segments(events, path):
    shown = [i for i, name in enumerate(DETECTOR_NAMES)
             if name != "other" or events.segments[:, OTHER].any()]
    figure, axes = plt.subplots(figsize=(11, 5))
    width = 0.4
    for offset, mode in zip((-width / 2, width / 2), MODES):
        chosen = events.select(events.mode == mode.code)
        if len(chosen) == 0:
            continue
        means = chosen.segments[:, shown].mean(axis=0)
        axes.bar(np.arange(len(shown)) + offset, means, width, color=mode.colour,
                 label=mode.legend(len(chosen)))
    axes.set_xticks(np.arange(len(shown)), [DETECTOR_NAMES[i] for i in shown], rotation=30)
    axes.set_yscale("log")
    axes.set_ylabel("hit segments per event")
    axes.set_title("Hit segments per detector")
    axes.legend(loc="upper right")
    save(figure, path)


def save(figure, path):
    """Writes the picture aside and moves it into place, so no half-written PNG is left."""
    part = path.with_name(path.name + ".part")
    figure.tight_layout()
    figure.savefig(part, format="png", dpi=100)
    plt.close(figure)
    part.replace(path)


def file_summary(path, events):
    return {"file": str(path), "events": len(events),
            "pions_stopped_in_target": int(np.count_nonzero(events.stopped_in_target)),
            "decay_positrons_in_nai": int(np.count_nonzero(events.positron_in_nai))}


def mode_summary(events, mode, fit):
    chosen = signal_events(events, mode)
    summary = {"events": int(np.count_nonzero(events.mode == mode.code)),
               "signal_events": len(chosen)}
    if len(chosen):
        energy = calorimeter_energy(chosen)
        summary.update(mean_nai_MeV=float(np.mean(chosen.energy[:, NAI])),
                       mean_nai_csi_MeV=float(np.mean(energy)),
                       below_michel_end_point=float(np.mean(energy < MICHEL_END_POINT)))
    if fit is not None:
        summary.update(lifetime_ns=fit.tau, lifetime_error_ns=fit.error, fit_start_ns=fit.start,
                       fitted_times=fit.count)
    return summary


def print_summary(summary):
    for item in summary["files"]:
        share = 100 * item["pions_stopped_in_target"] / max(item["events"], 1)
        print(f"plots: {item['file']}: {item['events']} events, {item['pions_stopped_in_target']}"
              f" pi+ stopped in the target ({share:.1f}%), {item['decay_positrons_in_nai']} decay"
              " positrons reaching the NaI")
    for mode in MODES:
        item = summary[mode.key]
        print(f"plots: {mode.text}: {item['events']} events, {item['signal_events']} with the"
              " pi+ stopped in the target and the positron in the NaI")
        if "mean_nai_MeV" in item:
            print(f"plots:   mean deposit {item['mean_nai_MeV']:.1f} MeV in the NaI "
                  f"({item['mean_nai_csi_MeV']:.1f} MeV with the CsI), "
                  f"{100 * item['below_michel_end_point']:.1f}% below {MICHEL_END_POINT:.1f} MeV")
        if "lifetime_ns" in item:
            print(f"plots:   {mode.particle} lifetime from the positron times above "
                  f"{item['fit_start_ns']:g} ns: {item['lifetime_ns']:.4g} +- "
                  f"{item['lifetime_error_ns']:.2g} ns (PDG {mode.pdg_lifetime:g} ns)")
    for picture in summary["pictures"]:
        print(f"plots: wrote {picture}")


def parse(arguments):
    parser = argparse.ArgumentParser(
        prog="scripts/plots.py", description="Plots of detsim output files: calorimeter energy "
        "per decay mode, positron times, pion stops, hit segments per detector.")
    parser.add_argument("files", nargs="+", type=Path, metavar="FILE.root",
                        help="detsim output files (their events are pooled)")
    parser.add_argument("--output", type=Path, default=Path("."), metavar="DIR",
                        help="directory of the PNG pictures (default: the working directory)")
    parser.add_argument("--summary-json", type=Path, metavar="FILE",
                        help="also write the summary numbers to FILE as JSON")
    return parser.parse_args(arguments)


def main(arguments):
    options = parse(arguments)
    try:
        per_file = [(path, read_events(path)) for path in options.files]
    except InputError as error:
        print(f"plots: {error}", file=sys.stderr)
        return 1
    events = Events.concatenate([part for _, part in per_file])
    lifetimes = {mode.key: Lifetime.fit(signal_events(events, mode).positron_nai_time,
                                        mode.fit_start) for mode in MODES}
    options.output.mkdir(parents=True, exist_ok=True)
    pictures = {name: options.output / f"{name}.png" for name in
                ("calorimeter_energy", "positron_time", "pion_stop_z", "hit_segments")}
    plot_calorimeter_energy(events, pictures["calorimeter_energy"])
    plot_positron_time(events, lifetimes, pictures["positron_time"])
    plot_pion_stops(events, pictures["pion_stop_z"])
    plot_hit_segments(events, pictures["hit_segments"])
    summary = {"files": [file_summary(path, part) for path, part in per_file],
               "pictures": [str(path) for path in pictures.values()],
               "hit_segments": dict(zip(DETECTOR_NAMES, events.segments.sum(axis=0).tolist())),
               **{mode.key: mode_summary(events, mode, lifetimes[mode.key]) for mode in MODES}}
    print_summary(summary)
    if options.summary_json:
        options.summary_json.write_text(json.dumps(summary, indent=2) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
