"""The input and result boxes as a screen reader sees them over AT-SPI.

Run by edit_boxes_accessible_test.sh while the program runs. Argument: the
phase, "typed" (the input box holds 2.50 and Convert was pressed) or
"pasted" (a million zeros and a 7 were pasted and converted).
"""
import sys

import pyatspi

from atspi_helpers import check, find, program, until


def box(app, name):
    found = find(app, lambda n: n.name == name)
    if found is None:
        sys.exit(f"FAIL: no accessible object named {name!r}")
    return found


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def text_of(node, start=0, end=-1):
    return node.queryText().getText(start, end)


app = program()
edit1 = box(app, "Number to convert")
edit2 = box(app, "Result")
for node in (edit1, edit2):
    check(node.getRole() == pyatspi.ROLE_TEXT, f"{node.name} has the role {node.getRoleName()}")
    node.queryEditableText()  # raises without the interface
check("editable" in states(edit1) and "read only" not in states(edit1), f"input box states {states(edit1)}")
check("read only" in states(edit2) and "editable" not in states(edit2), f"result box states {states(edit2)}")

if sys.argv[1] == "typed":
    shown = until(lambda: text_of(edit1), "2.50")
    check(shown == "2.50", f"the input box reads {shown!r}")
    check(edit1.queryText().caretOffset == 4, f"the caret is at {edit1.queryText().caretOffset}")
    shown = until(lambda: text_of(edit2), "2.500E+4")
    check(shown == "2.500E+4", f"the result box reads {shown!r}")
else:
    count = until(lambda: edit1.queryText().characterCount, 1_000_001)
    check(count == 1_000_001, f"the input box has {count} characters")
    check(text_of(edit1, 999_998, 1_000_001) == "007", "the pasted text's end is not read")
    shown = until(lambda: text_of(edit2), "7.000E+4")
    check(shown == "7.000E+4", f"the result box reads {shown!r}")
print("ok", sys.argv[1])
