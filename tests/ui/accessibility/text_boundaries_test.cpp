// The pieces of text a screen reader asks the edit boxes for, around every
// offset: against a model that runs Qt's boundary finder over the whole
// text and reads the answers off the list of its item boundaries, on
// hand-checked texts, on random texts full of the characters whose rules
// look furthest (regional indicators, combining marks, joiners, full
// stops, quotes), and on a ten-million-character text, which must answer
// from around the offset.

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

#include "testing/splitmix64.h"
#include "ui/accessibility/accessible_interfaces.h"
#include "ui/accessibility/accessible_text.h"
#include "ui/accessibility/text_boundaries.h"
#include "ui/edit_box/edit_box.h"

using toolkit::TextAfter;
using toolkit::TextAt;
using toolkit::TextBefore;
using toolkit::TextPiece;
using toolkit::TextUnit;

namespace {

constexpr TextUnit kUnits[] = {TextUnit::Character, TextUnit::Word, TextUnit::Sentence, TextUnit::Line,
                               TextUnit::Whole};

const char* NameOf(TextUnit unit) {
    switch (unit) {
    case TextUnit::Character:
        return "character";
    case TextUnit::Word:
        return "word";
    case TextUnit::Sentence:
        return "sentence";
    case TextUnit::Line:
        return "line";
    case TextUnit::Whole:
        break;
    }
    return "whole";
}

// The model: the item boundaries of the whole text, and each answer read
// off them as its definition says.
class Model {
public:
    Model(const QString& text, TextUnit unit) : text_(text), unit_(unit) {
        const qsizetype length = text.size();
        if (unit == TextUnit::Line) {
            for (qsizetype i = 0; i < length; ++i)
                if (text[i] == u'\n') lineEnds_.push_back(i + 1);
        } else if (unit != TextUnit::Whole && length > 0) {
            const auto type = unit == TextUnit::Word       ? QTextBoundaryFinder::Word
                              : unit == TextUnit::Sentence ? QTextBoundaryFinder::Sentence
                                                           : QTextBoundaryFinder::Grapheme;
            QTextBoundaryFinder finder(type, text);
            for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) {
                if (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem))
                    items_.push_back(at);
            }
        }
    }

    TextPiece At(qsizetype offset) const {
        const qsizetype length = text_.size();
        if (length == 0 || offset < 0 || offset > length) return {};
        if (unit_ == TextUnit::Whole) return {0, length};
        if (unit_ == TextUnit::Line) return LineHolding(offset);
        if (unit_ == TextUnit::Character && offset == length) return {};
        const qsizetype start = std::max<qsizetype>(LastItemAtOrBefore(offset), 0);
        const qsizetype end = FirstItemAfter(start);
        return {start, end < 0 ? length : end};
    }

    TextPiece Before(qsizetype offset) const {
        const qsizetype length = text_.size();
        if (length == 0 || offset <= 0 || offset > length || unit_ == TextUnit::Whole) return {};
        if (unit_ == TextUnit::Line) {
            const TextPiece here = LineHolding(offset);
            return here.start == 0 ? TextPiece{} : LineHolding(here.start - 1);
        }
        const qsizetype end = LastItemAtOrBefore(offset);
        if (end <= 0) return {};
        return {std::max<qsizetype>(LastItemAtOrBefore(end - 1), 0), end};
    }

    TextPiece After(qsizetype offset) const {
        const qsizetype length = text_.size();
        if (length == 0 || offset < 0 || offset >= length || unit_ == TextUnit::Whole) return {};
        if (unit_ == TextUnit::Line) {
            const TextPiece here = LineHolding(offset);
            if (here.end == length && (length == 0 || text_[length - 1] != u'\n')) return {};
            return LineHolding(here.end);
        }
        const qsizetype start = FirstItemAfter(offset);
        if (start < 0 || start == length) return {};
        const qsizetype end = FirstItemAfter(start);
        return {start, end < 0 ? length : end};
    }

private:
    qsizetype LastItemAtOrBefore(qsizetype offset) const {
        auto after = std::upper_bound(items_.begin(), items_.end(), offset);
        return after == items_.begin() ? -1 : *(after - 1);
    }
    qsizetype FirstItemAfter(qsizetype offset) const {
        auto after = std::upper_bound(items_.begin(), items_.end(), offset);
        return after == items_.end() ? -1 : *after;
    }
    // The line holding `offset`: a line feed ends the line it is on, and
    // the offset after the last one is on the (maybe empty) last line.
    TextPiece LineHolding(qsizetype offset) const {
        auto end = std::upper_bound(lineEnds_.begin(), lineEnds_.end(), offset);
        const qsizetype start = end == lineEnds_.begin() ? 0 : *(end - 1);
        return {start, end == lineEnds_.end() ? text_.size() : *end};
    }

    QString text_;
    TextUnit unit_;
    std::vector<qsizetype> items_;
    std::vector<qsizetype> lineEnds_;
};

