#!/usr/bin/env python3
"""Old engine against new, byte for byte: writes a fixed mix of hard --batch
lines, runs two builds of quantivo-convert on them (with the full stop and
with the comma as separator) and compares their answers.

  batch_equivalence.py OLD_CONVERTER NEW_CONVERTER [--lines N] [--seed S]

The lines cover every category and ordered pair, indices out of range and
by name, bad fields, blanks, signs, empty texts, long mantissas, exponents
near the edges of the extended range (4932, 4951, 4999) and beyond,
denormals and texts that only a careful rounding gets right. Prints the
line count and the md5 of each output; exits 1 on the first difference.

One difference is expected against a converter from before names told
which field they failed in: where the old one answered a name it did not
know with "Error<TAB>from index is not an integer" (or category, to), the
new one may say "Error<TAB>unknown unit 'fot' in FROM" and the like. Such
lines are counted and shown apart; any other difference fails."""
import argparse
import hashlib
import os
import random
import re
import subprocess
import sys
import tempfile

UNIT_COUNTS = [7, 4, 3, 5, 3, 3, 3, 6, 9, 6, 5, 15, 3, 3, 5, 5, 7, 5, 7, 8, 6, 2, 3, 5, 8]
NAMES = ["Length", "Meter", "Foot", "m", "ft", "degC", "degF", "K", "kWh", "mH", "G", "g", "Temperature", "Bad", ""]


def digits(r, count, first_non_zero=True):
    head = r.choice("123456789") if first_non_zero else r.choice("0123456789")
    return head + "".join(r.choice("0123456789") for _ in range(count - 1)) if count > 0 else ""


def mantissa(r):
    kind = r.random()
    if kind < 0.3:
        return digits(r, r.randint(1, 4))
    if kind < 0.55:
        return digits(r, r.randint(1, 6)) + "." + digits(r, r.randint(0, 8), False)
    if kind < 0.7:  # around 18 to 20 digits, where 64 bits run out
        whole = r.randint(15, 22)
        point = r.randint(0, whole)
        text = digits(r, whole)
        return text[:point] + "." + text[point:] if r.random() < 0.5 else text
    if kind < 0.8:  # long: dropped digits
        return digits(r, r.randint(21, 80)) + ("." + digits(r, r.randint(0, 40), False) if r.random() < 0.5 else "")
    if kind < 0.85:
        return "0." + "0" * r.randint(0, 30) + digits(r, r.randint(1, 25))
    if kind < 0.9:  # nines and halves that carry
        return r.choice(["9" * r.randint(1, 25), "0.5", "1.5", "2.5", "6.5625", "9.9995", "9.99949999",
                         "99995", "1.00005", "0", "0.0", "00", ".5", "5.", "."])
    if kind < 0.93:
        return digits(r, r.randint(300, 5000))
    return digits(r, r.randint(1, 3))


def exponent(r):
    kind = r.random()
    if kind < 0.45:
        return ""
    letter = r.choice("Ee")
    sign = r.choice(["", "+", "-", "-"])
    if kind < 0.7:
        value = r.randint(0, 40)
    elif kind < 0.9:  # the edges of the range: overflow, denormals, zero
        value = r.choice([4931, 4932, 4933, 4940, 4950, 4951, 4952, 4960, 4999, 5000, 5001, 5119, 5120, 9999,
                          4900, 4928, 4929, 4930, 4945, 4966])
        value += r.randint(-3, 3)
    else:
        value = r.randint(0, 6000)
    text = str(value)
    if r.random() < 0.05:
        text = "0" * r.randint(1, 4) + text
    if r.random() < 0.02:
        text = ""
    return letter + sign + text


