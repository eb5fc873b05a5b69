#!/usr/bin/env python3
"""The catalogue's factors against today's exact definitions of its units.

  catalogue_definitions.py [--man]

Reads the factor tables from units/tables/*.cpp as they are written, holds
every cell against the ratio of its two units' definitions (SI 2019, the
international yard and pound of 1959, the IAU astronomical unit), and lists
the cells that differ from it by more than their rounding: half a unit of
the fourth significant digit, or of the last digit written where a cell has
more. Plain output lists each such cell; --man writes the manual page's
section that names the units whose rows and columns they lie in."""
import argparse
import math
import os
import re
import sys
from fractions import Fraction as F

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "units", "tables")
CATALOGUE = os.path.join(HERE, "..", "units", "catalogue_records.h")

PI = F("3.14159265358979323846264338327950288419716939937510")
C_CGS = F(29979245800)  # the speed of light in cm/s
INCH = F("0.0254")
FOOT = F("0.3048")
POUND = F("0.45359237")
GRAVITY = F("9.80665")
LBF = POUND * GRAVITY
FOOT_POUND = FOOT * LBF
HORSEPOWER = 550 * FOOT_POUND
BTU = F("1055.05585262")  # International Table
CALORIE = F("4.184")      # thermochemical
CIRCULAR_MIL = PI / 4 * (INCH / 1000) ** 2
EV = F("1.602176634e-19")
AU = F(149597870700)
YEAR = F(36525, 100) * 86400  # the Julian year, as the light-year takes it

# By category, in the catalogue's unit order: each unit in SI (the units of
# the magnetic CGS systems through their coherent SI equivalents).
DEFINITIONS = {
    "Area": [1, F(1, 10**4), FOOT**2, INCH**2, CIRCULAR_MIL, 43560 * FOOT**2, F(1, 10**28)],
    "Capacitance": [F(10**9), 1, F(1, 10**6), F(10**9) / C_CGS**2],
    "Density": [LBF / FOOT / FOOT**3, 1, 1000],
    "ElectricCharge": [10, 3600, 1, F("6.02214076e23") * EV / F(1), 10 / C_CGS],
    "ElectricCurrent": [10, 1, 10 / C_CGS],
    "ElectricPotential": [F(1, 10**8), 1, C_CGS / 10**8],
    "ElectricResistance": [F(1, 10**9), 1, C_CGS**2 / 10**9],
    "ElectricResistivity": [F(1, 10**11), F(1, 10**8), F(1, 100), C_CGS**2 / 10**11, 1, CIRCULAR_MIL / FOOT],
    "Energy": [BTU, F(1, 10**7), FOOT_POUND, HORSEPOWER * 3600, 1, CALORIE, F(36 * 10**5), EV, EV * 10**6],
    "Force": [F(1, 10**5), 1, LBF, POUND * FOOT, GRAVITY / 1000, GRAVITY],
    "Inductance": [F(1, 10**9), 1, F(1, 10**6), F(1, 1000), C_CGS**2 / 10**9],
    "Length": [F(1, 100), 1, 1000, INCH, FOOT, 5280 * FOOT, 1852, F(1, 10**6), 6 * FOOT, 3 * FOOT,
               F(1, 10**10), 648000 / PI * AU, F(299792458) * YEAR, F("1.00207697e-13"), F(33, 2) * FOOT],
    "MagneticFlux": [F(1, 10**8), F(1, 10**5), 1],
    "MagnetomotiveForce": [10, 1, 10 / (4 * PI)],
    "MagneticFieldStrength": [1000, 100, 1 / INCH, 1, 1000 / (4 * PI)],
    "MagneticInduction": [F(1, 10**4), F(1, 10**5) / INCH**2, 1, F(1, 10**7), F(1, 10**9)],
    "Mass": [F(1, 1000), 1, LBF / FOOT, F("1.66053906660e-27"), POUND / 16, POUND, 2000 * POUND],
    "PlaneAngle": [PI / 180, PI / 10800, PI / 648000, 1, 2 * PI],
    "Power": [BTU / 3600, FOOT_POUND / 60, FOOT_POUND, HORSEPOWER, CALORIE, 1000, 1],
    "Pressure": [101325, F(1, 10), F("249.08891"), F("1333.22387415"), 1, LBF / INCH**2, LBF / FOOT**2,
                 10**5],
    "Speed": [FOOT, F(1000, 3600), 1, 5280 * FOOT / 3600, F(1, 100), F(1852, 3600)],
    "SolidAngle": [4 * PI, 1],
    "Time": [YEAR, 86400, 3600, 60, 1],
    "Volume": [1, F(1, 10**6), F(1, 1000), FOOT**3, INCH**3, 231 * INCH**3, F("4.54609e-3"),
               231 * INCH**3 / 8],
}

