#pragma once

// Random draws and the random texts that a user could type or paste: texts
// shaped like numbers, garbage, long runs, characters outside ASCII and
// control characters.

#include <QString>
#include <cstdint>

#include "testing/splitmix64.h"

namespace test {

using RandomDraw = quantivo::test_support::SplitMix64;

// A character that no number holds, though some look like one: fullwidth
// and Arabic-Indic digits, non-breaking and other spaces, a minus sign, a
// character outside the basic plane, a direction mark, a combining mark.
inline QString RandomUnusualCharacter(RandomDraw& draw) {
    static const char32_t kCharacters[] = {0xFF15, 0x0665, 0x00A0, 0x2009, 0x2212, 0x1F600, 0x200F, 0x0301,
                                           0x00E9, 0x0660, 0x3000, 0xFF0E, 0x00B2, 0x2028, 0xFEFF};
    const char32_t c = kCharacters[draw.Below(std::size(kCharacters))];
    return QString::fromUcs4(&c, 1);
}

inline void AppendDigits(QString& text, RandomDraw& draw, unsigned count) {
    for (unsigned i = 0; i < count; ++i) text += QLatin1Char(static_cast<char>('0' + draw.Below(10)));
}

// Mostly shaped like a number, with blanks, sign, fraction and exponent
// parts drawn at random; sometimes with one character wrong.
inline QString RandomNumberText(RandomDraw& draw) {
    // Now and then near the top of the range, where a factor overflows.
    if (draw.Below(25) == 0) return QStringLiteral("9.9e%1").arg(4900 + draw.Below(33));
    QString text(static_cast<qsizetype>(draw.Below(3) == 0 ? draw.Below(3) : 0), QLatin1Char(' '));
    if (draw.Below(4) == 0) text += QLatin1Char(draw.Below(2) ? '-' : '+');
    AppendDigits(text, draw, draw.Below(7));
    if (draw.Below(2) == 0) {
        text += QLatin1Char('.');
        AppendDigits(text, draw, draw.Below(7));
    }
    if (draw.Below(3) == 0) {
        text += QLatin1Char(draw.Below(2) ? 'e' : 'E');
        if (draw.Below(2) == 0) text += QLatin1Char(draw.Below(2) ? '-' : '+');
        AppendDigits(text, draw, draw.Below(5));
    }
    if (draw.Below(4) == 0) text += QString(static_cast<qsizetype>(1 + draw.Below(2)), QLatin1Char(' '));
    if (draw.Below(8) == 0 && !text.isEmpty()) {
        static const char kWrong[] = ",x e\t;0";
        text[static_cast<qsizetype>(draw.Below(static_cast<std::size_t>(text.size())))] = QLatin1Char(kWrong[draw.Below(7)]);
    }
    return text;
}

inline QString RandomText(RandomDraw& draw) {
    const unsigned kind = draw.Below(100);
    if (kind < 55) return RandomNumberText(draw);
    if (kind < 70) {
        QString text;  // printable ASCII garbage
        for (unsigned i = 0, n = draw.Below(20); i < n; ++i) text += QLatin1Char(static_cast<char>(32 + draw.Below(95)));
        return text;
    }
    if (kind < 80) {
        QString text = RandomNumberText(draw);  // one or two characters outside ASCII
        for (unsigned i = 0, n = 1 + draw.Below(2); i < n; ++i) {
            text.insert(static_cast<qsizetype>(draw.Below(static_cast<std::size_t>(text.size()) + 1)), RandomUnusualCharacter(draw));
        }
        return text;
    }
    if (kind < 90) {
        QString text = RandomNumberText(draw);  // a control character
        static const char16_t kControls[] = {u'\t', u'\n', u'\r', u'\0', 0x7F, 0x1B, 0x08};
        text.insert(static_cast<qsizetype>(draw.Below(static_cast<std::size_t>(text.size()) + 1)),
                    QChar(kControls[draw.Below(std::size(kControls))]));
        return text;
    }
    if (kind < 97) return QString();  // an empty clipboard pastes nothing
    // Long: thousands of digits or blanks around a number.
    const auto length = static_cast<qsizetype>(1000 + draw.Below(60000));
    if (draw.Below(2) == 0) return QString(length, QLatin1Char(' ')) + QLatin1Char('7') + QString(length, QLatin1Char(' '));
    QString text(length, QLatin1Char('0'));
    AppendDigits(text, draw, 3);
    return text;
}

}  // namespace test
