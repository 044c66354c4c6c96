#!/usr/bin/env python3
"""Writes the example input of the limit programs, data/bgtotal.dat.

1000 channels: 40 bins of positron energy (52 to 72 MeV) times 25 bins of decay time. Each record
holds 12 numbers: channel number, energy (MeV), raw expected background, expected signal at scale
1, time (ns), then the seven background components whose sum is field 3 (muon decay, pion decay in
flight, pile-up, radiative pion decay, cosmic rays, beam-related neutrons, other). The background
falls over more than ten decades from the Michel edge, so that the lowest-energy channels have
normalised means (0.0657 x raw) above 30; the signal is a peak in energy and time. Five dead
channels carry neither signal nor background. For the built-in candidates (channels 87 and 963,
and the added channel of clscan9598) CL(s) falls below 0.05 between w = 0.3 and 0.6 and CL(b)
stays between 0.6 and 0.99. Standard library only, fixed seed: the file is reproducible.

Usage: python3 data/make_bgtotal.py [OUTPUT]   (default: bgtotal.dat beside this script)
"""
import math
import pathlib
import random
import sys

ENERGY_BINS = 40
TIME_BINS = 25
ENERGY_LO, ENERGY_STEP = 52.0, 0.5  # MeV
TIME_LO, TIME_STEP = 5.0, 4.0  # ns
SEED = 20241216
DEAD_CHANNELS = {140, 377, 512, 781, 905}

# Background components: raw expected count per channel at the low-energy end (summed over the
# time profile below), and the decades it falls over the energy range. Muon decay ends at the
# Michel edge (52.8 MeV) and falls steeply with the energy resolution; cosmic rays, beam-related
# neutrons and the rest form a floor of about 0.02 per channel.
COMPONENTS = [
    (7.0e2, 30.0),  # muon decay
    (5.0e1, 12.0),  # pion decay in flight
    (2.0e1, 8.0),  # pile-up
    (5.0e0, 6.0),  # radiative pion decay
    (3.0e-1, 2.0),  # cosmic rays
    (1.0e-1, 1.5),  # beam-related neutrons
    (1.5e-1, 0.0),  # other
]
SIGNAL_TOTAL = 10.0  # events at scale 1
SIGNAL_ENERGY_BIN, SIGNAL_ENERGY_WIDTH = 33.0, 2.0
SIGNAL_TIME_BIN, SIGNAL_TIME_WIDTH = 11.5, 1.0
SIGNAL_WINDOW = 4.0  # widths; no signal beyond


def time_profile(t):
    """Share of a component in time bin t: a muon-lifetime fall on a flat floor."""
    weights = [math.exp(-k * TIME_STEP / 2197.0) + 0.2 for k in range(TIME_BINS)]
    return weights[t] / sum(weights)


def signal_shape():
    weights = {}
    for e in range(ENERGY_BINS):
        for t in range(TIME_BINS):
            de = (e - SIGNAL_ENERGY_BIN) / SIGNAL_ENERGY_WIDTH
            dt = (t - SIGNAL_TIME_BIN) / SIGNAL_TIME_WIDTH
            if de * de + dt * dt <= SIGNAL_WINDOW**2:
                weights[e, t] = math.exp(-0.5 * (de * de + dt * dt))
    total = sum(weights.values())
    return {key: SIGNAL_TOTAL * w / total for key, w in weights.items()}


def records(rng):
    signal = signal_shape()
    for e in range(ENERGY_BINS):
        x = e / (ENERGY_BINS - 1)
        for t in range(TIME_BINS):
            channel = e * TIME_BINS + t + 1
            components = [0.0] * len(COMPONENTS)
            if channel not in DEAD_CHANNELS:
                for c, (at_low_end, decades) in enumerate(COMPONENTS):
                    mean = TIME_BINS * at_low_end * 10.0 ** (-decades * x)
                    # Finite simulation statistics: a 15% spread around the smooth model.
                    components[c] = mean * time_profile(t) * rng.lognormvariate(0.0, 0.15)
            yield (channel, ENERGY_LO + ENERGY_STEP * e, sum(components),
                   0.0 if channel in DEAD_CHANNELS else signal.get((e, t), 0.0),
                   TIME_LO + TIME_STEP * t, components)


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).with_name("bgtotal.dat")
    rng = random.Random(SEED)
    lines = [f"{ENERGY_BINS * TIME_BINS}"]
    for channel, energy, background, signal, time, components in records(rng):
        fields = " ".join(f"{v:.6E}" for v in components)
        lines.append(f"{channel:5d} {energy:7.2f} {background:.8E} {signal:.8E} {time:6.1f} {fields}")
    out.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
