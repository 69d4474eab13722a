#!/usr/bin/env python3
"""check_standalone_test.py <scripts/check-standalone> <empty folder>

Runs the stand-alone check on a small tree of its own, a git repository
with a compile database of a few files, and passes when each case parses
the files a change reaches and no others, finds the base a record of checked
commits gives, records a commit only when the check of all its files passed
on a clean tree, parses every file again when the toolchain or the
flags are not those a record names, and parses a header on its own unless a
file it parses includes it before anything else.
"""
import json
import os
import re
import shutil
import subprocess
import sys

# The tree at its base commit: lib/a.h is included by lib/b.h, which app/c.cpp
# includes; app/uses_gone.cpp includes app/gone.h, which a case removes.
FILES = {
    ".gitignore": "build/\nrecord/\n",
    "Makefile": "# the dev build's flags\n",
    "CMakeLists.txt": "# folders\n",
    "cmake/targets.cmake": "# helpers\n",
    "top.cmake": "# more helpers\n",
    "lib/CMakeLists.txt": "# lib\n",
    "lib/a.h": "#pragma once\ninline int a() { return 1; }\n",
    "lib/a.cpp": '#include "lib/a.h"\nint a_twice() { return 2 * a(); }\n',
    "lib/b.h": '#pragma once\n#include "lib/a.h"\ninline int b() { return a() + 1; }\n',
    "lib/b.cpp": '#include "lib/b.h"\nint b_twice() { return 2 * b(); }\n',
    "app/CMakeLists.txt": "# app\n",
    "app/c.cpp": '#include "lib/b.h"\nint c() { return b(); }\n',
    "app/d.cpp": "int d() { return 4; }\n",
    "app/gone.h": "#pragma once\ninline int gone() { return 5; }\n",
    "app/uses_gone.cpp": '#include "app/gone.h"\nint uses_gone() { return gone(); }\n',
}
SOURCES = [p for p in FILES if p.endswith(".cpp")]
EVERY_FILE = {p for p in FILES if p.endswith((".cpp", ".h"))}
REACH_OF_A = {"lib/a.h", "lib/a.cpp", "lib/b.h", "lib/b.cpp", "app/c.cpp"}

ENVIRONMENT = dict(os.environ, GIT_CONFIG_NOSYSTEM="1", GIT_CONFIG_GLOBAL=os.devnull,
                   GIT_AUTHOR_NAME="test", GIT_AUTHOR_EMAIL="test@example.invalid",
                   GIT_COMMITTER_NAME="test", GIT_COMMITTER_EMAIL="test@example.invalid")