// The question, both answers, and the characters around the offset in
// hexadecimal.
QByteArray Describe(const char* question, const QString& text, qsizetype offset, TextUnit unit, TextPiece got,
                    TextPiece expected) {
    QString around;
    for (qsizetype i = std::max<qsizetype>(0, offset - 6); i < std::min(text.size(), offset + 6); ++i)
        around += QStringLiteral("%1%2 ").arg(i == offset ? QStringLiteral("|") : QString()).arg(text[i].unicode(), 0, 16);
    return QStringLiteral("%1 offset %2 (%3) of a text of %4: [%5, %6) where the model has [%7, %8); around: %9")
        .arg(QLatin1String(question))
        .arg(offset)
        .arg(QLatin1String(NameOf(unit)))
        .arg(text.size())
        .arg(got.start)
        .arg(got.end)
        .arg(expected.start)
        .arg(expected.end)
        .arg(around)
        .toUtf8();
}

char* PieceText(const TextPiece& piece) {
    return QTest::toString(QStringLiteral("[%1, %2)").arg(piece.start).arg(piece.end));
}

}  // namespace

namespace toolkit {
char* toString(const TextPiece& piece) { return PieceText(piece); }
}  // namespace toolkit

class TextBoundariesTest : public QObject {
    Q_OBJECT

    // Every question at every offset from before the start to past the end.
    static void CheckEveryOffset(const QString& text) {
        for (TextUnit unit : kUnits) {
            const Model model(text, unit);
            for (qsizetype offset = -1; offset <= text.size() + 1; ++offset) {
                const struct {
                    const char* name;
                    TextPiece got, expected;
                } answers[] = {
                    {"at", TextAt(text, offset, unit), model.At(offset)},
                    {"before", TextBefore(text, offset, unit), model.Before(offset)},
                    {"after", TextAfter(text, offset, unit), model.After(offset)},
                };
                for (const auto& a : answers)
                    QVERIFY2(a.got == a.expected, Describe(a.name, text, offset, unit, a.got, a.expected));
            }
        }
    }

private slots:
    // Where Qt 6.4's default answers never return, and what they mean.
    void theWordsOfSignedNumbersAndBlanks() {
        struct Case {
            const char* text;
            qsizetype offset;
            TextPiece at, before, after;
        };
        const Case cases[] = {
            // The end of a text: the item there is empty, the one before it the number.
            {"12", 2, {2, 2}, {0, 2}, {}},
            {"12", 0, {0, 2}, {}, {}},
            // A leading sign is an item of its own, not part of the word.
            {"-17.7777777777778", 0, {0, 1}, {}, {1, 17}},
            {"-17.7777777777778", 1, {1, 17}, {0, 1}, {}},
            {"-17.7777777777778", 17, {17, 17}, {1, 17}, {}},
            // Blanks between and around words are items too.
            {"  1 2  ", 0, {0, 2}, {}, {2, 3}},
            {"  1 2  ", 3, {3, 4}, {2, 3}, {4, 5}},
            {"  1 2  ", 6, {5, 7}, {4, 5}, {}},
            {"  1 2  ", 7, {5, 7}, {4, 5}, {}},
        };
        for (const Case& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            QCOMPARE(TextAt(text, c.offset, TextUnit::Word), c.at);
            QCOMPARE(TextBefore(text, c.offset, TextUnit::Word), c.before);
            QCOMPARE(TextAfter(text, c.offset, TextUnit::Word), c.after);
        }
        // No character at the end; the whole text anywhere.
        QCOMPARE(TextAt(u"12", 2, TextUnit::Character), TextPiece{});
        QCOMPARE(TextAt(u"12", 2, TextUnit::Whole), (TextPiece{0, 2}));
        QCOMPARE(TextAt(u"", 0, TextUnit::Whole), TextPiece{});
    }

    void everyOffsetOfTheBoxesTexts() {
        const char* const texts[] = {
            "", "12", "-17.7777777777778", "  1 2  ", "2.500E+4", "-", " ",
            "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645",  // Arabic words
            "\u0661\u0662\u066b\u0665 \u0627",  // Arabic-Indic digits and a letter
            "a\u0301b \U0001F44D\U0001F3FD \U0001F1EB\U0001F1F7\U0001F1E9",  // marks, emoji, flags
            "Mr. Smith went. He said \"no.\" ok\nNext line\n\nlast",  // sentences and lines
            "\n", "line\n", "\r\n\r\n",
        };
        for (const char* text : texts) CheckEveryOffset(QString::fromUtf8(text));
    }

