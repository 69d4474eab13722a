"""The one list of the readers of numbers (scripts/number-readers.txt), as
both checks of the number rule read it: scripts/check-form-number-reads and
scripts/check-number-symbols."""
import collections
import os
import re

LIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "number-readers.txt")
# The form's own readers live here; a reader anywhere else names no form.
FORM_FOLDERS = ("forms/", "desktop/controls/")
FILE_KINDS = ("reader", "mixed")

# What both checks say where a text is read as a number outside the list.
ADVICE = ("read a field through forms::FormWindow::ReadNumber, or a reader that takes the form and the field's id; "
          "a file, the solver's output or a text the program wrote itself is read in a reader file on "
          "scripts/number-readers.txt, and logic calls a reader only where a call entry there names it")

ENTRY = re.compile(r"(?P<kind>\w+) (?P<what>\S+(?: \S+)?): (?P<why>\S.*)$")
# Logic in `file` calls the reader `function` (qualified, no parameters).
Call = collections.namedtuple("Call", "file function why line")
# files: {path: (kind, why)}; calls: [Call].
Readers = collections.namedtuple("Readers", "files calls")


def read(path=LIST):
    """The list at path; exits naming the line of an entry it cannot read."""
    files, calls, problems = {}, [], []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, text in enumerate(lines, start=1):
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        match = ENTRY.match(text)
        kind, what = (match.group("kind"), match.group("what").split()) if match else (None, [])
        if kind in FILE_KINDS and len(what) == 1:
            if what[0] in files:
                problems.append(f"{path}:{number}: {what[0]} listed twice")
            files[what[0]] = (kind, match.group("why"))
        elif kind == "call" and len(what) == 2:
            calls.append(Call(what[0], what[1], match.group("why"), number))
        else:
            problems.append(f"{path}:{number}: not an entry: reader <file>, mixed <file> or call <file> <function>, "
                            "then `: <why>`")
    if problems:
        raise SystemExit("\n".join(problems))
    return Readers(files, calls)