class Tree:
    """A copy of the base tree, its own repository, under `folder`."""

    def __init__(self, script, folder):
        self.top = folder
        for path, text in FILES.items():
            self.write(path, text)
        os.makedirs(self.path("scripts"))
        shutil.copy(script, self.path("scripts/check-standalone"))
        self.git("init", "-q", "-b", "main")
        self.commit("base")
        self.base = self.head()
        self.sources = list(SOURCES)
        os.makedirs(self.path("build"))
        self.write_database("g++ -std=c++20 -I{top}")

    def write_database(self, compiler_and_flags):
        database = [{"directory": self.path("build"), "file": self.path(p),
                     "command": compiler_and_flags.format(top=self.top) + f" -c {self.path(p)}"}
                    for p in self.sources]
        with open(self.path("build/compile_commands.json"), "w") as f:
            json.dump(database, f)

    def add(self, files):
        """Adds files to the tree (not committed), the sources to the database."""
        for path, text in files.items():
            self.write(path, text)
        self.sources += [p for p in files if p.endswith(".cpp")]
        self.write_database("g++ -std=c++20 -I{top}")

    def path(self, relative):
        return os.path.join(self.top, relative)

    def write(self, relative, text, mode="w"):
        os.makedirs(os.path.dirname(self.path(relative)), exist_ok=True)
        with open(self.path(relative), mode) as f:
            f.write(text)

    def git(self, *args):
        return subprocess.run(["git", "-C", self.top, *args], check=True, capture_output=True, text=True,
                              env=ENVIRONMENT).stdout.strip()

    def commit(self, message):
        self.git("add", "-A")
        self.git("commit", "-q", "-m", message)

    def head(self):
        return self.git("rev-parse", "HEAD")

    def fingerprint(self):
        return subprocess.run([sys.executable, self.path("scripts/check-standalone"), self.path("build"), "2",
                               "--fingerprint"], capture_output=True, text=True, check=True).stdout.strip()

    def line(self, commit):
        """The record's line of a commit checked with this toolchain."""
        return f"{commit} {self.fingerprint()}"

    def use_toolchain(self, compiler="12.2", qt="6.4.2", cmake="3.25.1", flags=""):
        """A compiler that says its version, Qt's headers of a version and a
        configure of a cmake version, as the database and its cache name
        them; the files parse with g++ all the same."""
        self.write("build/cxx", f'#!/bin/sh\n[ "$1" = --version ] && {{ echo "cxx {compiler}"; exit 0; }}\n'
                                'exec g++ "$@"\n')
        os.chmod(self.path("build/cxx"), 0o755)
        self.write("build/qt/QtCore/qconfig.h", f'#define QT_VERSION_STR "{qt}"\n')
        major, minor, patch = cmake.split(".")
        self.write("build/CMakeCache.txt", f"CMAKE_CACHE_MAJOR_VERSION:INTERNAL={major}\n"
                                           f"CMAKE_CACHE_MINOR_VERSION:INTERNAL={minor}\n"
                                           f"CMAKE_CACHE_PATCH_VERSION:INTERNAL={patch}\n")
        self.write_database(f"{self.path('build/cxx')} -std=c++20 {flags} -I{{top}} "
                            f"-isystem {self.path('build/qt')}")

    def check(self, *args):
        """Runs the check; its exit code, its output and the files it
        checked: those it parsed on their own, and the headers a file it
        parsed includes first. The ones parsed on their own are kept in
        `self.alone`."""
        run = subprocess.run([sys.executable, self.path("scripts/check-standalone"), self.path("build"), "2", *args],
                             capture_output=True, text=True, env=ENVIRONMENT)
        self.alone, proven = set(), set()
        try:
            with open(self.path("build/standalone/build.ninja")) as f:
                for line in f:
                    if line.startswith("  source = "):
                        self.alone.add(line.split("=", 1)[1].strip())
                    elif line.startswith("  proves = "):
                        proven |= set(line.split("=", 1)[1].split())
        except FileNotFoundError:
            pass
        return run.returncode, run.stdout + run.stderr, self.alone | proven


# --since: what a change reaches. Each row changes the base tree (committed or
# not) and names the files the check must parse, and whether they pass.
def edit_header(tree):
    tree.write("lib/a.h", "// changed\n", "a")


def edit_source(tree):
    tree.write("app/d.cpp", "// changed\n", "a")
    tree.commit("d")


def remove_header(tree):
    os.remove(tree.path("app/gone.h"))
    tree.commit("gone")


def rename_header(tree):
    tree.git("mv", "app/gone.h", "app/went.h")
    tree.commit("went")


def add_header(tree):
    tree.write("lib/new.h", "#pragma once\n")


def edit_list(tree):
    tree.write("app/CMakeLists.txt", "# changed\n", "a")
    tree.commit("list")


def edit_cmake(tree):
    tree.write("cmake/targets.cmake", "# changed\n", "a")
    tree.commit("cmake")


def edit_top_cmake(tree):
    tree.write("top.cmake", "# changed\n", "a")
    tree.commit("top cmake")


def edit_makefile(tree):
    tree.write("Makefile", "# changed\n", "a")
    tree.commit("make")


def edit_script(tree):
    tree.write("scripts/check-standalone", "# changed\n", "a")
    tree.commit("script")


