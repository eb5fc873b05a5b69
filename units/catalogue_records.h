/*
 * Holds the catalogue as compile-time constants: one array of unit records per category, then
 * three parallel arrays with the categories' names, their other names and spans over the record
 * arrays. Position ties these together: entry i of all three describes the same category, so a
 * category is inserted or moved in all of them at once. Too few entries still compile and leave
 * default-constructed ones at the end, while too many do not. Inside a category, a record's index
 * must equal its place, because conversions look up factors and formulas by that number.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "units/catalogue.h"

namespace quantivo::records {

using enum PrefixRule;

// Each unit of the catalogue, category by category in list order: one
// record per unit, in index order (see UnitRecord). A spelling or a prefixed
// form is added to its unit's record here and nowhere else.
//
// Prefixed forms: the SI units of the catalogue, by symbol and name, rank
// first, then the non-SI units that take SI prefixes (litre, electronvolt,
// bar, calorie, watt-hour, ampere-hour), then the decimal units; a new form
// takes the next free rank. The catalogue's own names (cm, km, kW, MeV, mL)
// keep their meaning: the resolver asks the catalogue first. The gram is
// the base of its prefixes and the tonne is 10^3 Kilogram, each resting on
// the catalogue's unit of its own name.
inline constexpr UnitRecord kArea[] = {
    {0, "Sq. m", "Sq. m", "m2|m^2|m²|sqm", "sq m|square metre|square metres|square meter|square meters",
     {{{1, 0, 2, "*m2|*m^2|*m²", "square *metre|square *metres|square *meter|square *meters", All}, {25, 4, 1, "ha", "hectare|hectares", None}}}},
    {1, "Sq. cm", "Sq. cm", "cm2|cm^2|cm²", "sq cm|square centimetre|square centimetres|square centimeter|square centimeters"},
    {2, "Sq. foot", "Sq. foot", "ft2|ft^2|ft²|sqft", "sq ft|sq. ft|square foot|square feet"},
    {3, "Sq. inch", "Sq. inch", "in2|in^2|in²|sqin", "sq in|sq. in|square inch|square inches"},
    {4, "Circ. mil", "Circ.. mil", "cmil", "circular mil|circular mils|circ mil|circ mils|circularmil"},
    {5, "Acre", "Acre", "ac", "acres"},
    {6, "Barn", "Barn", "b", "barns"},
};
// Microfarad is a record of its own, so uF finds it before Farad's prefixed form is tried, while
// pF goes through that form as 10^-12 Farad. The micro sign and the Greek mu look alike but are
// different characters, so both are listed.
inline constexpr UnitRecord kCapacitance[] = {
    {0, "Abfarad", "Abfarad", "abF", "abfarads"},
    {1, "Farad", "Farad", "F", "farads",
     {{{8, 0, 1, "F", "farad|farads", All}}}},
    {2, "Microfarad", "Microfarad", "µF|μF|uF|mfd|MFD", "microfarads"},
    {3, "Statfarad", "Statfarad", "statF", "statfarads"},
};
// No record here has a prefixed form, so equal units are listed as symbols instead: 1 g/L is 1
// kg/m3, and 1 kg/L is 1 g/cm3. Symbols are case-sensitive, which is why both L and l appear.
inline constexpr UnitRecord kDensity[] = {
    {0, "Slug/foot**3", "Slug/foot**3", "slug/ft3|slug/ft^3|slug/ft³|slug/ft**3", "slug per cubic foot|slugs per cubic foot"},
    {1, "Kg/meter**3", "Kg/meter**3", "kg/m3|kg/m^3|kg/m³|kg/m**3|g/L|g/l", "kilogram per cubic metre|kilograms per cubic metre|kilogram per cubic meter|kilograms per cubic meter"},
    {2, "Gram/cm**3", "Gram/cm**3", "g/cm3|g/cm^3|g/cm³|g/cc|g/mL|g/ml|kg/L|kg/l|kg/dm3", "gram per cubic centimetre|grams per cubic centimetre|gram per cubic centimeter|grams per cubic centimeter"},
};
// A prefixed ampere-hour stays with its own record: mAh is 10^-3 Ampere-hour and uses that unit's
// factors, with no step through Coulomb. The spelling esu sits among the names, so it matches in
// either case, unlike the symbol Fr.
inline constexpr UnitRecord kElectricCharge[] = {
    {0, "Abcoulomb", "Abcoulomb", "abC", "abcoulombs|abcoul"},
    {1, "Ampere-hour", "Ampere-hour", "Ah|A·h", "ampere hour|ampere hours|ampere-hours|amp hour|amp hours",
     {{{22, 0, 1, "Ah|A·h", "ampere hour|ampere hours|ampere-hour|ampere-hours", All}}}},
    {2, "Coulomb", "Coulomb", "C", "coulombs",
     {{{16, 0, 1, "C", "coulomb|coulombs", All}}}},
    {3, "Faraday", "Faraday", "", "faradays"},
    {4, "Statcoulomb", "Statcoulomb", "statC|Fr", "statcoulombs|statcoul|franklin|franklins|esu"},
};
// A prefix goes on the spellings of the form, not on those of the record, so amp and amps are
// repeated there; without them milliamp would not be formed.
inline constexpr UnitRecord kElectricCurrent[] = {
    {0, "Abampere", "Abampere", "abA|Bi", "abamperes|abamp|abamps|biot|biots"},
    {1, "Ampere", "Ampere", "A", "amperes|amp|amps",
     {{{5, 0, 1, "A", "ampere|amperes|amp|amps", All}}}},
    {2, "Statampere", "Statampere", "statA", "statamperes|statamp|statamps"},
};
// A prefix becomes a decimal shift, not a new factor: for kV it is 0 + 1 x 3 = 3. Passed as
// shifts.from, it raises the typed exponent by 3, so 5 kV is read as 5000 Volt and then uses
// Volt's factors.
inline constexpr UnitRecord kElectricPotential[] = {
    {0, "Abvolt", "Abvolt", "abV", "abvolts"},
    {1, "Volt", "Volt", "V", "volts",
     {{{6, 0, 1, "V", "volt|volts", All}}}},
    {2, "Statvolt", "Statvolt", "statV", "statvolts"},
};
// Kilohm and megohm drop a vowel that prefix plus ohm would keep (kiloohm, megaohm), so each is a
// fixed form, with shifts 3 and 6 and no further prefix. Ohm fills all three places of the
// prefixed array; a fourth form needs a larger array in UnitRecord.
inline constexpr UnitRecord kElectricResistance[] = {
    {0, "Abohm", "Abohm", "abΩ", "abohms"},
    {1, "Ohm", "Ohm", "Ω", "ohms",
     {{{7, 0, 1, "Ω|ohm", "ohm|ohms", All}, {28, 3, 1, "", "kilohm|kilohms", None}, {29, 6, 1, "", "megohm|megohms", None}}}},
    {2, "Statohm", "Statohm", "statΩ", "statohms"},
};
// The last record is written differently in the From and To lists, so a search by list text must
// use the text of the list it came from. Micro-ohm-cm is a separate unit with its own factors, not
// a shifted Ohm-cm.
inline constexpr UnitRecord kElectricResistivity[] = {
    {0, "Abohm-cm", "Abohm-cm", "abΩ·cm", "abohm cm|abohm centimetre|abohm centimeter"},
    {1, "Micro-ohm-cm", "Micro-ohm-cm", "µΩ·cm|μΩ·cm|uohm-cm", "microhm-cm|microhm cm|micro-ohm cm|microohm centimetre|microohm centimeter"},
    {2, "Ohm-cm", "Ohm-cm", "Ω·cm", "ohm cm|ohm centimetre|ohm centimeter"},
    {3, "Statohm-cm", "Statohm-cm", "statΩ·cm", "statohm cm|statohm centimetre|statohm centimeter"},
    {4, "Ohm-meter", "Ohm-meter", "Ω·m", "ohm-m|ohm m|ohm-metre|ohm metre|ohm meter"},
    {5, "Ohm-circ. mil per foot", "Ohm-circ. mil/foot", "Ω·cmil/ft", "ohm-cmil/ft|ohm circular mil per foot"},
};
// The watt-hour rests on Kilowatt-hour, hence its shift of -3: Wh is 10^-3 of the unit, and MWh is
// -3 + 6 = 3, or 10^3 of it. Cal and cal differ only in case and by a factor of 1000, so they must
// stay symbols, which keep their case. MeV finds its own record first, while GeV is 10^9
// Electron-volt.
inline constexpr UnitRecord kEnergy[] = {
    {0, "British thermal unit", "British thermal unit", "BTU|Btu", "btu|british thermal units"},
    {1, "Erg", "Erg", "", "ergs"},
    {2, "Foot-pound", "Foot-pound", "ft·lbf|ft-lbf|ft·lb|ft-lb|ft lbf|ft lb", "foot pound|foot-pounds|foot pounds|foot-pound-force"},
    {3, "Horsepower-hour", "Horsepower-hour", "hp·h|hph|hp-h|hp·hr|hp-hr", "horsepower hour|horsepower-hours|horsepower hours"},
    {4, "Joule", "Joule", "J", "joules",
     {{{12, 0, 1, "J", "joule|joules", All}}}},
    {5, "Calorie", "Calorie", "cal", "calories",
     {{{20, 0, 1, "cal", "calorie|calories", All}, {33, 3, 1, "Cal", "food calorie|food calories|dietary calorie|dietary calories", None}}}},
    {6, "Kilowatt-hour", "Kilowatt-hour", "kWh|kW·h|kW-h|kW h", "kwh|kilowatt hour|kilowatt-hours|kilowatt hours",
     {{{21, -3, 1, "Wh|W·h", "watt hour|watt hours|watt-hour|watt-hours", All}}}},
    {7, "Electron-volt", "Electron-volt", "eV", "electronvolt|electronvolts|electron volt|electron volts|electron-volts",
     {{{18, 0, 1, "eV", "electronvolt|electronvolts|electron volt|electron volts|electron-volt|electron-volts", All}}}},
    {8, "Megaelectron-volt", "Megaelectron-volt", "MeV", "megaelectronvolt|megaelectronvolts|megaelectron volt|megaelectron-volts"},
};
// Pound is a force here and a mass in kMass, and "pounds" is listed in both, so that spelling
// alone does not settle the category. The kip is a fixed form of 10^3 Pound; it is listed as a
// name too, so KIP also matches.
inline constexpr UnitRecord kForce[] = {
    {0, "Dyne", "Dyne", "dyn", "dynes"},
    {1, "Newton", "Newton", "N", "newtons",
     {{{15, 0, 1, "N", "newton|newtons", All}}}},
    {2, "Pound", "Pound", "lbf", "pound-force|pound force|pounds-force|pounds force|pounds",
     {{{31, 3, 1, "kip|kips", "kip|kips|kilopound|kilopounds", None}}}},
    {3, "Poundal", "Poundal", "pdl", "poundals"},
    {4, "Gram-Force (!!!)", "Gram-Force (!!!)", "gf", "gram-force|gram force|grams-force|gramme-force"},
    {5, "Kilogram-force(!!!)", "Kilogram-force(!!!)", "kgf|kp", "kilogram-force|kilogram force|kilograms-force|kilopond|kiloponds"},
};
// mH and uH find their own records, whereas nH and MH go through Henry's form as 10^-9 and 10^6
// Henry. Both plurals are repeated in the form so that they can carry a prefix.
inline constexpr UnitRecord kInductance[] = {
    {0, "Abhenry", "Abhenry", "abH", "abhenries|abhenrys"},
    {1, "Henry", "Henry", "H", "henries|henrys",
     {{{9, 0, 1, "H", "henry|henries|henrys", All}}}},
    {2, "Microhenry", "Microhenry", "µH|μH|uH", "microhenries|microhenrys"},
    {3, "Millihenry", "Millihenry", "mH", "millihenries|millihenrys"},
    {4, "Stathenry", "Stathenry", "statH", "stathenries|stathenrys"},
};
// Case separates NM, the nautical mile, from nm, which Meter's form reads as 10^-9 Meter. The
// angstrom spellings appear with both a small and a capital first letter because names ignore case
// for ASCII letters only, and these letters lie outside ASCII.
inline constexpr UnitRecord kLength[] = {
    {0, "Centimeter", "Centimeter", "cm", "centimetre|centimetres|centimeters"},
    {1, "Meter", "Meter", "m", "metre|metres|meters",
     {{{0, 0, 1, "m", "metre|metres|meter|meters", All}}}},
    {2, "Kilometer", "Kilometer", "km", "kilometre|kilometres|kilometers"},
    {3, "Inch", "Inch", "in|\"", "inches"},
    {4, "Foot", "Foot", "ft|'", "feet"},
    {5, "Statute mile", "Statute mile", "mi", "mile|miles|statute miles"},
    {6, "Nautical mile", "Nautical mile", "nmi|NM", "nautical miles|nmile|nauticalmile|nauticalmiles"},
    {7, "Micron", "Micron", "µm|μm|um|µ|μ", "microns|micrometre|micrometres|micrometer|micrometers"},
    {8, "Fathom", "Fathom", "ftm", "fathoms"},
    {9, "Yard", "Yard", "yd|yds", "yards"},
    {10, "Angstrom", "Angstrom", "Å", "angstroms|ångström|Ångström|ångströms|Ångströms"},
    {11, "Parsec", "Parsec", "pc", "parsecs"},
    {12, "Light-year", "Light-year", "ly", "light year|light years|light-years|lightyear|lightyears"},
    {13, "X-unit", "X-unit", "xu", "x unit|x units|x-units|xunit|xunits|siegbahn"},
    {14, "Rod", "Rod", "rd", "rods|pole|poles|perch|perches"},
};
// Only Weber takes prefixes, so mWb is 10^-3 Weber. Maxwell answers to "line" but has no form to
// put a prefix on; the kiloline is therefore a record with its own index and factors.
inline constexpr UnitRecord kMagneticFlux[] = {
    {0, "Maxwell", "Maxwell", "Mx", "maxwells|line|lines"},
    {1, "Kiloline", "Kiloline", "", "kilolines"},
    {2, "Weber", "Weber", "Wb", "webers",
     {{{10, 0, 1, "Wb", "weber|webers", All}}}},
};
// Gb is the Gilbert here and cannot be mistaken for a prefixed barn, since Barn in kArea has no
// prefixed form. Hyphenated and spaced spellings are separate entries.
inline constexpr UnitRecord kMagnetomotiveForce[] = {
    {0, "Abampere-turn", "Abampere-turn", "abA·turn", "abampere turn|abampere-turns|abampere turns"},
    {1, "Ampere-turn", "Ampere-turn", "At|A·turn", "ampere turn|ampere-turns|ampere turns"},
    {2, "Gilbert", "Gilbert", "Gb|Gi", "gilberts"},
};
// A turn is a pure number, so A/m and At/m name the same unit. The units per centimetre and per
// metre are separate records converted by factor, not by a decimal shift.
inline constexpr UnitRecord kMagneticFieldStrength[] = {
    {0, "Abampere-turn/cm", "Abampere-turn/cm", "abA/cm", "abampere-turns/cm|abampere-turn per centimetre|abampere-turn per centimeter"},
    {1, "Ampere-turn/cm", "Ampere-turn/cm", "At/cm|A/cm", "ampere-turns/cm|ampere-turn per centimetre|ampere-turn per centimeter"},
    {2, "Ampere-turn/inch", "Ampere-turn/inch", "At/in|A/in", "ampere-turns/inch|ampere-turn per inch"},
    {3, "Ampere-turn/meter", "Ampere-turn/meter", "At/m|A/m", "ampere-turns/meter|ampere-turn/metre|ampere-turns/metre|ampere-turn per metre|ampere-turn per meter"},
    {4, "Oersted", "Oersted", "Oe", "oersteds"},
};
// The tesla equals one weber per square metre, so it is a spelling of that record. The prefixed
// form lists the tesla alone: mT is 10^-3 of the unit, but no prefix is put on Wb/m2. This
// record's To text also differs from its From text.
inline constexpr UnitRecord kMagneticInduction[] = {
    {0, "Gauss", "Gauss", "G|Gs", ""},
    {1, "Kiloline/inch**2", "Kiloline/inch**2", "", "kiloline/in2|kilolines/inch**2|kiloline per square inch|kilolines per square inch"},
    {2, "Weber/meter**2", "Webwr/meter**2", "T|Wb/m2|Wb/m^2|Wb/m²", "tesla|teslas|weber/metre**2|weber per square metre|weber per square meter",
     {{{11, 0, 1, "T", "tesla|teslas", All}}}},
    {3, "Milligauss", "Milligauss", "mG|mGs", ""},
    {4, "Gamma", "Gamma", "γ", "gammas"},
};
// Prefixes rest on Gram, so mg is 10^-3 Gram, while kg finds Kilogram first. The tonne starts at
// shift 3 on Kilogram: kt is 3 + 3 = 6, or 10^6 Kilogram. Its Multiples rule refuses small
// prefixes, so there is no millitonne. Plain "ton" means the short ton of the last record, not the
// tonne.
inline constexpr UnitRecord kMass[] = {
    {0, "Gram", "Gram", "g|gm|gms", "grams|gramme|grammes",
     {{{3, 0, 1, "g", "gram|grams|gramme|grammes", All}, {30, -6, 1, "mcg", "", None}}}},
    {1, "Kilogram", "Kilogram", "kg|kgs", "kilograms|kilogramme|kilogrammes|kilo|kilos",
     {{{23, 3, 1, "t", "tonne|tonnes", Multiples}, {24, 3, 1, "", "metric ton|metric tons|metricton|metrictons", None}}}},
    {2, "Slug", "Slug", "", "slugs"},
    {3, "Amu", "Amu", "u|Da", "atomic mass unit|atomic mass units|atomicmassunit|dalton|daltons"},
    {4, "Ounce (!!!)", "Ounce (!!!)", "oz", "ounce|ounces"},
    {5, "Pound(!!!)", "Pound(!!!)", "lb|lbm", "lbs|pound|pounds|pound-mass"},
    {6, "Ton(!!!)", "Ton(!!!)", "", "ton|tons|short ton|short tons|shortton|us ton|us tons|uston"},
};
// Minute and Second are also units of kTime and share their plural names with them, so the
// category has to decide. The symbols are the prime characters; the ASCII quote marks belong to
// Foot and Inch in kLength.
inline constexpr UnitRecord kPlaneAngle[] = {
    {0, "Degree", "Degree", "°|º", "deg|degrees"},
    {1, "Minute", "Minute", "′", "arcmin|arcminute|arcminutes|minutes|minute of arc|minutes of arc"},
    {2, "Second", "Second", "″", "arcsec|arcsecond|arcseconds|seconds|second of arc|seconds of arc"},
    {3, "Radian", "Radian", "rad", "radians"},
    {4, "Revolution", "Revolution", "rev|revs", "revolutions|turn|turns|circle|circles"},
};
// kW finds Kilowatt, while the other multiples go through Watt's form, where case matters: mW is
// 10^-3 Watt and MW is 10^6 Watt. Horsepower lists hp and HP because symbols are not matched
// across case.
inline constexpr UnitRecord kPower[] = {
    {0, "BTU/hour", "BTU/hour", "BTU/h|Btu/h|BTU/hr|Btu/hr", "btu per hour|british thermal units per hour"},
    {1, "Foot-pound/min", "Foot-pound/min", "ft·lbf/min|ft-lbf/min|ft-lb/min|ft·lb/min", "foot-pounds/min|foot-pound per minute|foot-pounds per minute"},
    {2, "Foot-pound/sec", "Foot-pound/sec", "ft·lbf/s|ft-lbf/s|ft-lb/s|ft·lb/s", "foot-pounds/sec|foot-pound per second|foot-pounds per second"},
    {3, "Horsepower", "Horsepower", "hp|HP", "horsepowers"},
    {4, "Calorie/sec", "Calorie/sec", "cal/s|cal/sec", "calories/sec|calorie per second|calories per second"},
    {5, "Kilowatt", "Kilowatt", "kW", "kilowatts"},
    {6, "Watt", "Watt", "W", "watts",
     {{{13, 0, 1, "W", "watt|watts", All}}}},
};
// The fixed forms carry their scale in the shift. For mmHg it is -1 on the centimetre of mercury,
// so 760 mmHg is read as 76 cmHg. For N/mm2 it is 6, because a square millimetre is 10^-6 of a
// square metre and stands in the denominator. Pascal and Bar take ordinary prefixes: hPa is 10^2
// Newton/m**2 and mbar is 10^-3 Bar.
inline constexpr UnitRecord kPressure[] = {
    {0, "Atmosphere", "Atmosphere", "atm", "atmospheres"},
    {1, "Dyne per cm**2", "Dyne per cm**2", "dyn/cm2|dyn/cm^2|dyn/cm²|Ba", "barye|baryes|dyne per square centimetre|dynes per square centimetre|dyne per square centimeter|dynes per square centimeter"},
    {2, "Inch-water at 4C", "Inch-water at 4C", "inH2O|inAq|in H2O|inWC", "inch of water|inches of water|inches H2O"},
    {3, "Cm Hg at 0C", "Cm Hg at 0C", "cmHg|cm Hg", "centimetre of mercury|centimetres of mercury|centimeter of mercury|centimeters of mercury",
     {{{26, -1, 1, "mmHg|mm Hg", "millimetre of mercury|millimetres of mercury|millimeter of mercury|millimeters of mercury", None}}}},
    {4, "Newton/m**2", "Newton/m**2", "Pa|N/m2|N/m^2|N/m²", "pascal|pascals|newton per square metre|newtons per square metre|newton per square meter|newtons per square meter",
     {{{14, 0, 1, "Pa", "pascal|pascals", All}, {32, 6, 1, "N/mm2|N/mm^2|N/mm²", "newton per square millimetre|newtons per square millimetre|newton per square millimeter|newtons per square millimeter", None}}}},
    {5, "Pound/inch**2", "Pound/inch**2", "psi|PSI|lbf/in2|lb/in2|lbf/in^2|lbf/in²", "pound per square inch|pounds per square inch",
     {{{27, 3, 1, "ksi", "", None}}}},
    {6, "Pound/foot**2", "Pound/foot**2", "psf|PSF|lbf/ft2|lb/ft2|lbf/ft^2|lbf/ft²", "pound per square foot|pounds per square foot"},
    {7, "Bar", "Bar", "", "bars",
     {{{19, 0, 1, "bar", "bar|bars", All}}}},
};
// No unit here takes a prefix, so cm/s, m/s and km/h are separate records. The symbol kt is the
// knot here but the kilotonne under Mass, so its meaning depends on the category.
inline constexpr UnitRecord kSpeed[] = {
    {0, "Foot/sec", "Foot/sec", "ft/s|fps|ft/sec", "feet/sec|foot per second|feet per second"},
    {1, "Km/hour", "Km/hour", "km/h|kph|kmh|km/hr|kmph|KPH", "kilometre per hour|kilometres per hour|kilometer per hour|kilometers per hour"},
    {2, "Meter/sec", "Meter/sec", "m/s|m/sec", "meters/sec|metre per second|metres per second|meter per second|meters per second"},
    {3, "Mile/hour", "Mile/hour", "mph|MPH|mi/h|mi/hr", "miles/hour|mile per hour|miles per hour"},
    {4, "Cm/sec", "Cm/sec", "cm/s", "centimetre per second|centimetres per second|centimeter per second|centimeters per second"},
    {5, "Knot (n. mile/h)", "Knot (n. mile/h)", "kn|kt|kts", "knot|knots"},
};
// Two units give four cells, and the two where from equals to are identities that need no factor.
inline constexpr UnitRecord kSolidAngle[] = {
    {0, "Sphere", "Sphere", "sp", "spheres"},
    {1, "Steradian", "Steradian", "sr", "steradians"},
};
inline constexpr UnitRecord kTemperature[] = {
    {0, "Celsius", "Celsius", "°C|C|℃|ºC", "degc|deg c|degree celsius|degrees celsius|centigrade"},
    {1, "Farenheit", "Farenheit", "°F|F|℉|ºF", "degf|deg f|degree fahrenheit|degrees fahrenheit|fahrenheit"},
    {2, "Kelvin", "Kelvin", "K|°K|ºK", "kelvins|degk|deg k|degree kelvin|degrees kelvin"},
};
// Only Second takes prefixes. With ms the shift is -3: 250 ms is read as 0.25 Second, and a result
// of 2.500E-1 Second shown in ms has its exponent lowered by -3, giving 2.500E+2.
inline constexpr UnitRecord kTime[] = {
    {0, "Year", "Year", "yr|y|a", "years|yrs"},
    {1, "Day", "Day", "d", "days"},
    {2, "Hour", "Hour", "h|hr", "hours|hrs"},
    {3, "Minute", "Minute", "min", "minutes|mins"},
    {4, "Second", "Second", "s|sec", "seconds|secs",
     {{{4, 0, 1, "s|sec", "second|seconds", All}}}},
};
// The cube triples the prefix's power: mm3 is 0 + 3 x (-3) = -9, or 10^-9 Cubic meter, and the '*'
// puts the prefix inside "cubic *metre". The litre is linear, so cL is 10^-2 Liter. mL and cm3
// find Cubic cm first, and dm3 finds Liter, before the prefixed forms are tried.
inline constexpr UnitRecord kVolume[] = {
    {0, "Cubic meter", "Cubic meter", "m3|m^3|m³|cu m", "cubic metre|cubic metres|cubic meters",
     {{{2, 0, 3, "*m3|*m^3|*m³", "cubic *metre|cubic *metres|cubic *meter|cubic *meters", All}}}},
    {1, "Cubic cm", "Cubic cm", "cm3|cm^3|cm³|mL|ml", "cc|cubic centimetre|cubic centimetres|cubic centimeter|cubic centimeters|millilitre|millilitres|milliliter|milliliters"},
    {2, "Liter", "Liter", "L|l|ℓ|dm3|dm^3|dm³", "litre|litres|liters|cubic decimetre|cubic decimetres|cubic decimeter|cubic decimeters",
     {{{17, 0, 1, "L|l|ℓ", "litre|litres|liter|liters", All}}}},
    {3, "Cubic foot", "Cubic foot", "ft3|ft^3|ft³", "cu ft|cu. ft|cubic feet"},
    {4, "Cubic inch", "Cubic inch", "in3|in^3|in³", "cu in|cu. in|cubic inches"},
    {5, "US gallon", "US gallon", "gal|US gal", "gallon|gallons|us gallons|usgallon"},
    {6, "British gallon", "British gallon", "imp gal|UK gal", "imperial gallon|imperial gallons|imperialgallon|brgallon|uk gallon|uk gallons|british gallons"},
    {7, "US Pinta", "US Pinta", "pt|US pt", "pint|pints|us pint|us pints|uspint"},
};

// The categories' names, in list order.
inline constexpr std::string_view kCategoryNames[kCategoryCount] = {
    "Area",
    "Capacitance",
    "Density",
    "Electric charge",
    "Electric current",
    "El. potential,electromot force",
    "Electric resistance",
    "Electric resistivity",
    "Energy,work,heat",
    "Force",
    "Inductance",
    "Length",
    "Magnetic flux",
    "Magnetomotive force",
    "Mag. field strength",
    "Magnetic induction",
    "Mass",
    "Plane angle",
    "Power",
    "Pressure",
    "Speed",
    "Solid angle",
    "Temperature",
    "Time",
    "Volume",
};

// The other names of each category, in list order.
inline constexpr std::string_view kCategoryAliasNames[kCategoryCount] = {
    "",
    "",
    "",
    "charge",
    "current",
    "voltage|potential|electric potential|electromotive force|emf",
    "resistance",
    "resistivity",
    "energy|work|heat",
    "",
    "",
    "distance",
    "flux",
    "mmf",
    "magnetic field strength|field strength|magnetizing field|magnetising field",
    "induction|magnetic flux density|flux density",
    "weight",
    "angle",
    "",
    "",
    "velocity",
    "",
    "temp",
    "duration",
    "",
};

// Every category's records, in list order.
inline constexpr std::array<std::span<const UnitRecord>, kCategoryCount> kAllUnits = {
    kArea, kCapacitance, kDensity, kElectricCharge, kElectricCurrent, kElectricPotential, kElectricResistance,
    kElectricResistivity, kEnergy, kForce, kInductance, kLength, kMagneticFlux, kMagnetomotiveForce,
    kMagneticFieldStrength, kMagneticInduction, kMass, kPlaneAngle, kPower, kPressure, kSpeed, kSolidAngle,
    kTemperature, kTime, kVolume,
};

}  // namespace quantivo::records
