#pragma once

#include <string>
#include <string_view>

#include "verify/encoding.h"

namespace quantivo::verify {

// Cases and disagreements of one class of cases.
struct Tally {
    std::string name;
    long long cases = 0;
    long long mismatches = 0;
};

// Runs one case through the engine and through the model and records any
// disagreement in the current tally, printing the first few in full.
class Checker {
public:
    explicit Checker(long long reportsPerClass) : reportsPerClass_(reportsPerClass) {}

    void Begin(Tally& tally) { tally_ = &tally; }

    // Reading, with the caller's x87 control word set to `callerControl`
    // around the call: the result bits, the refusal, the restored control
    // word and clear status flags; when `checkMessage`, also the throwing
    // form: the same value, or the refusal message.
    // With `pendingFlags` the caller leaves status flags set, which must
    // neither refuse the text nor survive the call (masked controls only).
    void CheckRead(std::string_view text, char separator, unsigned short callerControl, bool pendingFlags,
                   bool checkMessage);

    // Both formats of one encoding at one precision.
    void CheckFormats(const Encoding& encoding, int precision, char separator);

    // The whole conversion of a typed text for a selection.
    void CheckConvert(int category, int from, int to, std::string_view text, char separator);

private:
    void Mismatch(const std::string& what);

    Tally* tally_ = nullptr;
    long long reportsPerClass_;
};

// The text with every byte outside printable ASCII as \xHH, long texts
// shortened in the middle.
std::string Printable(std::string_view text);

// The index of the category that the model converts by the temperature
// formulas, found by its name in the catalogue.
int TemperatureCategory();

}  // namespace quantivo::verify