    // Longer than the first look around an offset, so that the answers are
    // found across the cuts where that look ends.
    void everyOffsetOfRandomTexts() {
        static const char32_t kPieces[] = {
            U' ', U' ', U'1', U'2', U'a', U'Z', U'.', U',', U':', U'\'', U'"', U'-', U'?', U'!', U'\n',
            U'\r', U'\t', 0x00A0, 0x0301, 0x200D, 0x200F, 0x1F1EB, 0x1F1F7, 0x1F44D, 0x1F3FD, 0x0627,
            0x0644, 0x0661, 0x05D0, 0x3042, 0x1100, 0x1161, 0xFEFF, 0x2029, 0x0085, 0x00AD,
            // Scripts that Qt segments by rules of their own, in some texts.
            0x0E01, 0x0E31, 0x0915, 0x094D, 0x1780, 0x1000, 0x0F40,
        };
        constexpr std::size_t kScriptsOfTheirOwn = 7;
        quantivo::test_support::SplitMix64 draw(2112);
        for (int round = 0; round < 80; ++round) {
            QString text;
            const qsizetype length = static_cast<qsizetype>(draw.Below(400));
            const std::size_t pieces = std::size(kPieces) - (round % 4 == 0 ? 0 : kScriptsOfTheirOwn);
            // Mostly long runs of one kind, as typed, among a few odd ones.
            while (text.size() < length) {
                const char32_t c = kPieces[draw.Below(pieces)];
                const qsizetype run = static_cast<qsizetype>(draw.Below(4) == 0 ? 1 + draw.Below(90) : 1);
                for (qsizetype i = 0; i < run; ++i) text += QString::fromUcs4(&c, 1);
            }
            CheckEveryOffset(text);
            if (QTest::currentTestFailed()) return;
        }
    }