def forget_include(tree):
    tree.write("app/d.cpp", "int d2() { return a(); }\n", "a")


SINCE_CASES = [
    ("a header, not committed", edit_header, REACH_OF_A, True),
    ("a source", edit_source, {"app/d.cpp"}, True),
    ("a header removed, its includer left as it was", remove_header, {"app/uses_gone.cpp"}, False),
    ("a header renamed, its includer left as it was", rename_header, {"app/uses_gone.cpp", "app/went.h"}, False),
    ("a header added, not committed", add_header, {"lib/new.h"}, True),
    ("a folder's list file", edit_list, {"app/c.cpp", "app/d.cpp", "app/gone.h", "app/uses_gone.cpp"}, True),
    ("cmake/", edit_cmake, EVERY_FILE, True),
    ("a CMake file at the top", edit_top_cmake, EVERY_FILE, True),
    ("the Makefile", edit_makefile, EVERY_FILE, True),
    ("the check itself", edit_script, EVERY_FILE, True),
    ("a source that uses a name it does not include", forget_include, {"app/d.cpp"}, False),
]


def since_case(tree, change, parsed_wanted, passes):
    change(tree)
    code, output, parsed = tree.check("--since", tree.base)
    failures = []
    if parsed != parsed_wanted:
        failures.append(f"parsed {sorted(parsed)}, wanted {sorted(parsed_wanted)}")
    if (code == 0) != passes:
        failures.append(f"exit code {code}")
    return failures, output


def problems(*checks):
    """The messages of the checks that failed (each a message or False)."""
    return [check for check in checks if check]


# --checked: the base a record gives, and what the check adds to it.
def recorded(tree, *lines, cut=False):
    """A record of the lines, a commit's with this toolchain's fingerprint."""
    os.makedirs(tree.path("record"), exist_ok=True)
    lines = [tree.line(line) if re.fullmatch(r"[0-9a-f]{40}", line) else line for line in lines]
    with open(tree.path("record/checked"), "w") as f:
        f.write("\n".join(lines) + ("" if cut else "\n"))


def record_lines(tree):
    try:
        with open(tree.path("record/checked")) as f:
            return f.read().split("\n")
    except OSError:
        return []


def checked(tree):
    return tree.check("--checked", tree.path("record/checked"))


def no_record(tree):
    code, output, parsed = checked(tree)
    head = tree.head()
    return problems(
        parsed != EVERY_FILE and f"parsed {sorted(parsed)}, wanted every file",
        code != 0 and f"exit code {code}",
        record_lines(tree) != [tree.line(head), ""] and f"record {record_lines(tree)}, wanted HEAD {head}",
    ), output


def nearest_of_the_record(tree):
    # Recorded, the newest last: damaged lines, the base, an unknown commit
    # and the commit a.h changed in, one commit before HEAD.
    edit_header(tree)
    tree.commit("a")
    after_a = tree.head()
    tree.write("app/c.cpp", "// changed\n", "a")
    tree.commit("c")
    recorded(tree, "not a commit", tree.base, after_a[:20], "f" * 40, after_a + " ", after_a, "")
    code, output, parsed = checked(tree)
    return problems(
        parsed != {"app/c.cpp"} and f"parsed {sorted(parsed)}, wanted app/c.cpp alone (since {after_a})",
        code != 0 and f"exit code {code}",
    ), output


def not_an_ancestor(tree):
    # Recorded: the base, and a commit made on top of HEAD on another branch
    # (whose change is d.cpp's), which HEAD does not descend from.
    edit_header(tree)
    tree.commit("a")
    tree.git("checkout", "-q", "-b", "side")
    edit_source(tree)
    side = tree.head()
    tree.git("checkout", "-q", "main")
    recorded(tree, tree.base, side)
    code, output, parsed = checked(tree)
    return problems(parsed != REACH_OF_A and f"parsed {sorted(parsed)}, wanted the reach of a.h"), output