def number_text(r):
    kind = r.random()
    if kind < 0.03:
        return ""
    if kind < 0.05:
        return " " * r.randint(1, 4)
    if kind < 0.09:  # refused by the grammar
        return r.choice(["abc", "1e", "e5", "--1", "+-2", "1..2", "1,2.3", "1 2", "0x10", "inf", "nan", "1e+",
                         "- 5", "1e5000", "1e-5000", "\t1", "1\t", "１", "1e4999", "١"])
    text = mantissa(r) + exponent(r)
    if r.random() < 0.2:
        text = r.choice(["-", "+"]) + text
    if r.random() < 0.08:
        text = " " * r.randint(1, 3) + text
    if r.random() < 0.08:
        text = text + " " * r.randint(1, 3)
    if r.random() < 0.05:
        text = text.replace(".", ",")
    return text


def index_field(r, count):
    kind = r.random()
    if kind < 0.93:
        return str(r.randrange(count))
    if kind < 0.96:
        return r.choice(["-1", str(count), "99999", "007", "+1", " 1", "x", "", "2147483648"])
    return r.choice(NAMES)


def line(r):
    kind = r.random()
    if kind < 0.005:
        return r.choice(["", "1\t2", "garbage", "0\t1\t2", "\t\t\t"])
    category = r.randrange(len(UNIT_COUNTS))
    if r.random() < 0.3:
        category = 22  # the formulas
    units = UNIT_COUNTS[category]
    fields = [index_field(r, len(UNIT_COUNTS)) if r.random() < 0.05 else str(category),
              index_field(r, units), index_field(r, units)]
    end = "\r" if r.random() < 0.01 else ""
    return "\t".join(fields) + "\t" + number_text(r) + end


def run(converter, source, separator, target):
    with open(source, "rb") as stdin, open(target, "wb") as stdout:
        subprocess.run([converter, "--batch", "--separator=" + separator], stdin=stdin, stdout=stdout, check=False)
    digest = hashlib.md5()
    with open(target, "rb") as answers:
        for block in iter(lambda: answers.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


OLD_FIELD_ERROR = re.compile(rb"^Error\t(category|from|to) index is not an integer\n$")
NEW_FIELD_ERROR = re.compile(rb"^Error\t(unknown (unit|category) '.*' in (CATEGORY|FROM|TO)|unit '.*' in (FROM|TO) "
                             rb"needs a CATEGORY of the catalogue)\n$")


def compare_lines(old_path, new_path, source_path):
    """The old and new answers line by line: the count of field errors that
    now name their field, or the first other difference (line number, old,
    new, input)."""
    renamed = 0
    with open(old_path, "rb") as old, open(new_path, "rb") as new, open(source_path, "rb") as source:
        for number, (a, b, given) in enumerate(zip(old, new, source), start=1):
            if a == b:
                continue
            if OLD_FIELD_ERROR.match(a) and NEW_FIELD_ERROR.match(b):
                renamed += 1
                continue
            return renamed, (number, a, b, given)
        if old.read(1) or new.read(1):
            return renamed, ("end", b"", b"", b"")
    return renamed, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--lines", type=int, default=10_000_000)
    parser.add_argument("--seed", type=int, default=20260101)
    args = parser.parse_args()

    r = random.Random(args.seed)
    status = 0
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "lines")
        with open(source, "w", encoding="utf-8", newline="") as out:
            for _ in range(args.lines):
                out.write(line(r) + "\n")
        for separator in [".", ","]:
            old = run(args.old, source, separator, os.path.join(folder, "old"))
            new = run(args.new, source, separator, os.path.join(folder, "new"))
            print(f"separator {separator!r}: {args.lines} lines, old md5 {old}, new md5 {new}: "
                  f"{'same' if old == new else 'different'}")
            if old != new:
                renamed, first = compare_lines(os.path.join(folder, "old"), os.path.join(folder, "new"), source)
                print(f"  {renamed} answers to unknown names now name their field")
                if first is not None:
                    print(f"  DIFFERENT at line {first[0]}: input {first[3]!r}: old {first[1]!r}, new {first[2]!r}")
                    status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