# Where a definition is a choice among several in use, what the others are.
NOTES = {
    ("Energy", 5): "the thermochemical calorie; the International Table calorie is 4.1868 J",
    ("Power", 4): "the thermochemical calorie per second",
    ("Time", 0): "the Julian year of 365.25 days",
}

LITERAL = re.compile(r"(1\.0L\s*/\s*)?([0-9][0-9.]*(?:e[-+]?[0-9]+)?)L|Same")


def read_tables():
    """{table name: (unit names, [(text, value, digits) or None per cell])}"""
    catalogue = open(CATALOGUE, encoding="utf-8").read()
    # Each unit's record opens with its index and its From list's name.
    unit_names = {name: re.findall(r'^\s*\{\d+, "([^"]*)"', records, re.M) for name, records in
                  re.findall(r"constexpr UnitRecord k(\w+)\[\] = \{(.*?)\n\};", catalogue, re.S)}
    tables = {}
    for name in sorted(os.listdir(TABLES)):
        if not name.endswith(".cpp"):
            continue
        source = open(os.path.join(TABLES, name), encoding="utf-8").read()
        for match in re.finditer(r"// \w[^\n]*\n((?://[^\n]*\n)+)constexpr long double k(\w+)\[\d+ \* \d+\] = \{(.*?)\};",
                                 source, re.S):
            cells = []
            body = re.sub(r"//[^\n]*", "", match.group(3))
            for literal in LITERAL.finditer(body):
                if literal.group(0) == "Same":
                    cells.append(None)
                    continue
                text = literal.group(2)
                value = F(text)
                # Significant digits as written: 101300.0 and 0.0109 have
                # four and three; an exact 1000.0 or 1e-7 has one.
                digits = max(len(text.split("e")[0].replace(".", "").strip("0")), 1)
                if literal.group(1):
                    value = 1 / value
                    text = "1/" + text
                cells.append((text, value, digits))
            tables[match.group(2)] = (unit_names[match.group(2)], cells)
    return tables


def off_cells(tables):
    """(category, from, to, text, value, exact) for every cell beyond its
    rounding."""
    found = []
    for category, definitions in DEFINITIONS.items():
        names, cells = tables[category]
        n = len(definitions)
        assert len(cells) == n * n, category
        for f in range(n):
            for t in range(n):
                cell = cells[f * n + t]
                if cell is None:
                    continue
                text, value, digits = cell
                exact = F(definitions[f]) / F(definitions[t])
                place = math.floor(math.log10(abs(float(exact))))
                tolerance = F(10) ** (place - digits + 1) / 2
                if abs(value - exact) > tolerance * F(1000001, 1000000):
                    found.append((category, f, t, text, value, exact))
    return found


# The SI unit each category's values are given in, as the page writes it.
SI_UNITS = {
    "Area": "m²", "Capacitance": "F", "Density": "kg/m³", "ElectricCharge": "C", "ElectricCurrent": "A",
    "ElectricPotential": "V", "ElectricResistance": "Ω", "ElectricResistivity": "Ω·m", "Energy": "J",
    "Force": "N", "Inductance": "H", "Length": "m", "MagneticFlux": "Wb", "MagnetomotiveForce": "A",
    "MagneticFieldStrength": "A/m", "MagneticInduction": "T", "Mass": "kg", "PlaneAngle": "rad", "Power": "W",
    "Pressure": "Pa", "Speed": "m/s", "SolidAngle": "sr", "Time": "s", "Volume": "m³",
}
CATEGORY_NAMES = {
    "ElectricCharge": "Electric charge", "ElectricCurrent": "Electric current",
    "ElectricPotential": "El. potential,electromot force", "ElectricResistance": "Electric resistance",
    "ElectricResistivity": "Electric resistivity", "Energy": "Energy,work,heat", "MagneticFlux": "Magnetic flux",
    "MagnetomotiveForce": "Magnetomotive force", "MagneticFieldStrength": "Mag. field strength",
    "MagneticInduction": "Magnetic induction", "PlaneAngle": "Plane angle", "SolidAngle": "Solid angle",
}
NOTABLE = 0.001  # cells further off than this are named one by one


def number(value, digits=4):
    """Significant digits in the page's own form: 4.048, 3.084e16."""
    text = f"{float(value):.{digits}g}"
    mantissa, _, power = text.partition("e")
    return mantissa + ("e" + str(int(power)) if power else "")