def older_ancestor_only(tree):
    edit_header(tree)
    tree.commit("a")
    recorded(tree, tree.base, "f" * 40)
    code, output, parsed = checked(tree)
    return problems(parsed != REACH_OF_A and f"parsed {sorted(parsed)}, wanted the reach of a.h"), output


def history_rewritten(tree):
    edit_header(tree)
    tree.commit("a")
    rewritten = tree.head()
    tree.git("commit", "-q", "--amend", "-m", "a, again")
    recorded(tree, rewritten)
    code, output, parsed = checked(tree)
    return problems(parsed != EVERY_FILE and f"parsed {sorted(parsed)}, wanted every file"), output


def shallow_clone(tree):
    edit_header(tree)
    tree.commit("a")
    recorded(tree, tree.base)
    clone = tree.top + "-shallow"
    subprocess.run(["git", "clone", "-q", "--depth", "1", "file://" + tree.top, clone], check=True,
                   capture_output=True, env=ENVIRONMENT)
    shutil.copytree(tree.path("build"), os.path.join(clone, "build"))
    with open(os.path.join(clone, "build/compile_commands.json"), "w") as f:
        with open(tree.path("build/compile_commands.json")) as original:
            f.write(original.read().replace(tree.top + "/", clone + "/").replace(f"-I{tree.top} ", f"-I{clone} "))
    shallow = Tree.__new__(Tree)
    shallow.top = clone
    code, output, parsed = shallow.check("--checked", tree.path("record/checked"))
    return problems(parsed != EVERY_FILE and f"parsed {sorted(parsed)}, wanted every file"), output


def huge_record(tree):
    # A sparse 64 GiB record whose last line names the base: read whole, it
    # would not fit in memory.
    recorded(tree, "")
    with open(tree.path("record/checked"), "r+") as f:
        f.truncate(64 << 30)
        f.seek(0, os.SEEK_END)
        f.write("\n" + tree.line(tree.base) + "\n")
    edit_source(tree)
    code, output, parsed = checked(tree)
    return problems(parsed != {"app/d.cpp"} and f"parsed {sorted(parsed)}, wanted app/d.cpp alone"), output


def cut_line(tree):
    # A writer stopped in the middle of its line: the next line is whole.
    recorded(tree, tree.base, tree.base[:17], cut=True)
    edit_source(tree)
    code, output, parsed = checked(tree)
    head = tree.head()
    lines = record_lines(tree)
    return problems(
        parsed != {"app/d.cpp"} and f"parsed {sorted(parsed)}, wanted app/d.cpp alone",
        lines[-2:] != [tree.line(head), ""] and f"record ends {lines[-3:]}, wanted HEAD {head} on a line of its own",
    ), output


def unreadable_record(tree):
    os.makedirs(tree.path("record/checked"))
    code, output, parsed = checked(tree)
    return problems(
        parsed != EVERY_FILE and f"parsed {sorted(parsed)}, wanted every file",
        code != 0 and f"exit code {code}",
        "cannot read the checked commits" not in output and "no word of the record it cannot read",
        "not recorded as checked" not in output and "no word of the record it cannot write",
    ), output


def record_is_a_link(tree):
    target = tree.path("record/elsewhere")
    os.makedirs(tree.path("record"))
    with open(target, "w") as f:
        f.write(tree.line(tree.base) + "\n")
    os.symlink(target, tree.path("record/checked"))
    edit_source(tree)
    code, output, parsed = checked(tree)
    with open(target) as f:
        kept = f.read()
    return problems(
        parsed != {"app/d.cpp"} and f"parsed {sorted(parsed)}, wanted app/d.cpp alone",
        kept != tree.line(tree.base) + "\n" and "the link's target was written",
        "not recorded as checked" not in output and "no word of the record it cannot write",
    ), output


