"""Runs scripts/produce with detsim and checks what it merges, reports and refuses.

usage: check_produce.py DETSIM merge
         4 jobs x 200 events of the correlated beam give one merged file: 800 events in "tree",
         the hit rows and histogram entries of all jobs, no event twice; a second run is refused
       check_produce.py DETSIM failure
         a job killed by a signal, then one that exits with status 1, is reported by number and
         log and nothing is merged (nor by production.py merge); the same command then reruns
         only that job and merges (the default macro: the pi+ beam ray by ray)
       check_produce.py DETSIM interrupt
         SIGINT stops every job after its current event; nothing is merged, nothing is complete
       check_produce.py DETSIM refusals
         bad options and unusable macros or directories are refused, naming what is wrong
       check_produce.py DETSIM seeds
         the documented seed derivation: pinned values, positive and distinct for 9999 jobs
Each check runs in a fresh temporary directory.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from outputs import check_distinct, check_merged, expect, fail, production

HERE = Path(__file__).resolve().parent
PRODUCE = HERE.parents[1] / "scripts" / "produce"


def produce(work, *options, environment=None):
    completed = subprocess.run([str(PRODUCE), *map(str, options)], cwd=work, env=environment,
                               stdin=subprocess.DEVNULL, capture_output=True, text=True,
                               timeout=300)
    print(f"$ produce {' '.join(map(str, options))}  -> {completed.returncode}\n"
          f"{completed.stdout}{completed.stderr}")
    return completed


def check_merge(detsim, work):
    options = ["--jobs", 4, "--events", 200, "--macro", HERE / "beam_model.mac", "--detsim", detsim]
    run = produce(work, *options)
    expect(run.returncode == 0, f"produce failed with status {run.returncode}")
    directory = work / "production"
    expect(f"800 events of 4 jobs merged into {directory / 'merged.root'}" in run.stdout,
           "no summary naming the merged file")
    expect("produce: 800 of 800 events (100%), 0 of 4 jobs running" in run.stdout,
           "no final progress line over all jobs")
    seeds = {line for job in range(1, 5) for line in
             (production.job_directory(directory, job) / "job.mac").read_text().splitlines()
             if line.startswith("/random/setSeeds ")}
    expect(len(seeds) == 4, f"jobs share seeds: {seeds}")
    check_merged(directory, 4, 200)
    check_distinct(directory, 4)
    again = produce(work, *options)
    expect(again.returncode == 1 and "holds this production already" in again.stderr,
           "a finished production was run again")


def check_failure(detsim, work):
    environment = dict(os.environ, DETSIM=detsim, FAIL_JOB="3")
    options = ["--jobs", 4, "--events", 20, "--detsim", HERE / "failing_detsim"]
    directory = work / "production"
    log = directory / "job-0003" / "detsim.log"
    for how, reported in (("kill", "killed by SIGKILL"), ("exit", "exit status 1")):
        environment["FAIL_HOW"] = how
        run = produce(work, *options, environment=environment)
        expect(run.returncode == 1, f"a failed job ({how}) gave status {run.returncode}")
        expect(f"job 3 failed: {reported}; its log is {log}" in run.stderr,
               f"the failed job ({how}) is not reported with its number and log")
        expect("1 of 4 jobs failed (3): nothing merged" in run.stderr, "no refusal to merge")
        expect(not (directory / "merged.root").exists(), "merged in spite of a failed job")
        expect(production.incomplete_jobs(directory, production.load_plan(directory)) == [3],
               "the jobs that ran are not all complete")
    merge = subprocess.run([sys.executable, str(HERE.parents[1] / "scripts" / "production.py"),
                            "merge", str(directory)], capture_output=True, text=True)
    expect(merge.returncode == 1 and f"job 3: {log}" in merge.stderr,
           f"production.py merge did not refuse the incomplete production: {merge.stderr}")
    del environment["FAIL_JOB"]
    run = produce(work, *options, environment=environment)
    expect(run.returncode == 0, "the rerun of the failed job did not complete the production")
    expect("3 of them complete already; running jobs 3\n" in run.stdout, "more than job 3 reran")
    check_merged(directory, 4, 20)


def check_interrupt(detsim, work):
    process = subprocess.Popen([str(PRODUCE), "--jobs", "2", "--events", "10000000",
                                "--detsim", detsim], cwd=work, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    directory = work / "production"
    try:
        logs = [production.job_log(directory, job) for job in (1, 2)]
        deadline = time.monotonic() + 60
        while not all(log.exists() and "--> Event 0" in log.read_text() for log in logs):
            expect(time.monotonic() < deadline and process.poll() is None,
                   "the jobs did not start events")
            time.sleep(0.2)
        process.send_signal(signal.SIGINT)
        out, err = process.communicate(timeout=60)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
            for log in logs:
                print(log.read_text()[-2000:])
            fail("produce did not end after SIGINT")
    print(out, err)
    expect(process.returncode == 130 and "interrupted: nothing merged" in err,
           f"SIGINT gave status {process.returncode}")
    expect(not (directory / "merged.root").exists(), "merged after SIGINT")
    expect(production.incomplete_jobs(directory, production.load_plan(directory)) == [1, 2],
           "a job stopped by SIGINT counts as complete")


def check_refusals(detsim, work):
    beam_on = work / "beamon.mac"
    beam_on.write_text("/run/initialize\n# comment\n  /run/beamOn 10\n")
    (work / "busy").mkdir()
    (work / "busy" / "notes.txt").write_text("a physicist's notes\n")
    first = produce(work, "--jobs", 2, "--events", 5, "--output", "other", "--detsim", detsim,
                    "--seed", 7)
    expect(first.returncode == 0, "the production used to test a clash did not run")
    base = ["--jobs", 2, "--events", 5, "--detsim", detsim]
    cases = [
        (["--jobs", 0, "--events", 5, "--detsim", detsim], "--jobs 0: the number of jobs"),
        (["--jobs", 10000, "--events", 5, "--detsim", detsim], "--jobs 10000"),
        (["--jobs", 2, "--events", 0, "--detsim", detsim], "--events 0: the events of each job"),
        (["--jobs", 2, "--events", 2**31, "--detsim", detsim], f"--events {2**31}"),
        (base + ["--seed", -1], "--seed -1: the base seed must be"),
        (base + ["--seed", 2**32], f"--seed {2**32}: the base seed must be"),
        (["--jobs", 2, "--events", 5, "--detsim", work / "nowhere"], "no such program"),
        (base + ["--macro", work / "missing.mac"], "missing.mac: cannot be read"),
        (base + ["--macro", beam_on], "line 3 runs events itself (/run/beamOn 10)"),
        (base + ["--output", "busy"], "busy: exists and is not an empty directory"),
        (base + ["--output", "busy/notes.txt"], "exists and is not an empty directory"),
        (base + ["--output", "other"], "holds another production (2 jobs of 5 events, base seed"),
    ]
    for options, message in cases:
        run = produce(work, *options)
        expect(run.returncode == 1 and message in run.stderr,
               f"{options} was not refused with '{message}'")
    usage = produce(work, "--events", 5)
    expect(usage.returncode == 2 and "--jobs" in usage.stderr, "a missing --jobs was accepted")
    expect(not (work / "production").exists(), "a refused production left a directory")


def check_seeds(detsim, work):
    expect(production.job_seeds(1, 1) == (1038137534, 1305595748)
           and production.job_seeds(1, 2) == (2066802134, 272945983),
           "the seeds differ from the documented derivation")
    for base in (0, 1, 12345, 2**32 - 1):
        seeds = [production.job_seeds(base, job) for job in range(1, production.MAX_JOBS + 1)]
        expect(all(0 < seed < 2**31 for pair in seeds for seed in pair),
               f"base {base}: a seed outside 1 to 2^31 - 1")
        expect(len(set(seeds)) == len(seeds), f"base {base}: two jobs share their seeds")
    print("seeds: pinned values match; 4 bases x 9999 jobs distinct and positive")


CHECKS = {"merge": check_merge, "failure": check_failure, "interrupt": check_interrupt,
          "refusals": check_refusals, "seeds": check_seeds}


def main(arguments):
    if len(arguments) != 2 or arguments[1] not in CHECKS:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix="produce-") as work:
        CHECKS[arguments[1]](str(Path(arguments[0]).resolve()), Path(work))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
