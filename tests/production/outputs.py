"""Checks of a merged production, read with uproot: the shared part of the production tests."""

import hashlib
import sys
from pathlib import Path

import numpy
import uproot

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import production  # noqa: E402


def fail(message):
    print(f"FAILED: {message}", file=sys.stderr)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def job_output(directory, job):
    work = production.job_directory(directory, job)
    return work / (work / production.COMPLETE_MARKER).read_text().strip()


def event_digests(tree):
    """One digest per event of all 82 branches of the event tree."""
    arrays = tree.arrays(library="np")
    digests = [hashlib.sha1() for _ in range(tree.num_entries)]
    for name in sorted(arrays):
        for digest, value in zip(digests, arrays[name]):
            digest.update(numpy.ascontiguousarray(value).tobytes())
    return [digest.hexdigest() for digest in digests]


def histogram_entries(file):
    return {key: file[key].member("fEntries") for key, name in file.classnames().items()
            if name.startswith("TH")}


def check_merged(directory, jobs, events):
    """The merged file holds every job's events, hit rows and histogram entries."""
    directory = Path(directory)
    merged = uproot.open(directory / production.MERGED_FILE)
    parts = [uproot.open(job_output(directory, job)) for job in range(1, jobs + 1)]
    expect(merged["tree"].num_entries == jobs * events,
           f"merged tree has {merged['tree'].num_entries} entries, not {jobs} x {events}")
    for job, part in enumerate(parts, start=1):
        expect(part["tree"].num_entries == events,
               f"job {job} wrote {part['tree'].num_entries} events, not {events}")
    rows = [part["hits"].num_entries for part in parts]
    expect(merged["hits"].num_entries == sum(rows),
           f"merged ntuple has {merged['hits'].num_entries} rows, the jobs {rows}")
    expect(all(rows), f"a job wrote no hit rows: {rows}")
    merged_entries = histogram_entries(merged)
    expect(len(merged_entries) == 48, f"merged file has {len(merged_entries)} histograms, not 48")
    for key, entries in merged_entries.items():
        total = sum(histogram_entries(part)[key] for part in parts)
        expect(entries == total, f"merged {key} has {entries} entries, the jobs {total}")
    print(f"merged: {jobs} x {events} events, {sum(rows)} hit rows, 48 histograms summed")


def check_distinct(directory, jobs):
    """No event of one job repeats in another. Meant for macros in which every event depends on
    the engine's seeds from its start (the correlated beam model draws each ray from it)."""
    parts = [uproot.open(job_output(directory, job)) for job in range(1, jobs + 1)]
    seen = {}
    for job, part in enumerate(parts, start=1):
        for event, digest in enumerate(event_digests(part["tree"])):
            first = seen.setdefault(digest, (job, event))
            expect(first[0] == job,
                   f"event {event} of job {job} repeats event {first[1]} of job {first[0]}")
    print(f"distinct: no event of {jobs} jobs repeated in another")