    // Ten-million-character texts of short words answer from around the
    // offset; whole-text passes would take many minutes for these
    // questions.
    void aLongTextAnswersFromAroundTheOffset_data() {
        QTest::addColumn<QString>("piece");
        QTest::newRow("numbers") << QStringLiteral("-17.5 12  ");
        QTest::newRow("Arabic") << QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 ");
        QTest::newRow("Hebrew") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd 12 ");
    }
    void aLongTextAnswersFromAroundTheOffset() {
        QFETCH(QString, piece);
        QString text;
        text.reserve(10'000'000 + piece.size());
        while (text.size() < 10'000'000) text += piece;
        const Model model(text, TextUnit::Word);
        const Model characters(text, TextUnit::Character);
        const bool local = toolkit::IsSegmentedLocally(text);
        QVERIFY(local);
        quantivo::test_support::SplitMix64 draw(7);
        QElapsedTimer guard;
        guard.start();
        for (int i = 0; i < 3000; ++i) {
            const qsizetype offset = i < 3 ? text.size() - i : static_cast<qsizetype>(draw.Below(text.size()));
            QCOMPARE(TextAt(text, offset, TextUnit::Word, local), model.At(offset));
            QCOMPARE(TextBefore(text, offset, TextUnit::Word, local), model.Before(offset));
            QCOMPARE(TextAfter(text, offset, TextUnit::Word, local), model.After(offset));
            QCOMPARE(TextAt(text, offset, TextUnit::Character, local), characters.At(offset));
            QCOMPARE(TextAfter(text, offset, TextUnit::Character, local), characters.After(offset));
        }
        QVERIFY2(guard.elapsed() < 20'000, "the questions do not answer from around the offset");
    }

    // A text without a place to cut (one ten-million-digit word) still
    // answers, with the whole word.
    void aLongWordIsAnsweredWhole() {
        const QString text = QString(10'000'000, u'0') + QLatin1Char('7');
        QCOMPARE(TextAt(text, 5'000'000, TextUnit::Word), (TextPiece{0, text.size()}));
        QCOMPARE(TextBefore(text, text.size(), TextUnit::Word), (TextPiece{0, text.size()}));
        QCOMPARE(TextAfter(text, 0, TextUnit::Word), TextPiece{});
        QCOMPARE(TextAt(text, 0, TextUnit::Sentence), (TextPiece{0, text.size()}));
    }

    // A Thai letter decides the words of the digits and blanks after it,
    // however far (Qt segments Thai with a dictionary, over the run of it
    // and the signs next to it): the box learns it anew at each change.
    void theEditBoxLearnsAnewWhatItsTextHolds() {
        toolkit::InstallAccessibleInterfaces();
        toolkit::EditBox box(nullptr);
        QAccessibleTextInterface* accessible = QAccessible::queryAccessibleInterface(&box)->textInterface();
        QString numbers;
        for (int i = 0; i < 100; ++i) numbers += QStringLiteral(" 1.5 22");
        for (const QString& text : {numbers, QStringLiteral("\u0e01\u0e32") + numbers, numbers}) {
            box.setText(text);
            const Model model(text, TextUnit::Word);
            for (int offset = 0; offset <= text.size(); ++offset) {
                int start = 0;
                int end = 0;
                accessible->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
                QCOMPARE((TextPiece{start, end}), model.At(offset));
            }
        }
    }

    // The edit box's accessible text answers with these pieces, the text
    // they cover, -1 for the length and -2 for the cursor.
    void theEditBoxAnswersThroughItsAccessibleText() {
        toolkit::InstallAccessibleInterfaces();
        toolkit::EditBox box(nullptr);
        box.setText(QStringLiteral("-17.5 12"));
        box.setCursorPosition(6);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&box)->textInterface();
        QVERIFY(text != nullptr);
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("-"));
        QCOMPARE((QList<int>{start, end}), (QList<int>{0, 1}));
        QCOMPARE(text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), QStringLiteral("12"));
        QCOMPARE((QList<int>{start, end}), (QList<int>{6, 8}));
        QCOMPARE(text->textBeforeOffset(-1, QAccessible::WordBoundary, &start, &end), QStringLiteral("12"));
        QCOMPARE(text->textAfterOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("17.5"));
        QCOMPARE((QList<int>{start, end}), (QList<int>{1, 5}));
        QCOMPARE(text->textAtOffset(3, QAccessible::ParagraphBoundary, &start, &end), QStringLiteral("-17.5 12"));
        QCOMPARE(text->textAfterOffset(3, QAccessible::NoBoundary, &start, &end), QString());
        QCOMPARE((QList<int>{start, end}), (QList<int>{-1, -1}));
        QCOMPARE(text->textAtOffset(9, QAccessible::CharBoundary, &start, &end), QString());
        QCOMPARE((QList<int>{start, end}), (QList<int>{-1, -1}));
    }

    // AT-SPI counts characters: a pair of UTF-16 units beyond the Basic
    // Multilingual Plane is one, in the count, the offsets asked and the
    // offsets answered alike; a NUL comes as the symbol for null.
    void theEditBoxCountsCharactersNotUnits() {
        toolkit::InstallAccessibleInterfaces();
        toolkit::EditBox box(nullptr);
        // 1, a face, a thumb and its skin tone, 2, a flag's two letters, a blank, 3.
        box.setText(QStringLiteral("1\U0001F600\U0001F44D\U0001F3FD2\U0001F1EB\U0001F1F7 3"));
        box.setCursorPosition(box.text().size());
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&box)->textInterface();
        QCOMPARE(text->characterCount(), 9);
        QCOMPARE(text->cursorPosition(), 9);
        QCOMPARE(text->text(1, 2), QStringLiteral("\U0001F600"));
        QCOMPARE(text->text(4, 9), QStringLiteral("2\U0001F1EB\U0001F1F7 3"));
        int start = 0;
        int end = 0;
        // The thumb with its tone is one grapheme, of two characters.
        QCOMPARE(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), QStringLiteral("\U0001F44D\U0001F3FD"));
        QCOMPARE((QList<int>{start, end}), (QList<int>{2, 4}));
        QCOMPARE(text->textBeforeOffset(-1, QAccessible::WordBoundary, &start, &end), QStringLiteral("3"));
        QCOMPARE((QList<int>{start, end}), (QList<int>{8, 9}));
        text->setSelection(0, 4, 7);
        QCOMPARE(box.selectedText(), QStringLiteral("2\U0001F1EB\U0001F1F7"));
        text->selection(0, &start, &end);
        QCOMPARE((QList<int>{start, end}), (QList<int>{4, 7}));
        // Past the end, as many characters as units.
        QCOMPARE(toolkit::CharactersToUnits(box.text(), true, 11), box.text().size() + 2);
        QCOMPARE(toolkit::UnitsToCharacters(box.text(), true, box.text().size() + 2), 11);

        box.setText(QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2"));
        QCOMPARE(text->characterCount(), 3);
        QCOMPARE(text->text(0, 3), QStringLiteral("1\u24002"));
    }
};

QTEST_MAIN(TextBoundariesTest)
#include "text_boundaries_test.moc"