def failed_check(tree):
    forget_include(tree)
    tree.commit("d uses a")
    recorded(tree, tree.base)
    code, output, parsed = checked(tree)
    return problems(
        code == 0 and "passed",
        record_lines(tree) != [tree.line(tree.base), ""] and f"record {record_lines(tree)}, wanted the base alone",
    ), output


def uncommitted_change(tree):
    recorded(tree, tree.base)
    edit_header(tree)
    code, output, parsed = checked(tree)
    return problems(
        parsed != REACH_OF_A and f"parsed {sorted(parsed)}, wanted the reach of a.h",
        record_lines(tree) != [tree.line(tree.base), ""] and f"record {record_lines(tree)}, wanted the base alone",
        "uncommitted changes" not in output and "no word of why HEAD was not recorded",
    ), output


def nothing_changed(tree):
    recorded(tree, tree.base)
    code, output, parsed = checked(tree)
    return problems(
        parsed and f"parsed {sorted(parsed)}, wanted nothing",
        code != 0 and f"exit code {code}",
    ), output


# A toolchain or flags other than those a record names: every file parsed,
# HEAD recorded with the new fingerprint, and the same run again parses
# nothing. Each row changes one thing of the toolchain the tree starts with.
TOOLCHAIN_CASES = [
    ("the flags every file is given", {"flags": "-DNDEBUG"}),
    ("the compiler's version", {"compiler": "13.1"}),
    ("Qt's version", {"qt": "6.7.0"}),
    ("cmake's version", {"cmake": "3.28.3"}),
]


def forget_parsed(tree):
    try:
        os.remove(tree.path("build/standalone/build.ninja"))
    except FileNotFoundError:
        pass


def toolchain_case(tree, changed):
    tree.use_toolchain()
    checked(tree)
    before = tree.line(tree.head())
    tree.use_toolchain(**changed)
    # What each run parses is what its build.ninja names.
    forget_parsed(tree)
    code, output, parsed = checked(tree)
    alone = len(tree.alone)
    after = tree.line(tree.head())
    lines = record_lines(tree)
    forget_parsed(tree)
    again = checked(tree)[2]
    return problems(
        parsed != EVERY_FILE and f"parsed {sorted(parsed)}, wanted every file",
        # The stamps of the first run do not stand for the second's parse.
        f"[{alone}/{alone}]" not in output and "ninja took the old stamps",
        code != 0 and f"exit code {code}",
        after == before and "the same fingerprint",
        lines != [before, after, ""] and f"record {lines}, wanted {before} then {after}",
        again and f"parsed {sorted(again)} the next time, wanted nothing",
    ), output


def commit_alone(tree):
    # A record of the time before fingerprints: its commits say nothing of
    # the toolchain.
    recorded(tree, "")
    with open(tree.path("record/checked"), "w") as f:
        f.write(tree.base + "\n")
    code, output, parsed = checked(tree)
    return problems(parsed != EVERY_FILE and f"parsed {sorted(parsed)}, wanted every file",
                    "another toolchain" not in output and "no word of the other toolchain"), output


RECORD_CASES = [
    ("no record: every file, then HEAD recorded", no_record),
    ("the nearest recorded ancestor, damaged and unknown lines passed over", nearest_of_the_record),
    ("a recorded commit HEAD does not descend from", not_an_ancestor),
    ("an older recorded ancestor", older_ancestor_only),
    ("a recorded commit rewritten since", history_rewritten),
    ("a shallow clone without the recorded commit", shallow_clone),
    ("a huge record", huge_record),
    ("a cut line", cut_line),
    ("a record that cannot be read", unreadable_record),
    ("a record that is a link", record_is_a_link),
    ("a check that fails records nothing", failed_check),
    ("uncommitted changes record nothing", uncommitted_change),
    ("HEAD recorded already", nothing_changed),
    ("a record of commits alone", commit_alone),
]


