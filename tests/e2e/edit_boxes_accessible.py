"""The input and result boxes as a screen reader sees them over AT-SPI.

Run by edit_boxes_accessible_test.sh while the program runs. Argument: the
phase, "typed" (the input box holds 2.50 and Convert was pressed),
"pasted" (a million zeros and a 7 were pasted and converted), "nul" (1, 2
and 3 with a NUL between each were pasted) or "help"
(the help window is shown: its read-only memos are asked to change).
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


# Every change that EditableText can ask for, with what it would leave of
# a text "abc" were it made.
CHANGES = [
    ("setTextContents", lambda e: e.setTextContents("x")),
    ("insertText", lambda e: e.insertText(0, "x", 1)),
    ("deleteText", lambda e: e.deleteText(0, 1)),
    ("cutText", lambda e: e.cutText(0, 1)),
    ("pasteText", lambda e: e.pasteText(0)),
]


def refuses_every_change(node):
    """A read-only text answers False to each change and keeps its text."""
    before = text_of(node)
    for name, change in CHANGES:
        answer = change(node.queryEditableText())
        check(answer is False, f"{node.name}: {name} answered {answer!r}")
        after = text_of(node)
        check(after == before, f"{node.name}: {name} changed the text to {after[:40]!r}")


app = program()
if sys.argv[1] == "nul":
    # D-Bus strings end at a NUL: it is read as the symbol for null.
    edit1 = box(app, "Number to convert")
    count = until(lambda: edit1.queryText().characterCount, 5)
    check(count == 5, f"the input box has {count} characters")
    shown = text_of(edit1)
    check(shown == "1\u24002\u24003", f"the input box reads {shown!r}")
    print("ok nul")
    sys.exit(0)
if sys.argv[1] == "help":
    for name in ("Physical constants", "Help"):
        memo = find(app, lambda n: n.name == name and n.getRole() == pyatspi.ROLE_TEXT)
        check(memo is not None, f"no memo named {name!r}")
        check("read only" in states(memo), f"{name} states {states(memo)}")
        check(len(text_of(memo)) > 10, f"{name} holds no text")
        refuses_every_change(memo)
    print("ok help")
    sys.exit(0)
edit1 = box(app, "Number to convert")
edit2 = box(app, "Result")
for node in (edit1, edit2):
    check(node.getRole() == pyatspi.ROLE_TEXT, f"{node.name} has the role {node.getRoleName()}")
    node.queryEditableText()  # raises without the interface
check("editable" in states(edit1) and "read only" not in states(edit1), f"input box states {states(edit1)}")
check("read only" in states(edit2) and "editable" not in states(edit2), f"result box states {states(edit2)}")

if sys.argv[1] == "typed":
    # The drop-down lists are named for what they choose, the unit shown
    # being their value (Area: Sq. m to Sq. cm).
    for name, unit in (("From unit", "Sq. m"), ("To unit", "Sq. cm")):
        combo = find(app, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX and n.name == name)
        check(combo is not None, f"no drop-down list named {name!r}")
        shown = text_of(combo)
        check(shown == unit, f"{name} reads {shown!r}, not {unit!r}")
        check(combo.childCount == 1, f"{name} has {combo.childCount} children")
        entries = combo.getChildAtIndex(0)
        check(entries.getRole() == pyatspi.ROLE_LIST and entries.childCount > 3, f"{name} drops down no list")
    shown = until(lambda: text_of(edit1), "2.50")
    check(shown == "2.50", f"the input box reads {shown!r}")
    check(edit1.queryText().caretOffset == 4, f"the caret is at {edit1.queryText().caretOffset}")
    shown = until(lambda: text_of(edit2), "2.500E+4")
    check(shown == "2.500E+4", f"the result box reads {shown!r}")
    refuses_every_change(edit2)
    # The input box takes a change and says so.
    check(edit1.queryEditableText().setTextContents("7") is True, "the input box refused a change")
    check(until(lambda: text_of(edit1), "7") == "7", "the input box did not take the change")
    check(edit1.queryEditableText().setTextContents("2.50") is True, "the input box refused a change")
else:
    count = until(lambda: edit1.queryText().characterCount, 1_000_001)
    check(count == 1_000_001, f"the input box has {count} characters")
    check(text_of(edit1, 999_998, 1_000_001) == "007", "the pasted text's end is not read")
    shown = until(lambda: text_of(edit2), "7.000E+4")
    check(shown == "7.000E+4", f"the result box reads {shown!r}")
print("ok", sys.argv[1])
