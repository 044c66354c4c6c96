"""A detsim production: many jobs of one macro with their own seeds, merged into one file.

scripts/produce (the jobs side by side on one machine) and scripts/slurm/submit (a Slurm job
array and a merge job) share this module; the Slurm tasks call it as a program:

  production.py job DIR K     run job K of the production in DIR (K = 1, 2, ...)
  production.py merge DIR     merge the outputs of every job of DIR into DIR/merged.root

A production directory holds:
  production.json     the plan: number of jobs, events per job, base seed, the detsim program
  setup.mac           the macro that sets up every job (a copy of the one given)
  job-0001/ ...       job K's working directory: job.mac, detsim.log, detsim1.root, random/,
                      and the marker "complete", written only when the job ran all its events
  merged.root         the merged output, written only when every job is complete

Seeds never come from the clock: job K of a production with base seed S gets two seeds derived
from (S, K) by SplitMix64 (see job_seeds), so jobs differ however they are started, and the
same (S, K) repeats a job exactly.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
from dataclasses import asdict, dataclass
from pathlib import Path

TOP = Path(__file__).resolve().parent.parent
DEFAULT_DETSIM = TOP / "build" / "detsim"
DEFAULT_MACRO = TOP / "macros" / "produce.mac"

PLAN_FILE = "production.json"
SETUP_MACRO = "setup.mac"
MERGED_FILE = "merged.root"
JOB_MACRO = "job.mac"
JOB_LOG = "detsim.log"
COMPLETE_MARKER = "complete"
OUTPUT_PREFIX = "detsim"

MAX_JOBS = 9999
# /run/beamOn takes a 32-bit signed integer.
MAX_EVENTS = 2**31 - 1
MAX_SEED = 2**32 - 1

# Lines detsim writes: its progress (the toolkit's and /event/printModulo's), the output file it
# chose, and the run summary of /run/verbose 1.
PROGRESS_LINE = re.compile(r"^--> Event (\d+)\b")
OUTPUT_LINE = re.compile(r"^Saving to: (.+?)\s*$")
PROCESSED_LINE = re.compile(r"^\s*Number of events processed : (\d+)\s*$")
BEAM_ON_LINE = re.compile(r"^\s*/run/beamOn\b")


class ProductionError(Exception):
    """A fault of the production's input or state, printed as it stands."""


@dataclass(frozen=True)
class Plan:
    jobs: int
    events: int
    seed: int
    detsim: str

    def check(self):
        if not 1 <= self.jobs <= MAX_JOBS:
            raise ProductionError(f"--jobs {self.jobs}: the number of jobs must be 1 to {MAX_JOBS}")
        if not 1 <= self.events <= MAX_EVENTS:
            raise ProductionError(f"--events {self.events}: the events of each job must be 1 to "
                                  f"{MAX_EVENTS}")
        if not 0 <= self.seed <= MAX_SEED:
            raise ProductionError(f"--seed {self.seed}: the base seed must be 0 to {MAX_SEED}")
        if not os.access(self.detsim, os.X_OK) or not Path(self.detsim).is_file():
            raise ProductionError(f"--detsim {self.detsim}: no such program (build it first, "
                                  "for example with scripts/build)")

    def total_events(self):
        return self.jobs * self.events


def add_plan_arguments(parser, jobs_help, output_help):
    """The options that define a production, shared by scripts/produce and scripts/slurm/submit."""
    parser.add_argument("--jobs", type=int, required=True, metavar="N", help=jobs_help)
    parser.add_argument("--events", type=int, required=True, metavar="E",
                        help="events of each job")
    parser.add_argument("--macro", default=str(DEFAULT_MACRO), metavar="M",
                        help="macro that sets up each job, without /run/beamOn; paths in it are "
                        "read from the job's directory, so give them absolute (default: "
                        "%(default)s)")
    parser.add_argument("--output", default="production", metavar="DIR",
                        help=output_help + " (default: %(default)s)")
    parser.add_argument("--seed", type=int, default=1, metavar="S",
                        help="base seed; productions meant to be combined need different base "
                        "seeds (default: %(default)s)")
    parser.add_argument("--detsim", default=str(DEFAULT_DETSIM), metavar="PROGRAM",
                        help="the detsim program (default: %(default)s)")


def plan_of(options):
    return Plan(jobs=options.jobs, events=options.events, seed=options.seed,
                detsim=str(Path(options.detsim).resolve()))


def splitmix64(state):
    """One step of SplitMix64 (Steele, Lea and Flood, OOPSLA 2014): the next state and output."""
    mask = 2**64 - 1
    state = (state + 0x9E3779B97F4A7C15) & mask
    z = state
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & mask
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & mask
    return state, z ^ (z >> 31)


