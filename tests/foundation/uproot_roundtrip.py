"""Reads the sample file with uproot, an independent reader, and checks that it sees exactly
the values ROOT reads back, and that ROOT starts without printing anything on stderr.

usage: uproot_roundtrip.py ROOT_SAMPLE_TOOL FILE
"""
import json
import subprocess
import sys

import numpy as np
import uproot


def run(tool, *args):
    result = subprocess.run([tool, *args], capture_output=True, text=True)
    if result.returncode != 0 or result.stderr:
        sys.exit(f"{' '.join([tool, *args])} failed (status {result.returncode}):\n{result.stderr}")
    return result.stdout


def main():
    tool, path = sys.argv[1:3]
    run(tool, "write", path)
    by_root = json.loads(run(tool, "dump", path))

    with uproot.open(path) as f:
        nt = f["nt"].arrays(["i", "x", "y"], library="np")
        tree = f["tree"].arrays(["x", "n"], library="np")
        by_uproot = {
            "nt": np.column_stack([nt["i"], nt["x"], nt["y"]]),
            "tree_x": tree["x"],
            "tree_n": tree["n"],
            "h1": f["h1"].values(flow=True),
            # uproot indexes [x][y]; ROOT's global bin runs x fastest.
            "h2": f["h2"].values(flow=True).T.ravel(),
            "h1_entries": f["h1"].member("fEntries"),
            "h2_entries": f["h2"].member("fEntries"),
        }

    failures = []
    for key, root_values in by_root.items():
        root_values = np.asarray(root_values, dtype=np.float64)
        uproot_values = np.asarray(by_uproot[key], dtype=np.float64)
        if root_values.shape != uproot_values.shape:
            failures.append(f"{key}: shape {uproot_values.shape} by uproot, {root_values.shape} by ROOT")
        elif not np.array_equal(root_values, uproot_values):
            bad = np.argwhere(root_values != uproot_values)[0]
            failures.append(f"{key}: first difference at {tuple(bad)}: "
                            f"{uproot_values[tuple(bad)]!r} by uproot, {root_values[tuple(bad)]!r} by ROOT")
    if failures:
        sys.exit("uproot and ROOT disagree:\n" + "\n".join(failures))
    print(f"uproot and ROOT agree on all {sum(np.size(v) for v in by_root.values())} values")


if __name__ == "__main__":
    main()
