"""A screen reader's questions about the text around an offset, over AT-SPI.

Run by edit_boxes_text_queries_test.sh while the program runs. Argument: the
phase, "boxes" (the result box holds 2.500E+4; the input box is given each
text of the table) or "memos" (the constants and help window is open).

Every question is asked under a time limit: Qt's default answers loop for
ever at the end of a text. The boxes' answers are checked against a model
of their own: the items of a text are what lies between its item
boundaries (each start and end of a word; every character; the text's
start and end for a sentence), and at, before and after read them off as
Qt means them.
"""
import bisect
import re
import sys

import pyatspi
from gi.repository import Atspi

from atspi_helpers import check, program, text_control, until

LIMIT = 10  # seconds for one answer, however long the text
Atspi.set_timeout(LIMIT * 1000, LIMIT * 1000)

# AT-SPI's boundary types and the unit Qt answers each with.
BOUNDARIES = {
    pyatspi.TEXT_BOUNDARY_CHAR: "char",
    pyatspi.TEXT_BOUNDARY_WORD_START: "word",
    pyatspi.TEXT_BOUNDARY_WORD_END: "word",
    pyatspi.TEXT_BOUNDARY_SENTENCE_START: "sentence",
    pyatspi.TEXT_BOUNDARY_SENTENCE_END: "sentence",
    pyatspi.TEXT_BOUNDARY_LINE_START: "line",
    pyatspi.TEXT_BOUNDARY_LINE_END: "line",
}
# One of each pair: Qt answers the start and end kinds alike.
STARTS = (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
          pyatspi.TEXT_BOUNDARY_LINE_START)
QUESTIONS = ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset")

# Words of the table's texts: runs of letters and of digits with full
# stops between digits. Good for these texts only (no full stop, comma or
# apostrophe between letters).
WORD = re.compile(r"(?:[0-9]+(?:\.[0-9]+)*|[A-Za-z\u0621-\u064a])+")


def ask(text_interface, question, offset, boundary, where):
    try:
        return tuple(getattr(text_interface, question)(offset, boundary))
    except Exception as error:  # the call's time ran out, or the program is gone
        sys.exit(f"FAIL: {question}({offset}, {boundary}) of {where} gave no answer within {LIMIT} s: {error}")


class Items:
    """The item boundaries of a text for a unit, sorted."""

    def __init__(self, text, unit):
        self.every = unit == "char" and bool(text)  # every offset, without a list
        self.bounds = []
        self.length = len(text)
        if unit == "sentence" and text:
            self.bounds = [0, len(text)]
        elif unit == "line" and text:  # each line up to and with its line feed
            self.bounds = sorted({0, len(text)} | {i + 1 for i, c in enumerate(text) if c == "\n"})
        elif unit == "word":
            found = set()
            for word in WORD.finditer(text):
                found.update((word.start(), word.end()))
            self.bounds = sorted(found)

    def last_at_or_before(self, p):
        if self.every:
            return p
        i = bisect.bisect_right(self.bounds, p)
        return self.bounds[i - 1] if i else -1

    def first_after(self, p):
        if self.every:
            return p + 1 if p < self.length else -1
        i = bisect.bisect_right(self.bounds, p)
        return self.bounds[i] if i < len(self.bounds) else -1


def expected(text, items, unit, question, offset):
    """(text, start, end) as the model has it."""
    n = len(text)
    none = ("", -1, -1)
    if offset == -1:
        offset = n
    if n == 0 or offset < 0 or offset > n:
        return none
    last_at_or_before, first_after = items.last_at_or_before, items.first_after
    if unit == "line" and offset == n:  # the end is on the last line
        offset = n - 1
    if question == "getTextAtOffset":
        if unit == "char" and offset == n:
            return none
        start = max(last_at_or_before(offset), 0)
        end = first_after(start)
        end = n if end < 0 else end
    elif question == "getTextBeforeOffset":
        end = last_at_or_before(offset)
        if offset == 0 or end <= 0:
            return none
        start = max(last_at_or_before(end - 1), 0)
    else:
        if offset == n:
            return none
        start = first_after(offset)
        if start < 0 or start == n:
            return none
        end = first_after(start)
        end = n if end < 0 else end
    return (text[start:end], start, end)


def check_offsets(node, text, offsets, where, boundaries=BOUNDARIES):
    interface = node.queryText()
    models = {unit: Items(text, unit) for unit in set(boundaries.values())}
    for offset in offsets:
        for boundary, unit in boundaries.items():
            for question in QUESTIONS:
                got = ask(interface, question, offset, boundary, where)
                want = expected(text, models[unit], unit, question, offset)
                if got != want:
                    shown = lambda a: (a[0][:40] + ("..." if len(a[0]) > 40 else ""),) + a[1:]
                    sys.exit(f"FAIL: {question}({offset}, {unit}) of {where}: {shown(got)} where {shown(want)}")


