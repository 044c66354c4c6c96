#!/usr/bin/env python3
"""Values that once hung detsim, exhausted its memory or slipped through (found by fuzzing the
command tree): each row runs detsim (argv[1]) on a macro, or as a terminal session reading the
row's input, with a 30 s limit, and checks the exit status and a message of the outcome. A
status of 1 is a refusal that stops the macro; 0 means the input runs and ends."""

import os
import re
import subprocess
import sys
import tempfile

SLASHES = "/" * 1_000_000
# Ten characters doubled at each of 40 levels would make a command of 5 TB.
ALIASES = "\n".join(["/control/alias a0 xxxxxxxxxx"] +
                    [f"/control/alias a{i} {{a{i - 1}}}{{a{i - 1}}}" for i in range(1, 40)] +
                    ["/control/echo {a39}"])
NOT_NORMALISABLE = "has no direction that double precision can represent"

# (name, macro or None, terminal input or None, exit status, message)
CASES = [
    ("huge direction", "/run/initialize\n/gun/direction 1e308 1e308 1e308\n/run/beamOn 1", None,
     1, NOT_NORMALISABLE),
    ("tiny direction", "/run/initialize\n/gun/direction 1e-300 0 0\n/run/beamOn 1", None,
     1, NOT_NORMALISABLE),
    ("huge momentum", "/run/initialize\n/gun/momentum 1e308 1e308 1e308 MeV\n/run/beamOn 1", None,
     1, NOT_NORMALISABLE),
    ("position overflowing in mm", "/run/initialize\n/gun/position 1e308 1e308 1e308 km\n"
     "/run/beamOn 1", None, 1, "'1e308 1e308 1e308 km' is not finite in internal units"),
    ("width overflowing in mm", "/tarvo/width 1e308 km", None, 1,
     "'1e308 km' is not finite in internal units"),
    ("negative energy", "/gun/energy -1 MeV", None, 1, r"Energy=-0.001 is out of range"),
    ("macro from a device", "/control/execute /dev/zero", None, 1,
     "/dev/zero>: it is not a readable regular file"),
    ("beam rays from a device", "/beam/raysFile /dev/zero", None, 1,
     "Error opening input file /dev/zero: not a regular file"),
    ("engine status from a device", "/random/resetEngineFrom /dev/zero", None, 0,
     r"/dev/zero\" cannot be read \(not a regular file"),
    ("1 MB line of slashes", SLASHES, None, 1, "line 1: a command longer than 65536 characters"),
    ("aliases doubling 40 times", ALIASES, None, 1,
     "makes a command longer than 65536 characters"),
    ("loop of 1e300 passes", "/control/loop l.mac i 0 1 1e-300", None, 1,
     r"makes more than 2.14748e\+09 passes"),
    ("48 GB of overlap test points", "/geometry/test/resolution 2147483647", None, 1,
     r"resolution=2.14748e\+09 is out of range"),
    ("CsI rings beyond the bound", "/tarvo/CsI/rings 100000", None, 1,
     r"Count=100000 is out of range"),
    ("CsI crystals beyond the bound", "/tarvo/CsI/crystalsPerRing 2147483647", None, 1,
     r"Count=2.14748e\+09 is out of range"),
    ("GDML into a missing directory", "/run/initialize\n/persistency/gdml/write /nonexistent/x.gdml",
     None, 1, "GDML file /nonexistent/x.gdml not written"),
    ("history entry INT_MIN", None, "!-2147483648\nexit\n", 0,
     "history -2147483648 is not found"),
    ("history entry beyond INT_MAX", None, "!99999999999999999999\nexit\n", 0,
     "history 99999999999999999999 is not found"),
]


def run(detsim, workdir, macro, terminal):
    if macro is not None:
        path = os.path.join(workdir, "case.mac")
        with open(path, "w") as f:
            f.write(macro + "\n")
        return subprocess.run([detsim, path], cwd=workdir, capture_output=True, text=True,
                              timeout=30, errors="replace")
    return subprocess.run([detsim], cwd=workdir, input=terminal, capture_output=True, text=True,
                          timeout=30, errors="replace")


def main():
    detsim = sys.argv[1]
    failed = 0
    with tempfile.TemporaryDirectory() as workdir:
        for name, macro, terminal, status, message in CASES:
            try:
                result = run(detsim, workdir, macro, terminal)
                output = result.stdout + result.stderr
                problem = None
                if result.returncode != status:
                    problem = f"exit status {result.returncode}, expected {status}"
                elif not re.search(message, output):
                    problem = f"no '{message}' in the output"
            except subprocess.TimeoutExpired:
                problem, output = "still running after 30 s", ""
            if problem:
                failed += 1
                print(f"FAIL {name}: {problem}\n{output[-2000:]}")
            else:
                print(f"ok   {name}")
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