# A header is parsed on its own unless a file the check parses includes it
# before anything else. Each row adds files to the tree and checks every file
# (or the files given): the headers parsed on their own, and whether the check
# passes. A header that misses an include fails either way.
MISSES_STRING = "#pragma once\nusing Name = std::string;\n"
WHOLE = '#pragma once\n#include <string>\nusing Name = std::string;\n'
USES_NAME = "\nName e() { return {}; }\n"

FIRST_INCLUDE_CASES = [
    ("its source includes it first, the header alone misses an include",
     {"x/e.h": MISSES_STRING, "x/e.cpp": '#include "x/e.h"\n#include <string>' + USES_NAME}, (), set(), False),
    ("its source includes it first, after comments",
     {"x/e.h": WHOLE, "x/e.cpp": '// e\n/* the names */\n\n#include "e.h"' + USES_NAME}, (), set(), True),
    ("its source includes another header first; another file includes it first",
     {"x/e.h": MISSES_STRING, "x/e.cpp": '#include <string>\n#include "x/e.h"' + USES_NAME,
      "x/u.cpp": '#include "x/e.h"\n#include <string>\n'}, (), {"x/e.h"}, False),
    ("its source defines a macro before it",
     {"x/e.h": "#pragma once\ninline int e() { return E_VALUE; }\n",
      "x/e.cpp": '#define E_VALUE 1\n#include "x/e.h"\n'}, (), {"x/e.h"}, False),
    ("its source includes it first in a condition",
     {"x/e.h": MISSES_STRING, "x/e.cpp": '#if 1\n#include "x/e.h"\n#endif\n#include <string>\n'},
     (), {"x/e.h"}, False),
    ("no source of its own, a test file includes it first",
     {"x/f.h": MISSES_STRING, "x/f_test.cpp": '#include "x/f.h"\n#include <string>\n'}, (), set(), False),
    ("a header its source's header includes first",
     {"x/g.h": '#pragma once\n#include "x/h.h"\n', "x/h.h": MISSES_STRING,
      "x/g.cpp": '#include "x/g.h"\n#include <string>\n'}, (), set(), False),
    ("two headers that include each other first",
     {"lib/p.h": '#pragma once\n#include "lib/q.h"\n', "lib/q.h": '#pragma once\n#include "lib/p.h"\n'},
     (), {"lib/p.h", "lib/q.h"}, True),
    ("its source is not among the files given",
     {"x/e.h": MISSES_STRING, "x/e.cpp": '#include "x/e.h"\n#include <string>' + USES_NAME},
     ("x/e.h",), {"x/e.h"}, False),
]


def first_include_case(tree, files, given, alone_wanted, passes):
    tree.add(files)
    code, output, parsed = tree.check(*given)
    alone = {p for p in tree.alone & set(files) if p.endswith(".h")}
    wanted = set(given) or EVERY_FILE | set(files)
    return problems(
        parsed != wanted and f"checked {sorted(parsed)}, wanted {sorted(wanted)}",
        alone != alone_wanted and f"parsed {sorted(alone)} of the new headers on their own, wanted {sorted(alone_wanted)}",
        (code == 0) != passes and f"exit code {code}",
    ), output


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    script, scratch = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    shutil.rmtree(scratch, ignore_errors=True)
    cases = [(name, lambda tree, row=row: since_case(tree, *row)) for name, *row in SINCE_CASES]
    cases += RECORD_CASES
    cases += [(f"a header: {name}", lambda tree, row=row: first_include_case(tree, *row))
              for name, *row in FIRST_INCLUDE_CASES]
    cases += [(f"a changed toolchain: {name}", lambda tree, changed=changed: toolchain_case(tree, changed))
              for name, changed in TOOLCHAIN_CASES]
    failed = 0
    for number, (name, case) in enumerate(cases):
        tree = Tree(script, os.path.join(scratch, str(number)))
        failures, output = case(tree)
        if failures:
            failed += 1
            print(f"FAILED: {name}: " + "; ".join(failures) + "\n" + output)
    print(f"{len(cases) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