def job_seeds(base_seed, job):
    """The two engine seeds of job `job` of a production with base seed `base_seed`.

    SplitMix64 is started from base_seed * 2**32 + job; its first two outputs x, each taken as
    1 + x mod (2**31 - 1), are the seeds (positive, below 2**31 and never 0, which would end a
    seed list). For example base seed 1 gives job 1 the seeds (1038137534, 1305595748) and job 2
    (2066802134, 272945983).
    """
    state = (base_seed << 32) + job
    seeds = []
    for _ in range(2):
        state, output = splitmix64(state)
        seeds.append(1 + output % (2**31 - 1))
    return tuple(seeds)


def progress_modulo(events):
    """Events between two progress lines of a job: about a hundred lines, at most 1000 apart."""
    return max(1, min(events // 100, 1000))


def job_directory(directory, job):
    return Path(directory) / f"job-{job:04d}"


def job_log(directory, job):
    return job_directory(directory, job) / JOB_LOG


def read_macro(macro):
    """The text of the user's macro, refused when it cannot run as the setup of a job."""
    path = Path(macro)
    try:
        text = path.read_text()
    except (OSError, UnicodeDecodeError) as error:
        raise ProductionError(f"--macro {macro}: cannot be read ({error})") from None
    for number, line in enumerate(text.splitlines(), start=1):
        if BEAM_ON_LINE.match(line):
            raise ProductionError(
                f"--macro {macro}: line {number} runs events itself ({line.strip()}); the macro "
                "should only set up the run, the events of each job come from --events")
    return text


def prepare(directory, plan, macro):
    """Creates the production directory, or finds it holding the same production.

    Returns the jobs that still have to run (all of them in a new directory). A directory that
    holds anything else, another production or a finished one is refused.
    """
    plan.check()
    setup = read_macro(macro)
    directory = Path(directory)
    plan_file = directory / PLAN_FILE
    if plan_file.exists():
        try:
            earlier = Plan(**json.loads(plan_file.read_text()))
            earlier_setup = (directory / SETUP_MACRO).read_text()
        except (OSError, ValueError, TypeError) as error:
            raise ProductionError(f"{directory}: unreadable production ({error})") from None
        if earlier != plan or earlier_setup != setup:
            other_setup = ", another setup macro" if earlier_setup != setup else ""
            raise ProductionError(
                f"{directory} holds another production ({earlier.jobs} jobs of "
                f"{earlier.events} events, base seed {earlier.seed}, detsim {earlier.detsim}"
                f"{other_setup}); choose another --output")
        if (directory / MERGED_FILE).exists():
            raise ProductionError(f"{directory} holds this production already, merged into "
                                  f"{directory / MERGED_FILE}")
        return incomplete_jobs(directory, plan)
    if directory.exists() and (not directory.is_dir() or any(directory.iterdir())):
        raise ProductionError(f"--output {directory}: exists and is not an empty directory; "
                              "choose another")
    directory.mkdir(parents=True, exist_ok=True)
    (directory / SETUP_MACRO).write_text(setup)
    write_atomically(plan_file, json.dumps(asdict(plan), indent=2) + "\n")
    return list(range(1, plan.jobs + 1))


def load_plan(directory):
    try:
        return Plan(**json.loads((Path(directory) / PLAN_FILE).read_text()))
    except (OSError, ValueError, TypeError) as error:
        raise ProductionError(f"{directory}: no readable production ({error})") from None


def write_atomically(path, text):
    part = Path(f"{path}.part")
    part.write_text(text)
    part.replace(path)


def job_macro(plan, job):
    seeds = job_seeds(plan.seed, job)
    return (f"# Job {job} of {plan.jobs}: base seed {plan.seed}, seeds {seeds[0]} {seeds[1]}.\n"
            f"/control/execute ../{SETUP_MACRO}\n"
            "/rndm/autoSeed false\n"
            f"/random/setSeeds {seeds[0]} {seeds[1]}\n"
            f"/beam/skipRays {(job - 1) * plan.events}\n"
            f"/event/printModulo {progress_modulo(plan.events)}\n"
            "/run/verbose 1\n"
            f"/run/beamOn {plan.events}\n")


def start_job(directory, plan, job, **popen):
    """Starts job `job` in a fresh working directory; its output goes to its log."""
    work = job_directory(directory, job)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir()
    (work / JOB_MACRO).write_text(job_macro(plan, job))
    environment = dict(os.environ, MCOUTPUT=OUTPUT_PREFIX)
    with open(work / JOB_LOG, "wb") as log:
        try:
            return subprocess.Popen([plan.detsim, JOB_MACRO], cwd=work, env=environment,
                                    stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=subprocess.STDOUT, **popen)
        except OSError as error:
            raise ProductionError(f"job {job}: {plan.detsim} cannot be started ({error})") from None


def finish_job(directory, plan, job, status):
    """Checks a job that ended with `status`; marks it complete or returns what went wrong."""
    work = job_directory(directory, job)
    failure = job_failure(work, plan.events, status)
    if failure is None:
        output = scan_log(work / JOB_LOG)[1]
        write_atomically(work / COMPLETE_MARKER, output + "\n")
        return None
    return (f"job {job} failed: {failure}; its log is {work / JOB_LOG}\n"
            + indent(tail(work / JOB_LOG)))


def job_failure(work, events, status):
    if status < 0:
        return f"killed by {signal.Signals(-status).name}"
    if status != 0:
        return f"exit status {status}"
    processed, output = scan_log(work / JOB_LOG)
    if processed != events:
        return f"ended after {processed or 0} of its {events} events"
    if output is None or not (work / output).is_file():
        return "wrote no output file"
    return None


def scan_log(log):
    """The number of events of the last run summary and the output file named in the log."""
    processed = output = None
    with open(log, errors="replace") as lines:
        for line in lines:
            if match := PROCESSED_LINE.match(line):
                processed = int(match.group(1))
            elif match := OUTPUT_LINE.match(line):
                output = match.group(1)
    return processed, output


def tail(path, count=5):
    try:
        with open(path, errors="replace") as lines:
            return lines.readlines()[-count:]
    except OSError:
        return []


def indent(lines):
    return "".join(f"    | {line.rstrip()}\n" for line in lines)


def run_job(directory, job):
    plan = load_plan(directory)
    if not 1 <= job <= plan.jobs:
        raise ProductionError(f"job {job}: the production in {directory} has jobs 1 to "
                              f"{plan.jobs}")
    process = start_job(directory, plan, job)
    return finish_job(directory, plan, job, process.wait())


def job_ranges(jobs):
    """Ascending job numbers as Slurm's array lists them: [1, 2, 3, 5] gives "1-3,5"."""
    ranges = []
    for job in jobs:
        if ranges and ranges[-1][1] == job - 1:
            ranges[-1][1] = job
        else:
            ranges.append([job, job])
    return ",".join(str(a) if a == b else f"{a}-{b}" for a, b in ranges)


def incomplete_jobs(directory, plan):
    return [job for job in range(1, plan.jobs + 1)
            if not (job_directory(directory, job) / COMPLETE_MARKER).is_file()]


def find_hadd():
    """ROOT's hadd: the one of the ROOT that detsim was built with (.venv), else the PATH's."""
    for candidate in sorted(TOP.glob(".venv/lib*/python3*/site-packages/ROOT/bin/hadd")):
        if os.access(candidate, os.X_OK):
            return str(candidate)
    found = shutil.which("hadd")
    if found is None:
        raise ProductionError("hadd (ROOT) not found: run scripts/setup, or put ROOT's bin/ on "
                              "the PATH")
    return found


def merge(directory):
    """Merges every job's output into DIR/merged.root; refuses while any job is incomplete."""
    directory = Path(directory)
    plan = load_plan(directory)
    missing = incomplete_jobs(directory, plan)
    if missing:
        logs = "".join(f"    job {job}: {job_log(directory, job)}\n" for job in missing)
        raise ProductionError(f"not merged: {len(missing)} of {plan.jobs} jobs are not complete "
                              f"(failed, still running or never run); their logs:\n{logs}"
                              "    run the same command again to rerun only these jobs")
    inputs = []
    for job in range(1, plan.jobs + 1):
        work = job_directory(directory, job)
        inputs.append(str(work / (work / COMPLETE_MARKER).read_text().strip()))
    merged = directory / MERGED_FILE
    part = directory / f"{MERGED_FILE}.part"
    log = directory / "merge.log"
    with open(log, "wb") as output:
        status = subprocess.run([find_hadd(), "-fk", str(part)] + inputs, stdin=subprocess.DEVNULL,
                                stdout=output, stderr=subprocess.STDOUT).returncode
    if status != 0:
        part.unlink(missing_ok=True)
        raise ProductionError(f"hadd failed (exit status {status}); its log is {log}\n"
                              + indent(tail(log)))
    part.replace(merged)
    return merged


def main(arguments):
    usage = f"usage: {Path(sys.argv[0]).name} job DIR K | merge DIR"
    try:
        if len(arguments) == 3 and arguments[0] == "job" and arguments[2].isdigit():
            failure = run_job(arguments[1], int(arguments[2]))
            if failure is not None:
                print(failure, end="", file=sys.stderr)
                return 1
            print(f"job {arguments[2]} complete")
            return 0
        if len(arguments) == 2 and arguments[0] == "merge":
            print(f"merged into {merge(arguments[1])}")
            return 0
    except ProductionError as error:
        print(f"{Path(sys.argv[0]).name}: {error}", file=sys.stderr)
        return 1
    print(usage, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