def check_pieces(node, text, offsets, where):
    """Each answer is a piece of the text where its offsets say."""
    interface = node.queryText()
    for offset in offsets:
        for boundary in STARTS:
            for question in QUESTIONS:
                piece, start, end = ask(interface, question, offset, boundary, where)
                check(start == end == -1 and piece == "" or 0 <= start <= end <= len(text) and text[start:end] == piece,
                      f"{question}({offset}, {boundary}) of {where} gave {(piece, start, end)}")


def put_text(node, text):
    node.queryEditableText().setTextContents(text)
    count = until(lambda: node.queryText().characterCount, len(text))
    check(count == len(text), f"the input box holds {count} characters, not {len(text)}")


def boxes(app):
    edit1 = text_control(app, "Number to convert")
    edit2 = text_control(app, "Result")
    result = until(lambda: edit2.queryText().getText(0, -1), "2.500E+4")
    check(result == "2.500E+4", f"the result box reads {result!r}")
    check_offsets(edit2, result, range(-1, len(result) + 2), "the result box")
    table = ["12", "-17.7777777777778", "  1 2  ", "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645", ""]
    for text in table:
        put_text(edit1, text)
        check_offsets(edit1, text, range(-1, len(text) + 2), f"{text!r}")
    # Offsets count characters, as AT-SPI does, not UTF-16 units: emoji
    # beyond the Basic Multilingual Plane, a skin tone and a flag.
    emoji = "1\U0001F600\U0001F44D\U0001F3FD2\U0001F1EB\U0001F1F7 3"
    put_text(edit1, emoji)
    got = edit1.queryText().getText(0, -1)
    check(got == emoji, f"the input box reads {got!r}, not {emoji!r}")
    check(edit1.queryText().getText(1, 4) == emoji[1:4], "a piece of the emoji text is read at the wrong offsets")
    check_pieces(edit1, emoji, range(-1, len(emoji) + 2), "the emoji text")
    # Ten million characters of short words, at a sample of offsets; the
    # pieces as long as the text (a sentence, a line) at fewer of them.
    long_text = ("-17.5 12  " * 1_000_000)
    put_text(edit1, long_text)
    n = len(long_text)
    near = [0, 1, 2, 5, 6, 9, 10, n // 2, n // 2 + 3, n - 4, n - 3, n - 1, n, -1, n + 1]
    words = {b: u for b, u in BOUNDARIES.items() if u in ("char", "word")}
    check_offsets(edit1, long_text, near + list(range(4_999_990, 5_000_011)), "the long text", words)
    whole = {pyatspi.TEXT_BOUNDARY_SENTENCE_START: "sentence", pyatspi.TEXT_BOUNDARY_LINE_START: "line"}
    check_offsets(edit1, long_text, [0, n // 2, n], "the long text", whole)
    put_text(edit1, "2.50")


def memos(app):
    """The memos' answers arrive in time, say what their text holds there,
    and read characters and lines as the model has them at every offset;
    the word and sentence before an offset end where the one at it starts
    or earlier, and the one after it starts where that ends or later."""
    found = [text_control(app, "Physical constants"), text_control(app, "Help")]
    for memo in found:
        interface = memo.queryText()
        text = interface.getText(0, -1)
        check(len(text) > 400, f"the memo {memo.name} holds {len(text)} characters")
        check(interface.characterCount == len(text), f"the memo {memo.name} counts {interface.characterCount}")
        check("\n" in text, f"the memo {memo.name} has one line")
        offsets = range(-1, len(text) + 2)
        check_pieces(memo, text, offsets, memo.name)
        exact = {b: u for b, u in BOUNDARIES.items() if u in ("char", "line")}
        check_offsets(memo, text, offsets, memo.name, exact)
        for offset in range(len(text) + 1):
            for boundary in (pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_SENTENCE_START):
                _, at_start, at_end = ask(interface, "getTextAtOffset", offset, boundary, memo.name)
                _, before_start, before_end = ask(interface, "getTextBeforeOffset", offset, boundary, memo.name)
                _, after_start, after_end = ask(interface, "getTextAfterOffset", offset, boundary, memo.name)
                where = f"{memo.name} at {offset} ({boundary})"
                check(before_start == -1 or before_end <= at_start, f"the piece before is not before: {where}")
                check(after_start == -1 or after_start >= at_end, f"the piece after is not after: {where}")


app = program()
{"boxes": boxes, "memos": memos}[sys.argv[1]](app)
print("ok", sys.argv[1])
