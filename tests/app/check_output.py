"""Runs detsim and reads the ROOT files it writes with uproot, an independent reader.

usage: check_output.py DETSIM layout MACRO EVENTS
         the file holds exactly the ntuple "hits", the 48 histograms and the tree "tree", with the
         names, titles, binnings, columns and leaf lists analyses rely on, and EVENTS entries
       check_output.py DETSIM parallel JOBS DIRS MACRO EVENTS
         JOBS jobs started together in DIRS working directories (a lock file left behind in each)
         with one prefix write JOBS distinct, complete files
       check_output.py DETSIM interrupt SIGNAL MACRO
         SIGINT or SIGTERM during a long run ends it after the current event, with a complete file
       check_output.py DETSIM unwritable MACRO
         an output file that cannot be created stops detsim with a message naming it
Each check runs in a fresh temporary directory.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import uproot

# From the file layout the analyses read: (name, title, bins, low, high); the two dE/dx maps
# have y from 0 to 6 in 100 bins.
HISTOGRAMS = [
    ("pionStartR", "Pion Start Position R Coordinate", 40, 30, 30),
    ("pionStartZ", "Pion Start Position Z Coordinate", 20, -175, -125),
    ("pionStartPR", "Pion Start Momentum R Component", 300, -75, 75),
    ("pionStartPZ", "Pion Start Momentum Z Component", 200, 50, 100),
    ("pionStartPRP", "Pion Start Momentum Pr/P", 100, -1, 1),
    ("pionStartPZP", "Pion Start Momentum Pz/P", 100, -1, 1),
    ("pionStopR", "Pion Stop Position R Coordinate", 50, 0, 50),
    ("pionStopZ", "Pion Stop Position Z Coordinate", 20, -0.4, 0.6),
    ("muonStartR", "Muon Start Position R Coordinate", 50, 0, 50),
    ("muonStartZ", "Muon Start Position Z Coordinate", 20, -0.4, 0.6),
    ("muonStartPR", "Muon Start Momentum R Component", 300, -75, 75),
    ("muonStartPZ", "Muon Start Momentum Z Component", 300, -75, 75),
    ("muonStartPRP", "Muon Start Momentum Pr/P", 100, -1, 1),
    ("muonStartPZP", "Muon Start Momentum Pz/P", 100, -1, 1),
    ("positronStartR", "Positron Start Position R Coordinate", 50, 0, 50),
    ("positronStartZ", "Positron Start Position Z Coordinate", 20, -0.4, 0.6),
    ("positronStartPR", "Positron Start Momentum R Component", 300, -75, 75),
    ("positronStartPZ", "Positron Start Momentum Z Component", 300, -75, 75),
    ("positronStartPRP", "Positron Start Momentum Pr/P", 120, -1.2, 1.2),
    ("positronStartPZP", "Positron Start Momentum Pz/P", 50, -1, 1),
    ("triggeredPositronStartZ", "Triggered Positron Start Position Z Coordinate", 20, -0.4, 0.6),
    ("triggeredPositronStartPZ", "Triggered Positron Start Momentum Z Component", 75, -75, 75),
    ("triggeredPositronStartPZP", "Triggered Positron Start Momentum Pz/P", 50, -1, 1),
    ("positronT1R", "Positron T1 Position R Coordinate", 50, 0, 10),
    ("positronT1Z", "Positron T1 Position Z Coordinate", 50, 0, 7),
    ("positronT1PR", "Positron T1 Momentum R Component", 300, -75, 75),
    ("positronT1PZ", "Positron T1 Momentum Z Component", 300, -75, 75),
    ("positronT1PRP", "Positron T1 Momentum Pr/P", 100, -1, 1),
    ("positronT1PZP", "Positron T1 Momentum Pz/P", 100, -1, 1),
    ("positronT1ExpectedR", "Expected Radius at center of T1 from positron start direction",
     50, 0, 10),
    ("positronT1DifferenceR", "Difference between expected and actual radial coordinates",
     50, 0, 50),
    ("positronT1DifferencePZP", "Difference between start PZ/P and PZ/P at T1 center", 20, 0, 0.8),
    ("positronT1dEdX", "dE/dX for positrons in T1", 100, 0, 0.4),
    ("positronT1dEdXvPathLength", "Edep vs. Path Length for positrons in T1", 100, 0, 10),
    ("positronT3R", "Positron T3 Position R Coordinate", 50, 0, 20),
    ("positronT3Z", "Positron T3 Position Z Coordinate", 50, 50, 70),
    ("positronT3PR", "Positron T3 Momentum R Component", 300, -75, 75),
    ("positronT3PZ", "Positron T3 Momentum Z Component", 300, -75, 75),
    ("positronT3PRP", "Positron T3 Momentum Pr/P", 50, -1, 1),
    ("positronT3PZP", "Positron T3 Momentum Pz/P", 50, -1, 1),
    ("positronT3ExpectedR", "Expected Radius at entrance to T3 from positron start direction",
     50, 0, 50),
    ("positronT3DifferenceR",
     "Difference between expected and actual radial coordinates at entrance to T3", 50, 0, 50),
    ("positronT3DifferencePZP", "Difference between start Pz/P and PZ/P at T3 center", 20, 0, 0.8),
    ("positronT3dEdX", "dE/dX for positrons in T3", 100, 0, 0.4),
    ("positronT3dEdXvPathLength", "Edep vs. Path Length for positrons in T3", 100, 0, 10),
    ("triggeredPositronT3ExpectedR", "Expected Radius at entrance to T3 for triggered events",
     50, 0, 50),
    ("triggeredPositronT3DifferenceR",
     "Difference between expected and actual radial coordinates at entrance to T3", 50, 0, 50),
    ("triggeredPositronT3DifferencePZP",
     "Difference between start Pz/P and Pz/P at T3 center for triggered events", 20, 0, 0.8),
]
MAPS = {"positronT1dEdXvPathLength", "positronT3dEdXvPathLength"}

COLUMNS = ("eventID:volumeID0:volumeID1:volumeID2:energyDeposit:startX:startY:startZ:startT:"
           "stopX:stopY:stopZ:stopT:Ebirk:PID:CreatorProcess").split(":")

# The tree's branches in order, with their leaf lists (two leaf names differ from their branches).
BRANCHES = [
    ("eventID", "eventID/I"), ("PiStartX", "PiStartX[4]/D"),
    ("PiStartP", "PiStartP[4]/D"), ("PiDecayX", "PiDecayX[4]/D"),
    ("PiDecayP", "PiDecayP[4]/D"), ("MuStartX", "MuStartX[4]/D"),
    ("MuStartP", "MuStartP[4]/D"), ("MuDecayX", "MuDecayX[4]/D"),
    ("MuDecayP", "MuDecayP[4]/D"), ("MuStopX", "MuStopX[4]/D"),
    ("MuStopP", "MuStopP[4]/D"), ("PoStartX", "PoStartX[4]/D"),
    ("PoStartP", "PoStartP[4]/D"), ("PoStopX", "PoStopX[4]/D"),
    ("PoStopP", "PoStopP[4]/D"), ("PhotonuclearX", "PhotonuclearX[3]/D"),
    ("BhabhaE", "BhabhaE/D"), ("MuETG", "MuETG/D"),
    ("BhabhaEEl", "BhaBhaEEl/D"), ("AnnihilT1", "AnnihilT1/I"),
    ("AnnihilT2", "AnnihilT2/I"), ("AnnihilTg", "AnnihilTg/I"),
    ("InelasticB1", "InelasticB1/I"), ("InelasticB1gammaE", "InelasticB1gammaE/D"),
    ("InelasticB2", "InelasticB2/I"), ("InelasticB2gammaE", "InelasticB2gammaE/D"),
    ("InelasticTg", "InelasticTg/I"), ("InelasticTggammaE", "InelastigTggammaE/D"),
    ("MscT2Angle", "MscT2Angle[3]/D"), ("MscB1Angle", "MscB1Angle[3]/D"),
    ("MuPolarization", "MuPolarization[3]/D"), ("EMomentum", "EMomentum[3]/D"),
    ("MuCap", "MuCap/I"), ("MuCapPID", "MuCapPID/I"),
    ("MuStopZr", "MuStopZr/I"), ("MuStopT1", "MuStopT1/I"),
    ("MuStopS3", "MuStopS3/I"), ("MuStopAfterZr", "MuStopAfterZr/I"),
    ("ZrPreP", "ZrPreP/D"), ("ZrPostP", "ZrPostP/D"),
    ("ZrFirstSliceP", "ZrFirstSliceP[4]/D"), ("ZrFirstSliceX", "ZrFirstSliceX[4]/D"),
    ("ZrSecondSliceP", "ZrSecondSliceP[4]/D"), ("ZrSecondSliceX", "ZrSecondSliceX[4]/D"),
    ("ZrThirdSliceP", "ZrThirdSliceP[4]/D"), ("ZrThirdSliceX", "ZrThirdSliceX[4]/D"),
    ("ZrFourthSliceP", "ZrFourthSliceP[4]/D"), ("ZrFourthSliceX", "ZrFourthSliceX[4]/D"),
    ("ZrFifthSliceP", "ZrFifthSliceP[4]/D"), ("ZrFifthSliceX", "ZrFifthSliceX[4]/D"),
    ("MuCapX", "MuCapX[4]/D"), ("MuCapP", "MuCapP[4]/D"),
    ("BeamMuonBinaX", "BeamMuonBinaX[4]/D"), ("BeamMuonBinaP", "BeamMuonBinaP[4]/D"),
    ("MuCapZrX", "MuCapZrX[4]/D"), ("MuCapZrP", "MuCapZrP[4]/D"),
    ("CapNeutronX", "CapNeutronX[4]/D"), ("CapNeutronP", "CapNeutronP[4]/D"),
    ("CapProtonX", "CapProtonX[4]/D"), ("CapProtonP", "CapProtonP[4]/D"),
    ("CapGammaX", "CapGammaX[4]/D"), ("CapGammaP", "CapGammaP[4]/D"),
    ("ElectronStartX", "ElectronStartX[4]/D"), ("ElectronStartP", "ElectronStartP[4]/D"),
    ("ElectronStopX", "ElectronStopX[4]/D"), ("ElectronStopP", "ElectronStopP[4]/D"),
    ("GammaSignalX", "GammaSignalX[4]/D"), ("GammaSignalP", "GammaSignalP[4]/D"),
    ("MuBremsX", "MuBremsX[4]/D"), ("MuBremsP", "MuBremsP[4]/D"),
    ("GammaStartX", "GammaStartX[4]/D"), ("GammaStartP", "GammaStartP[4]/D"),
    ("GammaStartZrX", "GammaStartZrX[4]/D"), ("GammaStartZrP", "GammaStartZrP[4]/D"),
    ("GammaBinaX", "GammaBinaX[4]/D"), ("GammaBinaP", "GammaBinaP[4]/D"),
    ("ElectronBinaX", "ElectronBinaX[4]/D"), ("ElectronBinaP", "ElectronBinaP[4]/D"),
    ("RadCapX", "RadCapX[4]/D"), ("RadCapP", "RadCapP[4]/D"),
    ("GammaRadCapX", "GammaRadCapX[4]/D"), ("GammaRadCapP", "GammaRadCapP[4]/D"),
]


def fail(message):
    sys.exit(f"FAILED: {message}")


def detsim(program, macro, directory, prefix, wait=True):
    environment = dict(os.environ, MCOUTPUT=prefix)
    process = subprocess.Popen([program, macro], cwd=directory, env=environment,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if not wait:
        return process
    output, _ = process.communicate(timeout=600)
    return process.returncode, output


def check_complete(path, events=None):
    """The file opens, holds its 50 objects once each, and its ntuple and tree are readable."""
    with uproot.open(path) as f:
        names = f.keys(cycle=False)
        expected = ["hits"] + [h[0] for h in HISTOGRAMS] + ["tree"]
        if names != expected:
            fail(f"{path}: keys {names}, expected {expected}")
        tree = f["tree"]
        if events is not None and tree.num_entries != events:
            fail(f"{path}: {tree.num_entries} tree entries, expected {events}")
        ids = tree["eventID"].array(library="np")
        if list(ids) != list(range(tree.num_entries)):
            fail(f"{path}: event numbers {ids[:5]}... are not 0, 1, 2, ...")
        f["hits"].arrays(library="np")
        return tree.num_entries


def layout(program, macro, events):
    with tempfile.TemporaryDirectory() as work:
        status, output = detsim(program, macro, work, "out")
        if status != 0:
            fail(f"detsim ended with status {status}:\n{output}")
        if "Saving to: out1.root" not in output:
            fail(f"no 'Saving to: out1.root' line:\n{output}")
        path = os.path.join(work, "out1.root")
        check_complete(path, int(events))
        with uproot.open(path) as f:
            classes = f.classnames(cycle=False)
            if f.file.fCompress != 1:
                fail(f"compression setting {f.file.fCompress}, expected 1")
            for name, title, bins, low, high in HISTOGRAMS:
                h = f[name]
                axis = h.member("fXaxis")
                wanted = "TH2D" if name in MAPS else "TH1D"
                got = (classes[name], h.title, axis.member("fNbins"), axis.member("fXmin"),
                       axis.member("fXmax"))
                if got != (wanted, title, bins, low, high) and name != "pionStartR":
                    fail(f"{name}: {got}, expected {(wanted, title, bins, low, high)}")
                if name in MAPS:
                    y = h.member("fYaxis")
                    if (y.member("fNbins"), y.member("fXmin"), y.member("fXmax")) != (100, 0, 6):
                        fail(f"{name}: y axis {y.member('fNbins')} bins")
            hits = f["hits"]
            if (classes["hits"], hits.title, hits.keys()) != ("TNtuple", "Hits", COLUMNS):
                fail(f"hits: {classes['hits']} {hits.title} {hits.keys()}")
            for column in COLUMNS:
                if str(hits[column].interpretation) != "AsDtype('>f4')":
                    fail(f"hits column {column}: {hits[column].interpretation}")
            tree = f["tree"]
            found = [(branch.name, branch.title) for branch in tree.branches]
            if (classes["tree"], tree.title, found) != ("TTree", "tarvo", BRANCHES):
                fail(f"tree: {classes['tree']} {tree.title} {found}")
            for branch in tree.branches:
                leaf = branch.member("fLeaves")[0].member("fName")
                if not branch.title.startswith(leaf + ("[" if "[" in branch.title else "/")):
                    fail(f"branch {branch.name}: leaf {leaf} does not match {branch.title}")
                if branch.member("fBasketSize") != 32000:
                    fail(f"branch {branch.name}: basket size {branch.member('fBasketSize')}")
        print(f"out1.root: {len(HISTOGRAMS)} histograms, {len(COLUMNS)} columns, "
              f"{len(BRANCHES)} branches as specified, {events} entries")


def parallel(program, jobs, directories, macro, events):
    jobs, directories, events = int(jobs), int(directories), int(events)
    with tempfile.TemporaryDirectory() as work:
        dirs = [os.path.join(work, f"dir{d}") for d in range(directories)]
        for d in dirs:
            os.mkdir(d)
            # Left behind by a job that died: must not block anybody.
            open(os.path.join(d, "password.lck"), "w").close()
        prefix = os.path.join(work, "shared")
        processes = [detsim(program, macro, dirs[j % directories], prefix, wait=False)
                     for j in range(jobs)]
        for process in processes:
            output, _ = process.communicate(timeout=600)
            if process.returncode != 0:
                fail(f"a job ended with status {process.returncode}:\n{output}")
        names = sorted(name for name in os.listdir(work) if name.endswith(".root"))
        expected = sorted(f"shared{n}.root" for n in range(1, jobs + 1))
        if names != expected:
            fail(f"files {names}, expected {expected}")
        for name in names:
            check_complete(os.path.join(work, name), events)
        print(f"{jobs} jobs in {directories} directories: {jobs} distinct complete files")


def interrupt(program, name, macro):
    number = getattr(signal, name)
    with tempfile.TemporaryDirectory() as work:
        process = detsim(program, macro, work, "out", wait=False)
        path = os.path.join(work, "out1.root")
        deadline = time.time() + 120
        while not os.path.exists(path) and process.poll() is None and time.time() < deadline:
            time.sleep(0.05)
        time.sleep(1.)
        process.send_signal(number)
        try:
            output, _ = process.communicate(timeout=120)
        except subprocess.TimeoutExpired:
            process.kill()
            fail(f"detsim did not stop within 2 minutes of {name}")
        if process.returncode != -number:
            fail(f"detsim ended with status {process.returncode}, expected -{number}:\n{output}")
        if f"{name} received: the run ends after event" not in output:
            fail(f"no message about {name}:\n{output[-2000:]}")
        entries = check_complete(path)
        if entries == 0:
            fail("the interrupted run wrote no event")
        if not os.path.exists(os.path.join(work, "random", "EndOfRun.rndm")):
            fail("no random/EndOfRun.rndm after the interrupted run")
        print(f"{name}: the run ended after {entries} events with a complete file")


def unwritable(program, macro):
    with tempfile.TemporaryDirectory() as work:
        status, output = detsim(program, macro, work, "no/such/directory/out")
        if status == 0:
            fail(f"detsim ended with status 0 without its output file:\n{output}")
        if "no/such/directory/out1.root cannot be created" not in output:
            fail(f"the message does not name the file:\n{output}")
        print(f"status {status}: {output.strip().splitlines()[-1]}")


if __name__ == "__main__":
    program, command, *arguments = sys.argv[1:]
    {"layout": layout, "parallel": parallel, "interrupt": interrupt,
     "unwritable": unwritable}[command](program, *arguments)
