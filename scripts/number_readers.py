"""The one list of the readers of numbers (scripts/number-readers.txt), as
both checks of the number rule read it: scripts/check-form-number-reads and
scripts/check-number-symbols."""
import os
import re

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "number-readers.txt")
# The form's own readers live here; a reader anywhere else names no form.
FORM_FOLDERS = ("forms/", "desktop/controls/")
FILE_KINDS = ("reader", "mixed")

# What both checks say where a text is read as a number outside the list.
ADVICE = ("read a field through forms::FormWindow::ReadNumber; a file, the solver's output or a text the program "
          "wrote itself is read in a reader file on scripts/number-readers.txt, and logic calls it only as a "
          "call entry there writes it")

ENTRY = re.compile(r"(?P<kind>\w+) (?P<what>\S+(?: \S+)?): (?P<why>\S.*)$")


class Call:
    """Logic in `file` calls `function` (qualified, no parameters), each time
    as one of `calls` writes it."""

    def __init__(self, file, function, why, line):
        self.file, self.function, self.why, self.line = file, function, why, line
        self.calls = []

    @property
    def name(self):
        """The function's own name, without its class or namespace."""
        return self.function.rsplit("::", 1)[-1]


class Readers:
    def __init__(self, files, calls):
        self.files = files  # path: (kind, why)
        self.calls = calls

    def kind(self, path):
        entry = self.files.get(path)
        return entry[0] if entry else None

    def allowed(self):
        """(caller file, function) of every call entry."""
        return {(call.file, call.function) for call in self.calls}


def read(path=LIST):
    """The list at path; exits naming the line of an entry it cannot read."""
    files, calls = {}, []
    problems = []
    last_call = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, text in enumerate(lines, start=1):
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        if text.startswith((" ", "\t")):
            if last_call:
                last_call.calls.append(text.strip())
            else:
                problems.append(f"{path}:{number}: a call written outside a call entry")
            continue
        last_call = None
        match = ENTRY.match(text)
        if not match:
            problems.append(f"{path}:{number}: not an entry: <kind> <file>[ <function>]: <why>")
            continue
        kind, what, why = match.group("kind"), match.group("what").split(), match.group("why")
        if kind in FILE_KINDS and len(what) == 1:
            if what[0] in files:
                problems.append(f"{path}:{number}: {what[0]} listed twice")
            files[what[0]] = (kind, why)
        elif kind == "call" and len(what) == 2:
            last_call = Call(what[0], what[1], why, number)
            calls.append(last_call)
        else:
            problems.append(f"{path}:{number}: not an entry: reader <file>, mixed <file> or call <file> <function>")
    problems += [f"{path}:{call.line}: {call.function}: a call entry that writes no call" for call in calls
                 if not call.calls]
    if problems:
        raise SystemExit("\n".join(problems))
    return Readers(files, calls)
