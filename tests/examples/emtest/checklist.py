"""The tally kept by the emtest check scripts: every check counts, a failed one is reported by what
it checks, and the script ends with status 1 if any failed."""
import sys


class Checklist:
    def __init__(self):
        self.checks = 0
        self.failures = []

    def check(self, condition, what):
        self.checks += 1
        if not condition:
            self.failures.append(what)

    def finish(self):
        for failure in self.failures:
            print("FAILED:", failure)
        print(f"{self.checks - len(self.failures)} passed, {len(self.failures)} failed")
        sys.exit(1 if self.failures else 0)
