"""Submits productions to a one-node Slurm cluster started for the test; checks what they merge.

usage: check_slurm.py DETSIM

scripts/setup installs Slurm and munge where they are missing; munged, slurmctld and slurmd then
start in a temporary directory (slurm_cluster.py). scripts/slurm/submit sends a job array of 4
jobs x 50 events and the merge job, which must give one merged file of 200 events with no event
shared between jobs. A second production, whose job 2 fails, must leave its merge job cancelled
and nothing merged; submitted again, it runs job 2 alone and merges. Where the daemons cannot
start, the test says why and exits with 77 (skipped). The daemons are stopped in every case.
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

from outputs import check_distinct, check_merged, expect, production
from slurm_cluster import SlurmCluster, Unavailable

HERE = Path(__file__).resolve().parent
TOP = HERE.parents[1]
SKIPPED = 77
WAIT_SECONDS = 120


def submit(cluster, environment, *options):
    completed = subprocess.run([str(TOP / "scripts" / "slurm" / "submit"), *map(str, options)],
                               env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                               text=True, timeout=60)
    print(f"$ submit {' '.join(map(str, options))}  -> {completed.returncode}\n"
          f"{completed.stdout}{completed.stderr}")
    expect(completed.returncode == 0, "the submission failed")
    return re.search(r"^job IDs: (.+)$", completed.stdout, re.MULTILINE).group(1).split()


def check_production(cluster, work, detsim):
    directory = work / "production"
    array, merge = submit(cluster, cluster.environment, "--jobs", 4, "--events", 50, "--macro",
                          HERE / "beam_model.mac", "--output", directory, "--detsim", detsim)
    states = cluster.wait(merge, WAIT_SECONDS)
    expect(states == ["COMPLETED"], f"merge job {merge} ended {states}; "
           f"{(directory / 'slurm' / 'merge.log').read_text(errors='replace')}")
    expect(cluster.job_state(array) == ["COMPLETED"], f"array {array} ended otherwise")
    check_merged(directory, 4, 50)
    check_distinct(directory, 4)


def check_failed_task(cluster, work, detsim):
    directory = work / "failing"
    options = ["--jobs", 3, "--events", 20, "--output", directory, "--detsim",
               HERE / "failing_detsim"]
    failing = dict(cluster.environment, DETSIM=detsim, FAIL_JOB="2")
    array, merge = submit(cluster, failing, *options)
    states = cluster.wait(merge, WAIT_SECONDS)
    expect(states == ["CANCELLED"], f"the merge job after a failed task ended {states}")
    expect("FAILED" in cluster.job_state(array), "the failed task is not FAILED")
    task_log = (directory / "slurm" / "task-2.log").read_text(errors="replace")
    expect("job 2 failed: exit status 1" in task_log, f"task 2 does not say why: {task_log}")
    expect(not (directory / production.MERGED_FILE).exists(), "merged in spite of a failed task")
    del failing["FAIL_JOB"]
    array, merge = submit(cluster, failing, *options)
    expect(cluster.wait(merge, WAIT_SECONDS) == ["COMPLETED"], "the resubmission did not merge")
    expect(len(list((directory / "slurm").glob("task-*.log"))) == 3, "task logs missing")
    check_merged(directory, 3, 20)


def main(arguments):
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    detsim = str(Path(arguments[0]).resolve())
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("check_slurm: terminated"))
    setup = subprocess.run([str(TOP / "scripts" / "setup")], stdin=subprocess.DEVNULL,
                           capture_output=True, text=True)
    if setup.returncode != 0:
        print(f"SKIPPED: scripts/setup could not install Slurm and munge:\n{setup.stderr}")
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="slurm-") as work:
        work = Path(work)
        try:
            with SlurmCluster(work / "cluster") as cluster:
                check_production(cluster, work, detsim)
                check_failed_task(cluster, work, detsim)
        except Unavailable as reason:
            print(f"SKIPPED: the Slurm daemons cannot start here: {reason}")
            return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
