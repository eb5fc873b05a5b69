// The widest text found without shaping every text: always the width that
// measuring each one exactly gives, also where kerning changes the order.

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "units/catalogue.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/design_scale.h"
#include "ui/controls/widest_text.h"

namespace {

// The reference the tests compare with: it shapes each text in full and keeps the largest
// whole-pixel advance. Starting from 0, it gives 0 for an empty list.
int MeasuredOneByOne(const QFont& font, const std::vector<std::string_view>& texts) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const std::string_view text : texts) {
        // The size is passed because a string_view need not end in a null. Latin-1 maps each byte
        // to one character, so "\xb5" is measured as the micro sign.
        widest = std::max(widest, metrics.horizontalAdvance(
                                      QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))));
    }
    return widest;
}

// Gathers the name and the from and to texts of each category in one list. Repeated texts may
// stay, as they cannot change a maximum.
std::vector<std::string_view> UnitTexts() {
    std::vector<std::string_view> texts;
    for (const quantivo::Category& category : quantivo::Categories()) {
        texts.push_back(category.name);
        texts.insert(texts.end(), category.fromTexts.begin(), category.fromTexts.end());
        texts.insert(texts.end(), category.toTexts.begin(), category.toTexts.end());
    }
    return texts;
}

}  // namespace

class WidestTextTest : public QObject {
    Q_OBJECT

private slots:
    void matchesMeasuringEveryText_data() {
        QTest::addColumn<QFont>("font");
        QTest::newRow("window font") << toolkit::DesignFont(14);
        QTest::newRow("large bold") << toolkit::DesignFont(28, true);
        QTest::newRow("small") << toolkit::DesignFont(9);
    }

    void matchesMeasuringEveryText() {
        QFETCH(QFont, font);
        const std::vector<std::string_view> units = UnitTexts();
        QCOMPARE(toolkit::WidestLatin1TextWidth(font, units), MeasuredOneByOne(font, units));

        // Texts whose characters add up alike but kern differently, and
        // characters outside ASCII.
        const std::vector<std::string_view> kerned = {"AVAVAVAVAV", "WAWAWAWAWA", "ToToToToTo", "HHHHHHHHHH",
                                                      "\xb5m\xb2 \xb0" "C", "mmmmmm", "ll", ""};
        QCOMPARE(toolkit::WidestLatin1TextWidth(font, kerned), MeasuredOneByOne(font, kerned));
    }

    void aKernedTextLosesToAPlainOneOfSmallerSum() {
        // "AV" pairs kern tightly: their characters add up to more than the
        // text takes. A row of "l"s between the two is the wider text.
        const QFont font = toolkit::DesignFont(14);
        // Fractional advances keep rounding errors from piling up over the 40 characters summed
        // below; the widths compared at the end are whole pixels.
        const QFontMetricsF advances(font);
        const QFontMetrics metrics(font);
        std::string text;
        // Twenty pairs add up the small kerning of one, to open a gap wide enough for a row of
        // "l"s to end in.
        for (std::size_t i = 0; i < 20; ++i) text += "AV";
        double sum = 0;
        for (const char c : text) sum += advances.horizontalAdvance(QChar::fromLatin1(c));
        const int shaped = metrics.horizontalAdvance(QString::fromLatin1(text.c_str()));
        std::string plain;
        double plainSum = 0;
        // Stops at the first row reaching the midpoint, less than one "l" past it. With a sum of
        // 400, a shaped width of 360 and an "l" of 6, it stops at 384, after 64 of them.
        while (plainSum < (sum + shaped) / 2) {
            plain += 'l';
            plainSum += advances.horizontalAdvance(QLatin1Char('l'));
        }
        const int plainShaped = metrics.horizontalAdvance(QString::fromLatin1(plain.c_str()));
        // Past this line the plain row has the smaller sum but the larger shaped width, so picking
        // by sums alone would return the wrong text.
        if (plainSum >= sum || plainShaped <= shaped) QSKIP("the font at hand kerns \"AV\" too little");
        // The views point into both strings, which must stay unchanged until the call below is
        // done.
        const std::vector<std::string_view> texts = {text, plain};
        QCOMPARE(toolkit::WidestLatin1TextWidth(font, texts), plainShaped);
    }

    void noTextsNoWidth() { QCOMPARE(toolkit::WidestLatin1TextWidth(QFont(), {}), 0); }
};

QUANTIVO_WINDOW_TEST_MAIN(WidestTextTest)

#include "widest_text_test.moc"
