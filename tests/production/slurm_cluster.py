"""A one-node Slurm cluster on this machine for the tests: munged, slurmctld and slurmd.

Configuration, state, logs and the munge key live in a temporary directory; the node takes its
CPUs and memory from `slurmd -C`, the daemons their ports from the free ones, so that several
such clusters can run side by side. The daemons run in the foreground as children of the test
and receive SIGTERM if it dies; leaving the `with` block cancels the cluster's jobs and stops
them.
"""

import ctypes
import os
import re
import shutil
import signal
import socket
import subprocess
import time
from pathlib import Path

PROGRAMS = ("munged", "mungekey", "slurmctld", "slurmd", "sbatch", "sinfo", "squeue", "scontrol",
            "scancel")
PR_SET_PDEATHSIG = 1


class Unavailable(Exception):
    """The daemons cannot run here; the reason is the message."""


def die_with_parent():
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"{what} within {seconds} s")
        time.sleep(0.25)


class SlurmCluster:
    def __init__(self, work):
        self.work = Path(work)
        self.node = f"tarvo{os.getpid()}"
        self.config = self.work / "slurm.conf"
        self.socket = self.work / "munge.socket"
        self.daemons = []

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *_):
        self.stop()

    @property
    def environment(self):
        return dict(os.environ, SLURM_CONF=str(self.config))

    def run(self, *command, check=True):
        completed = subprocess.run(command, env=self.environment, stdin=subprocess.DEVNULL,
                                   capture_output=True, text=True, timeout=30)
        if check and completed.returncode != 0:
            raise RuntimeError(f"{' '.join(command)}: {completed.stderr.strip()}")
        return completed.stdout

    def start(self):
        missing = [program for program in PROGRAMS if shutil.which(program) is None]
        if missing:
            raise Unavailable(f"Slurm or munge is not installed ({', '.join(missing)} missing)")
        if os.geteuid() != 0:
            raise Unavailable(f"slurmd must run as root to start jobs for any user; this test "
                              f"runs as uid {os.geteuid()}")
        self.work.mkdir(parents=True, exist_ok=True)
        # munged refuses sockets and keys in directories that others may write to.
        self.work.chmod(0o711)
        self.start_munge()
        self.write_config()
        self.start_daemon("slurmctld", ["slurmctld", "-D", "-f", str(self.config)],
                          lambda: "is UP" in self.run("scontrol", "ping", check=False))
        self.start_daemon("slurmd", ["slurmd", "-D", "-f", str(self.config), "-N", self.node],
                          lambda: self.run("sinfo", "-h", "-n", self.node, "-o", "%T",
                                           check=False).strip() == "idle")

    def start_munge(self):
        key = self.work / "munge.key"
        subprocess.run(["mungekey", "--create", f"--keyfile={key}"], check=True)
        self.start_daemon(
            "munged", ["munged", "--foreground", "--force", f"--key-file={key}",
                       f"--socket={self.socket}", f"--pid-file={self.work / 'munged.pid'}",
                       f"--log-file={self.work / 'munged.log'}",
                       f"--seed-file={self.work / 'munged.seed'}"],
            self.socket.exists)

    def write_config(self):
        hardware = subprocess.run(["slurmd", "-C"], capture_output=True, text=True).stdout
        cpus = re.search(r"\bCPUs=(\d+)", hardware)
        memory = re.search(r"\bRealMemory=(\d+)", hardware)
        if cpus is None or memory is None:
            raise Unavailable(f"slurmd -C does not describe this machine: {hardware.strip()}")
        host = socket.gethostname().split(".")[0]
        state = self.work / "state"
        spool = self.work / "spool"
        state.mkdir()
        spool.mkdir()
        (self.work / "plugstack.conf").touch()
        self.config.write_text(f"""\
ClusterName=tarvotest
SlurmctldHost={host}(127.0.0.1)
SlurmctldPort={free_port()}
SlurmdPort={free_port()}
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket={self.socket}
CredType=cred/munge
StateSaveLocation={state}
SlurmdSpoolDir={spool}
SlurmctldPidFile={self.work / 'slurmctld.pid'}
SlurmdPidFile={self.work / 'slurmd.pid'}
SlurmctldLogFile={self.work / 'slurmctld.log'}
SlurmdLogFile={self.work / 'slurmd.log'}
PlugStackConfig={self.work / 'plugstack.conf'}
MailProg=/bin/true
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
SwitchType=switch/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
NodeName={self.node} NodeHostname={host} NodeAddr=127.0.0.1 CPUs={cpus.group(1)} \
RealMemory={memory.group(1)} State=UNKNOWN
PartitionName=test Nodes={self.node} Default=YES MaxTime=INFINITE State=UP
""")

    def start_daemon(self, name, command, ready):
        with open(self.work / f"{name}.out", "wb") as output:
            process = subprocess.Popen(command, env=self.environment, stdin=subprocess.DEVNULL,
                                       stdout=output, stderr=subprocess.STDOUT,
                                       preexec_fn=die_with_parent)
        self.daemons.append(process)
        try:
            wait_for(lambda: process.poll() is not None or ready(), 60, f"{name} ready")
        except TimeoutError as error:
            raise Unavailable(f"{error}; its output:\n{self.output(name)}") from None
        if process.poll() is not None:
            raise Unavailable(f"{name} could not start (exit status {process.returncode}); "
                              f"its output:\n{self.output(name)}")

    def output(self, name):
        lines = (self.work / f"{name}.out").read_text(errors="replace").splitlines()
        return "\n".join(lines[-15:])

    def job_state(self, job):
        """The job's state (COMPLETED, CANCELLED, ...); for an array, its tasks' states."""
        listing = self.run("scontrol", "show", "job", "-o", job)
        return sorted(set(re.findall(r"\bJobState=(\S+)", listing)))

    def wait(self, job, seconds):
        """Waits until the job has ended; returns its final states."""
        ending = {"PENDING", "RUNNING", "CONFIGURING", "COMPLETING", "SUSPENDED", "REQUEUED"}
        wait_for(lambda: not ending & set(self.job_state(job)), seconds, f"job {job} ended")
        return self.job_state(job)

    def stop(self):
        if len(self.daemons) >= 2:
            subprocess.run(["scancel", "--full", "--partition=test"], env=self.environment,
                           capture_output=True, timeout=30)
            try:
                wait_for(lambda: not self.run("squeue", "-h", check=False).strip(), 30,
                         "jobs cancelled")
            except TimeoutError as error:
                print(f"slurm_cluster: {error}")
        for process in reversed(self.daemons):
            process.terminate()
            try:
                process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.daemons.clear()
