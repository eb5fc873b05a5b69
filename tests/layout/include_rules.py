#!/usr/bin/env python3
"""Holds every source file's includes against the folders it may use.

Each folder may include from itself and from the folders below it, never
from one above: the engine (number/, units/) knows no desktop, the edit box
and the controls know nothing of accessibility, and desktop/ nothing of the
widgets. A file obeys the rule of the longest folder in RULES that holds
it. Usage: include_rules.py SOURCE_ROOT
"""

import pathlib
import re
import sys

# The number library's public headers: number.h and those it names, and
# the formulas' steps. The rest of number/ is its inner working.
NUMBER = ["number/number.h", "number/errors.h", "number/decimal_separator.h", "number/checked_arithmetic.h"]

# Folder: the folders (or single headers) its files may include.
RULES = {
    "number": ["number"],
    "units": NUMBER + ["units"],
    "cli": NUMBER + ["units", "cli"],
    "cli/batch": NUMBER + ["units", "cli"],
    "cli/io": ["cli/io", "cli/exit_status.h"],  # the statuses it ends with
    "cli/text": ["cli/text"],
    "desktop/x11": ["desktop/x11"],
    "desktop/accessibility_bus": ["desktop/accessibility_bus", "desktop/x11"],
    "ui/controls": ["ui/controls", "desktop"],
    "ui/edit_box": ["ui/edit_box", "desktop"],
    "ui/accessibility": ["ui/accessibility", "ui/edit_box", "ui/controls", "desktop"],
    "ui/windows": ["ui/windows", "ui/accessibility", "ui/edit_box", "ui/controls", "desktop", "units"] + NUMBER,
    "app": ["app", "ui", "desktop", "units"] + NUMBER,
    "testing": ["testing"],
}

# Folders built without Qt.
WITHOUT_QT = ["number", "units", "cli", "desktop/x11/atoms", "desktop/x11/display_accessibility_bus",
              "desktop/accessibility_bus/address", "desktop/accessibility_bus/probe",
              "desktop/accessibility_bus/bus_plan"]

SOURCE_SUFFIXES = {".h", ".cpp", ".inc"}
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s+<Q", re.MULTILINE)


def within(path, folder):
    return path == folder or path.startswith(folder + "/")


def rule_of(path):
    folders = [folder for folder in RULES if within(path, folder)]
    return max(folders, key=len) if folders else None


def faults_of(path, text):
    """The includes of the file at `path` (relative, with '/') that its rule refuses."""
    folder = rule_of(path)
    faults = []
    if folder is not None:
        for included in PROJECT_INCLUDE.findall(text):
            if "/" not in included:
                continue  # a file generated beside it (moc)
            if not any(within(included, allowed) for allowed in RULES[folder]):
                faults.append(f"{path}: includes {included}, above {folder}/")
    if any(within(path.rsplit(".", 1)[0], part) for part in WITHOUT_QT) and QT_INCLUDE.search(text):
        faults.append(f"{path}: includes Qt, which it is built without")
    return faults


def check_tree(root):
    faults = []
    seen = set()
    for file in sorted(root.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        path = file.relative_to(root).as_posix()
        if path.split("/", 1)[0].startswith("build"):
            continue
        folder = rule_of(path)
        if folder is not None:
            seen.add(folder)
        faults += faults_of(path, file.read_text(encoding="utf-8", errors="replace"))
    # A folder renamed without its rule would go unchecked.
    faults += [f"{folder}/: no source file there to check" for folder in sorted(set(RULES) - seen)]
    return faults


def main():
    # The rules refuse what they must, or the check below would prove nothing.
    assert faults_of("ui/edit_box/edit_box.cpp", '#include "ui/accessibility/announce.h"\n')
    assert faults_of("units/catalogue.cpp", '#include "ui/controls/controls.h"\n')
    assert faults_of("number/read_number.cpp", "#include <QString>\n")
    assert faults_of("cli/batch/batch.cpp", '#include "number/kernels/fpu_scope.h"\n')
    assert not faults_of("ui/windows/main_window.cpp", '#include "ui/accessibility/announce.h"\n')

    faults = check_tree(pathlib.Path(sys.argv[1]))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
