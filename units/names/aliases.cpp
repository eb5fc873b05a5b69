#include "units/names/aliases.h"

namespace quantivo {
namespace {

// Symbols keep their case, names do not (see the header). Every list is in
// unit index order; the catalogue test holds each against its category.
constexpr UnitAliases kArea[] = {
    {"m2|m^2|m²|sqm", "sq m|square metre|square metres|square meter|square meters"},
    {"cm2|cm^2|cm²", "sq cm|square centimetre|square centimetres|square centimeter|square centimeters"},
    {"ft2|ft^2|ft²|sqft", "sq ft|sq. ft|square foot|square feet"},
    {"in2|in^2|in²|sqin", "sq in|sq. in|square inch|square inches"},
    {"cmil", "circular mil|circular mils|circ mil|circ mils|circularmil"},
    {"ac", "acres"},
    {"b", "barns"},
};
constexpr UnitAliases kCapacitance[] = {
    {"abF", "abfarads"},
    {"F", "farads"},
    {"µF|μF|uF", "microfarads"},
    {"statF", "statfarads"},
};
constexpr UnitAliases kDensity[] = {
    {"slug/ft3|slug/ft^3|slug/ft³|slug/ft**3", "slug per cubic foot|slugs per cubic foot"},
    {"kg/m3|kg/m^3|kg/m³|kg/m**3|g/L|g/l", "kilogram per cubic metre|kilograms per cubic metre|kilogram per cubic meter|kilograms per cubic meter"},
    {"g/cm3|g/cm^3|g/cm³|g/cc|g/mL|g/ml|kg/L|kg/l|kg/dm3", "gram per cubic centimetre|grams per cubic centimetre|gram per cubic centimeter|grams per cubic centimeter"},
};
constexpr UnitAliases kElectricCharge[] = {
    {"abC", "abcoulombs|abcoul"},
    {"Ah|A·h", "ampere hour|ampere hours|ampere-hours|amp hour|amp hours"},
    {"C", "coulombs"},
    {"", "faradays"},
    {"statC|Fr", "statcoulombs|statcoul|franklin|franklins|esu"},
};
constexpr UnitAliases kElectricCurrent[] = {
    {"abA|Bi", "abamperes|abamp|abamps|biot|biots"},
    {"A", "amperes|amp|amps"},
    {"statA", "statamperes|statamp|statamps"},
};
constexpr UnitAliases kElectricPotential[] = {
    {"abV", "abvolts"},
    {"V", "volts"},
    {"statV", "statvolts"},
};
constexpr UnitAliases kElectricResistance[] = {
    {"abΩ", "abohms"},
    {"Ω|Ω", "ohms"},
    {"statΩ", "statohms"},
};
constexpr UnitAliases kElectricResistivity[] = {
    {"abΩ·cm", "abohm cm|abohm centimetre|abohm centimeter"},
    {"µΩ·cm|μΩ·cm|uohm-cm", "microhm-cm|microhm cm|micro-ohm cm|microohm centimetre|microohm centimeter"},
    {"Ω·cm", "ohm cm|ohm centimetre|ohm centimeter"},
    {"statΩ·cm", "statohm cm|statohm centimetre|statohm centimeter"},
    {"Ω·m", "ohm-m|ohm m|ohm-metre|ohm metre|ohm meter"},
    {"Ω·cmil/ft", "ohm-cmil/ft|ohm circular mil per foot"},
};
constexpr UnitAliases kEnergy[] = {
    {"BTU|Btu", "btu|british thermal units"},
    {"", "ergs"},
    {"ft·lbf|ft-lbf|ft·lb|ft-lb|ft lbf|ft lb", "foot pound|foot-pounds|foot pounds|foot-pound-force"},
    {"hp·h|hph|hp-h|hp·hr|hp-hr", "horsepower hour|horsepower-hours|horsepower hours"},
    {"J", "joules"},
    {"cal", "calories"},
    {"kWh|kW·h|kW-h|kW h", "kwh|kilowatt hour|kilowatt-hours|kilowatt hours"},
    {"eV", "electronvolt|electronvolts|electron volt|electron volts|electron-volts"},
    {"MeV", "megaelectronvolt|megaelectronvolts|megaelectron volt|megaelectron-volts"},
};
constexpr UnitAliases kForce[] = {
    {"dyn", "dynes"},
    {"N", "newtons"},
    {"lbf", "pound-force|pound force|pounds-force|pounds force|pounds"},
    {"pdl", "poundals"},
    {"gf", "gram-force|gram force|grams-force|gramme-force"},
    {"kgf|kp", "kilogram-force|kilogram force|kilograms-force|kilopond|kiloponds"},
};
constexpr UnitAliases kInductance[] = {
    {"abH", "abhenries|abhenrys"},
    {"H", "henries|henrys"},
    {"µH|μH|uH", "microhenries|microhenrys"},
    {"mH", "millihenries|millihenrys"},
    {"statH", "stathenries|stathenrys"},
};
constexpr UnitAliases kLength[] = {
    {"cm", "centimetre|centimetres|centimeters"},
    {"m", "metre|metres|meters"},
    {"km", "kilometre|kilometres|kilometers"},
    {"in|\"", "inches"},
    {"ft|'", "feet"},
    {"mi", "mile|miles|statute miles"},
    {"nmi|NM", "nautical miles|nmile|nauticalmile|nauticalmiles"},
    {"µm|μm|um|µ|μ", "microns|micrometre|micrometres|micrometer|micrometers"},
    {"ftm", "fathoms"},
    {"yd|yds", "yards"},
    {"Å|Å", "angstroms|ångström|Ångström|ångströms|Ångströms"},
    {"pc", "parsecs"},
    {"ly", "light year|light years|light-years|lightyear|lightyears"},
    {"xu", "x unit|x units|x-units|xunit|xunits|siegbahn"},
    {"rd", "rods|pole|poles|perch|perches"},
};
constexpr UnitAliases kMagneticFlux[] = {
    {"Mx", "maxwells|line|lines"},
    {"", "kilolines"},
    {"Wb", "webers"},
};
constexpr UnitAliases kMagnetomotiveForce[] = {
    {"abA·turn", "abampere turn|abampere-turns|abampere turns"},
    {"At|A·turn", "ampere turn|ampere-turns|ampere turns"},
    {"Gb|Gi", "gilberts"},
};
constexpr UnitAliases kMagneticFieldStrength[] = {
    {"abA/cm", "abampere-turns/cm|abampere-turn per centimetre|abampere-turn per centimeter"},
    {"At/cm|A/cm", "ampere-turns/cm|ampere-turn per centimetre|ampere-turn per centimeter"},
    {"At/in|A/in", "ampere-turns/inch|ampere-turn per inch"},
    {"At/m|A/m", "ampere-turns/meter|ampere-turn/metre|ampere-turns/metre|ampere-turn per metre|ampere-turn per meter"},
    {"Oe", "oersteds"},
};
constexpr UnitAliases kMagneticInduction[] = {
    {"G|Gs", ""},
    {"", "kiloline/in2|kilolines/inch**2|kiloline per square inch|kilolines per square inch"},
    {"T|Wb/m2|Wb/m^2|Wb/m²", "tesla|teslas|weber/metre**2|weber per square metre|weber per square meter"},
    {"mG|mGs", ""},
    {"γ", "gammas"},
};
constexpr UnitAliases kMass[] = {
    {"g|gm|gms", "grams|gramme|grammes"},
    {"kg|kgs", "kilograms|kilogramme|kilogrammes|kilo|kilos"},
    {"", "slugs"},
    {"u|Da", "atomic mass unit|atomic mass units|atomicmassunit|dalton|daltons"},
    {"oz", "ounce|ounces"},
    {"lb|lbm", "lbs|pound|pounds|pound-mass"},
    {"", "ton|tons|short ton|short tons|shortton|us ton|us tons|uston"},
};
constexpr UnitAliases kPlaneAngle[] = {
    {"°|º", "deg|degrees"},
    {"′", "arcmin|arcminute|arcminutes|minutes|minute of arc|minutes of arc"},
    {"″", "arcsec|arcsecond|arcseconds|seconds|second of arc|seconds of arc"},
    {"rad", "radians"},
    {"rev|revs", "revolutions|turn|turns|circle|circles"},
};
constexpr UnitAliases kPower[] = {
    {"BTU/h|Btu/h|BTU/hr|Btu/hr", "btu per hour|british thermal units per hour"},
    {"ft·lbf/min|ft-lbf/min|ft-lb/min|ft·lb/min", "foot-pounds/min|foot-pound per minute|foot-pounds per minute"},
    {"ft·lbf/s|ft-lbf/s|ft-lb/s|ft·lb/s", "foot-pounds/sec|foot-pound per second|foot-pounds per second"},
    {"hp|HP", "horsepowers"},
    {"cal/s|cal/sec", "calories/sec|calorie per second|calories per second"},
    {"kW", "kilowatts"},
    {"W", "watts"},
};
constexpr UnitAliases kPressure[] = {
    {"atm", "atmospheres"},
    {"dyn/cm2|dyn/cm^2|dyn/cm²|Ba", "barye|baryes|dyne per square centimetre|dynes per square centimetre|dyne per square centimeter|dynes per square centimeter"},
    {"inH2O|inAq|in H2O|inWC", "inch of water|inches of water|inches H2O"},
    {"cmHg|cm Hg", "centimetre of mercury|centimetres of mercury|centimeter of mercury|centimeters of mercury"},
    {"Pa|N/m2|N/m^2|N/m²", "pascal|pascals|newton per square metre|newtons per square metre|newton per square meter|newtons per square meter"},
    {"psi|PSI|lbf/in2|lb/in2|lbf/in^2|lbf/in²", "pound per square inch|pounds per square inch"},
    {"psf|PSF|lbf/ft2|lb/ft2|lbf/ft^2|lbf/ft²", "pound per square foot|pounds per square foot"},
    {"", "bars"},
};
constexpr UnitAliases kSpeed[] = {
    {"ft/s|fps|ft/sec", "feet/sec|foot per second|feet per second"},
    {"km/h|kph|kmh|km/hr|kmph|KPH", "kilometre per hour|kilometres per hour|kilometer per hour|kilometers per hour"},
    {"m/s|m/sec", "meters/sec|metre per second|metres per second|meter per second|meters per second"},
    {"mph|MPH|mi/h|mi/hr", "miles/hour|mile per hour|miles per hour"},
    {"cm/s", "centimetre per second|centimetres per second|centimeter per second|centimeters per second"},
    {"kn|kt|kts", "knot|knots"},
};
constexpr UnitAliases kSolidAngle[] = {
    {"sp", "spheres"},
    {"sr", "steradians"},
};
constexpr UnitAliases kTemperature[] = {
    {"°C|C|℃|ºC", "degc|deg c|degree celsius|degrees celsius|centigrade"},
    {"°F|F|℉|ºF", "degf|deg f|degree fahrenheit|degrees fahrenheit|fahrenheit"},
    {"K", "kelvins"},
};
constexpr UnitAliases kTime[] = {
    {"yr|y|a", "years|yrs"},
    {"d", "days"},
    {"h|hr", "hours|hrs"},
    {"min", "minutes|mins"},
    {"s|sec", "seconds|secs"},
};
constexpr UnitAliases kVolume[] = {
    {"m3|m^3|m³|cu m", "cubic metre|cubic metres|cubic meters"},
    {"cm3|cm^3|cm³|mL|ml", "cc|cubic centimetre|cubic centimetres|cubic centimeter|cubic centimeters|millilitre|millilitres|milliliter|milliliters"},
    {"L|l|ℓ|dm3|dm^3|dm³", "litre|litres|liters|cubic decimetre|cubic decimetres|cubic decimeter|cubic decimeters"},
    {"ft3|ft^3|ft³", "cu ft|cu. ft|cubic feet"},
    {"in3|in^3|in³", "cu in|cu. in|cubic inches"},
    {"gal|US gal", "gallon|gallons|us gallons|usgallon"},
    {"imp gal|UK gal", "imperial gallon|imperial gallons|imperialgallon|brgallon|uk gallon|uk gallons|british gallons"},
    {"pt|US pt", "pint|pints|us pint|us pints|uspint"},
};

constexpr CategoryAliases kCategories[kCategoryCount] = {
    {kArea, ""},
    {kCapacitance, ""},
    {kDensity, ""},
    {kElectricCharge, "charge"},
    {kElectricCurrent, "current"},
    {kElectricPotential, "voltage|potential|electric potential|electromotive force|emf"},
    {kElectricResistance, "resistance"},
    {kElectricResistivity, "resistivity"},
    {kEnergy, "energy|work|heat"},
    {kForce, ""},
    {kInductance, ""},
    {kLength, "distance"},
    {kMagneticFlux, "flux"},
    {kMagnetomotiveForce, "mmf"},
    {kMagneticFieldStrength, "magnetic field strength|field strength|magnetizing field|magnetising field"},
    {kMagneticInduction, "induction|magnetic flux density|flux density"},
    {kMass, "weight"},
    {kPlaneAngle, "angle"},
    {kPower, ""},
    {kPressure, ""},
    {kSpeed, "velocity"},
    {kSolidAngle, ""},
    {kTemperature, "temp"},
    {kTime, "duration"},
    {kVolume, ""},
};

}  // namespace

std::span<const CategoryAliases, kCategoryCount> AllCategoryAliases() { return kCategories; }

}  // namespace quantivo