def rounds_to(value, exact, digits=4):
    """Whether `value` is `exact` within half a unit of its 4th digit."""
    place = math.floor(math.log10(abs(float(exact))))
    return abs(value - exact) <= F(10) ** (place - digits + 1) / 2


def wrapped(text):
    """A paragraph in lines of at most 78 bytes, none starting as a request."""
    lines, line = [], ""
    for word in text.split(" "):
        if line and len((line + " " + word).encode()) > 78:
            lines.append(line)
            line = word
        else:
            line = (line + " " + word) if line else word
    lines.append(line)
    return [("\\&" + l) if l[0] in ".'" else l for l in lines]


def man_section(tables, found):
    """The manual page's section: per category, the units whose rows and
    columns rest on another value than today's, then the further cells."""
    by_category = {}
    for category, *cell in found:
        by_category.setdefault(category, []).append(tuple(cell))
    lines = [".SH CATALOGUE VALUES"]
    lines += wrapped("The factors are the catalogue's, the same in the converter and in the window, and they stay "
                     "as they are. Most are today's definitions rounded to the digits they are written with. These "
                     "differ by more than that, held against the SI of 2019, the international yard and pound of "
                     "1959, the thermochemical calorie (4.184 J), the Julian year (365.25 days) and the "
                     "astronomical unit of 2012; a value compared with another tool can differ for these reasons "
                     "alone.")
    for category in DEFINITIONS:
        cells = by_category.get(category)
        if not cells:
            continue
        names, table = tables[category]
        definitions = DEFINITIONS[category]
        n = len(definitions)
        # A unit whose cells imply, by their median, another value than its
        # definition rests on a value of its own.
        own = []
        parts = []
        for u in range(n):
            implied = sorted([table[u * n + t][1] * F(definitions[t]) for t in range(n) if t != u] +
                             [F(definitions[f]) / table[f * n + u][1] for f in range(n) if f != u])
            middle = implied[len(implied) // 2]
            involved = sum(1 for f, t, *_ in cells if u in (f, t))
            if n > 2 and involved * 2 >= 2 * (n - 1) and not rounds_to(middle, F(definitions[u])):
                own.append(u)
                parts.append(f"the {names[u]}'s row and column rest on about {number(middle)} {SI_UNITS[category]}"
                             f" (today {number(definitions[u], 6)})")
        rest = [c for c in cells if c[0] not in own and c[1] not in own]

        def off(cell):
            return abs(float(cell[3] / cell[4]) - 1)

        named = sorted((c for c in rest if off(c) > NOTABLE), key=off, reverse=True)
        for f, t, text, value, exact in named:
            parts.append(f"{names[f]} to {names[t]} {number(value)} (today {number(exact, 5)})")
        small = [c for c in rest if off(c) <= NOTABLE]
        if small:
            if len(small) <= 2:
                which = ", ".join(f"{names[f]} to {names[t]}" for f, t, *_ in small)
            else:
                counts = {}
                for f, t, *_ in small:
                    for u in (f, t):
                        counts[u] = counts.get(u, 0) + 1
                most = sorted(counts, key=lambda u: (-counts[u], u))[:3]
                which = "most of them of the " + ", the ".join(names[u] for u in most)
            parts.append(f"{len(small)} {'more ' if parts else ''}cell{'s' if len(small) > 1 else ''} within "
                         f"{number(NOTABLE * 100, 2)}% of today's ({which})")
        lines.append(".TP")
        lines.append(".B " + CATEGORY_NAMES.get(category, category))
        lines += wrapped("; ".join(parts) + ".")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--man", action="store_true", help="write the manual page's section")
    parser.add_argument("--check", metavar="PAGE", help="compare the section in PAGE with the tables")
    args = parser.parse_args()
    tables = read_tables()
    found = off_cells(tables)
    if args.man:
        print("\n".join(man_section(tables, found)))
        return 0
    if args.check:
        page = open(args.check, encoding="utf-8").read().split("\n")
        start = page.index(".SH CATALOGUE VALUES") if ".SH CATALOGUE VALUES" in page else len(page)
        end = next((i for i in range(start + 1, len(page)) if page[i].startswith(".SH ")), len(page))
        if page[start:end] != man_section(tables, found):
            print(f"{args.check}: the CATALOGUE VALUES section differs from the tables; "
                  f"write it anew with {os.path.basename(__file__)} --man")
            return 1
        return 0
    for category, f, t, text, _, exact in found:
        names = tables[category][0]
        print(f"{category}: {names[f]} -> {names[t]}: {text}, today {float(exact):.6g}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
