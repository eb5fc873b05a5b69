// The edit box against Qt's line edit, whose behaviour users know: the
// same keys and clicks on the same text must leave the same text, cursor,
// selection, clipboard and undo list in both. Then what only the edit box
// does: keep the cursor in view of a long text, and its accessible text.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <functional>

#include "tests/ui/window_fixture.h"
#include "ui/toolkit/edit_box.h"

namespace {

// A script step: text to type after '=', text to paste after '+', or the
// name of a key sequence ("Shift+Home", "Ctrl+Z").
void Step(QWidget* box, const QString& step) {
    if (step.startsWith(QLatin1Char('='))) {
        QTest::keyClicks(box, step.mid(1));
    } else if (step.startsWith(QLatin1Char('+'))) {
        QApplication::clipboard()->setText(step.mid(1));
        QTest::keySequence(box, QKeySequence::Paste);
    } else {
        QTest::keySequence(box, QKeySequence::fromString(step));
    }
}

template <typename Box>
QString State(const Box* box) {
    return QStringLiteral("text '%1' cursor %2 selection %3 '%4' clipboard '%5' undo %6")
        .arg(box->text())
        .arg(box->cursorPosition())
        .arg(box->selectionStart())
        .arg(box->selectedText(), QApplication::clipboard()->text())
        .arg(box->isUndoAvailable());
}

// The box as drawn, without its frame's outermost pixels.
QImage Drawn(QWidget* box) { return box->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Arabic and Hebrew words, digits among them.
const QString kArabic = QString::fromUtf8("\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643\u0645");
const QString kArabicPrice = QString::fromUtf8("\u0627\u0644\u0633\u0639\u0631 125 \u0631\u064a\u0627\u0644");
const QString kHebrew = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");

// One event of an input method: `preedit` composed, with its cursor at
// `cursor` (hidden when `hideCursor`), its first two characters underlined
// and the rest highlighted as the candidate; `commit` committed in place
// of `replaceLength` characters from `replaceStart` around the cursor; a
// selection of the text from `selectStart` when that is not -1.
struct InputMethodStep {
    QString preedit{};
    int cursor = 0;
    bool hideCursor = false;
    QString commit{};
    int replaceStart = 0;
    int replaceLength = 0;
    int selectStart = -1;
    int selectLength = 0;
};

void Send(QWidget* box, const InputMethodStep& step) {
    using Attribute = QInputMethodEvent::Attribute;
    QList<Attribute> attributes;
    const int length = static_cast<int>(step.preedit.size());
    if (length > 0) {
        QTextCharFormat underlined;
        underlined.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        QTextCharFormat candidate;
        candidate.setBackground(Qt::darkBlue);
        candidate.setForeground(Qt::white);
        attributes.append(Attribute(QInputMethodEvent::TextFormat, 0, std::min(2, length), underlined));
        if (length > 2) attributes.append(Attribute(QInputMethodEvent::TextFormat, 2, length - 2, candidate));
    }
    attributes.append(Attribute(QInputMethodEvent::Cursor, step.cursor, step.hideCursor ? 0 : 1, QVariant()));
    if (step.selectStart >= 0) attributes.append(Attribute(QInputMethodEvent::Selection, step.selectStart, step.selectLength, QVariant()));
    QInputMethodEvent event(step.preedit, attributes);
    event.setCommitString(step.commit, step.replaceStart, step.replaceLength);
    QApplication::sendEvent(box, &event);
}

// What an input method asks a box, and where it puts its candidates.
QString InputMethodView(const QWidget* box) {
    QString view;
    for (const Qt::InputMethodQuery query :
         {Qt::ImEnabled, Qt::ImReadOnly, Qt::ImHints, Qt::ImSurroundingText, Qt::ImCursorPosition, Qt::ImAnchorPosition,
          Qt::ImAbsolutePosition, Qt::ImCurrentSelection, Qt::ImTextBeforeCursor, Qt::ImTextAfterCursor}) {
        view += QStringLiteral(" %1='%2'").arg(query).arg(box->inputMethodQuery(query).toString());
    }
    return view;
}

int InputMethodCursorX(const QWidget* box) { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); }

}  // namespace

Q_DECLARE_METATYPE(InputMethodStep)

class EditBoxTest : public QObject {
    Q_OBJECT

private:
    QWidget window_;
    QLineEdit* line_ = nullptr;
    toolkit::TEdit* edit_ = nullptr;

    void Start(const QString& text, int cursor, bool readOnly) {
        for (QWidget* box : {static_cast<QWidget*>(line_), static_cast<QWidget*>(edit_)}) box->setFocus();
        line_->setText(text);
        edit_->setText(text);
        line_->setCursorPosition(cursor);
        edit_->setCursorPosition(cursor);
        line_->setReadOnly(readOnly);
        edit_->setReadOnly(readOnly);
        QApplication::clipboard()->setText(QStringLiteral("clip"));
    }

private slots:
    void initTestCase() {
        auto* layout = new QVBoxLayout(&window_);
        line_ = new QLineEdit(&window_);
        line_->setMaxLength(std::numeric_limits<int>::max());
        line_->setDragEnabled(true);  // as the box drags its selection
        edit_ = new toolkit::TEdit(&window_);
        layout->addWidget(line_);
        layout->addWidget(edit_);
        window_.resize(300, 80);
        window_.show();
        QApplication::setActiveWindow(&window_);
        QVERIFY(QTest::qWaitForWindowActive(&window_));
    }

    void keysDoWhatTheyDoInALineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("steps");
        const auto row = [](const char* name, const QString& text, int cursor, bool readOnly, const QStringList& steps) {
            QTest::newRow(name) << text << cursor << readOnly << steps;
        };
        row("typing", QString(), 0, false, {"=2.5e3", "= -x"});
        row("cursor keys and typing", "12345", 0, false, {"Right", "Right", "=x", "End", "=y", "Home", "=z", "Left", "=w"});
        row("Shift selects, typing replaces", "hello world", 0, false,
            {"Shift+Right", "Shift+Right", "=J", "End", "Shift+Left", "Shift+Left", "Shift+Right", "=!"});
        row("Shift with Home and End", "0123456789", 4, false, {"Shift+End", "Backspace", "Shift+Home", "Delete", "=5"});
        row("Backspace and Delete at the ends", "ab", 0, false, {"Backspace", "Delete", "End", "Delete", "Backspace", "Backspace"});
        row("Ctrl+A, then typing replaces all", "1.5", 1, false, {"Ctrl+A", "=7"});
        row("cut and paste", "abc def", 0, false, {"Shift+Right", "Shift+Right", "Ctrl+X", "End", "Ctrl+V", "Ctrl+V"});
        row("copy, paste over the selection", "xyz", 3, false, {"Ctrl+A", "Ctrl+C", "End", "Ctrl+V", "Shift+Home", "Ctrl+V"});
        row("undo and redo", QString(), 0, false, {"=123", "Ctrl+Z", "Ctrl+Shift+Z", "Left", "=x", "+77", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"});
        row("control characters pasted as they are", "5", 1, false, {"+1\t2\n3\r\0", "Left", "Backspace"});
        row("a pair of surrogates is one character", QString::fromUtf8("a\xF0\x9F\x98\x80" "b"), 0, false,
            {"Right", "Right", "=x", "Shift+Left", "Shift+Left", "Ctrl+C", "Home", "Right", "Backspace", "End", "Backspace", "Backspace"});
        row("an accent goes with its letter, Backspace takes it alone", QString::fromUtf8("e\xCC\x81" "x"), 0, false,
            {"Right", "=y", "Left", "Right", "Right", "Backspace", "Left", "Delete"});
        row("read-only: selecting and copying only", "6.562E+0", 0, true,
            {"=x", "Backspace", "Delete", "End", "Shift+Left", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Z", "Ctrl+A", "Ctrl+C"});
        // A right-to-left text starts at the right: the arrows go the way
        // they point, against the text's order.
        row("right to left: the arrows move across the text", kArabic, 0, false,
            {"Left", "Left", "Right", "Shift+Left", "Shift+Left", "=x", "Ctrl+Left", "Ctrl+Right", "Ctrl+Shift+Left",
             "Ctrl+C", "End", "Right", "Left", "Home", "Right", "Left", "Backspace", "Delete"});
        row("right to left with digits among the letters", kArabicPrice, 2, false,
            {"Left", "Left", "Left", "Left", "Shift+Left", "Shift+Left", "=9", "Ctrl+Left", "Ctrl+Left", "Right", "=7"});
        row("Hebrew, selecting with Shift and Ctrl", kHebrew, 4, false,
            {"Shift+Left", "Shift+Left", "Ctrl+X", "Left", "Ctrl+Shift+Right", "=a", "Ctrl+Left", "Ctrl+Shift+Left", "Delete"});
        row("the first letter decides, not the digits before it", "125 " + kArabic, 0, false,
            {"Left", "Left", "Ctrl+Left", "Right", "End", "Ctrl+Right", "Shift+Right"});
        row("a left-to-right text keeps its way around an Arabic word", "m 12 " + kArabic + " 3", 0, false,
            {"Right", "Right", "Right", "Right", "Right", "Right", "Ctrl+Right", "Ctrl+Right", "Left", "Ctrl+Left"});
        row("typing the first letter turns the text around", "25", 2, false,
            {"+\u0645", "Left", "Left", "Backspace", "Left", "Right"});
    }

    void keysDoWhatTheyDoInALineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, steps);
        Start(text, cursor, readOnly);
        for (const QString& step : steps) {
            Step(line_, step);
            const QString expected = State(line_);
            Step(edit_, step);
            QCOMPARE(State(edit_), expected);
        }
    }

    void theMouseSelectsAsInALineEdit() {
        // Each box is compared right after its own clicks: the next box's
        // click takes the focus and with it the selection.
        const auto both = [this](const std::function<void(QWidget*)>& action) {
            action(line_);
            const QString expected = State(line_);
            action(edit_);
            QCOMPARE(State(edit_), expected);
        };
        Start(QStringLiteral("12.5 abc, 9"), 0, false);
        const int top = edit_->height() / 2;
        for (const int x : {1, 9, 14, 22, 37, 60, 250}) {
            both([&](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, top)); });
        }
        both([&](QWidget* box) {  // a drag
            QTest::mousePress(box, Qt::LeftButton, {}, QPoint(8, top));
            QTest::mouseMove(box, QPoint(40, top));
            QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(40, top));
        });
        both([&](QWidget* box) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(30, top));
            QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, top));
        });
        both([&](QWidget* box) { QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(45, top)); });
    }

    void visualMovesGoAcrossTheScreenAsInALineEdit() {
        for (const QString& text : {kArabicPrice, "12 " + kArabic + " m", kArabic + " 3.5 kg", "m 12 " + kArabic + " 3"}) {
            Start(text, 0, false);
            line_->setCursorMoveStyle(Qt::VisualMoveStyle);
            edit_->setCursorMoveStyle(Qt::VisualMoveStyle);
            for (const char* key : {"Left", "Left", "Left", "Left", "Left", "Left", "Left", "Shift+Left", "Shift+Left",
                                    "Ctrl+C", "End", "Right", "Right", "Right", "Right", "Right", "Shift+Right",
                                    "Shift+Right", "Delete"}) {
                Step(line_, QString::fromLatin1(key));
                const QString expected = State(line_);
                Step(edit_, QString::fromLatin1(key));
                QCOMPARE(State(edit_), expected);
            }
        }
        line_->setCursorMoveStyle(Qt::LogicalMoveStyle);
        edit_->setCursorMoveStyle(Qt::LogicalMoveStyle);
    }

    void textIsDrawnAsInALineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::newRow("left to right") << QStringLiteral("2.5 km/h") << 3;
        QTest::newRow("right to left, aligned right") << kArabic << 2;
        QTest::newRow("Hebrew") << kHebrew << 0;
        QTest::newRow("Arabic with digits") << kArabicPrice << 9;
        QTest::newRow("digits before the first letter") << "125 " + kArabic << 4;
        QTest::newRow("no letter: left to right") << QStringLiteral("12 345") << 1;
        QTest::newRow("a Latin letter first") << "12 kg " + kArabic << 3;
        QTest::newRow("an isolated Arabic word does not decide") << QString::fromUtf8("\u2067\u0645\u0631\u2069 m 5") << 2;
    }

    void textIsDrawnAsInALineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        Start(text, cursor, false);
        QGuiApplication::styleHints()->setCursorFlashTime(0);  // a cursor that stays
        // Each box is drawn with the focus, its cursor shown, then without.
        const auto drawn = [](QWidget* box, bool focused) {
            if (focused) box->setFocus(); else box->clearFocus();
            return Drawn(box);
        };
        for (const bool focused : {true, false}) {
            const QImage expected = drawn(line_, focused);
            QCOMPARE(drawn(edit_, focused), expected);
        }
        QGuiApplication::styleHints()->setCursorFlashTime(1000);
    }

    void inputMethodsComposeAsInALineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<InputMethodStep>>("steps");
        using Step = InputMethodStep;
        QTest::newRow("composed, then committed") << QStringLiteral("12") << 1
            << QList<Step>{{.preedit = "3", .cursor = 1}, {.preedit = "34", .cursor = 2}, {.preedit = "345", .cursor = 1},
                          {.commit = "345"}, {.preedit = "6"}, {.commit = "6"}};
        QTest::newRow("the input method hides its cursor, then drops the text") << QStringLiteral("ab") << 2
            << QList<Step>{{.preedit = "xyz", .cursor = 3, .hideCursor = true}, {.preedit = "xy", .cursor = 1, .hideCursor = true}, {}};
        QTest::newRow("a commit replaces text around the cursor") << QStringLiteral("2.5 kg") << 3
            << QList<Step>{{.preedit = "e", .cursor = 1}, {.commit = "E", .replaceStart = -1, .replaceLength = 1},
                          {.commit = "0", .replaceLength = 2}, {.replaceStart = -2, .replaceLength = 1}};
        QTest::newRow("the input method selects in the text") << QStringLiteral("12345") << 5
            << QList<Step>{{.selectStart = 1, .selectLength = 3}, {.selectStart = 4, .selectLength = -2},
                          {.preedit = "9", .cursor = 1}, {.commit = "9"}};
        QTest::newRow("composing replaces the selection") << QStringLiteral("100 m") << 0
            << QList<Step>{{.selectStart = 0, .selectLength = 3}, {.preedit = "5", .cursor = 1}, {.commit = "5"}};
        QTest::newRow("composing in right-to-left text") << kArabic << 2
            << QList<Step>{{.preedit = "\u0628\u0627", .cursor = 1}, {.commit = "\u0628\u0627"}};
    }

    // Each box takes the same events with the focus, one box after the
    // other: its text, cursor, selection and drawing after each, and what
    // an input method reads from it.
    void inputMethodsComposeAsInALineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QList<InputMethodStep>, steps);
        Start(text, cursor, false);
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        const auto run = [&](QWidget* box, const auto& state) {
            box->setFocus();
            QList<std::tuple<QString, QImage, int>> seen;
            for (const InputMethodStep& step : steps) {
                Send(box, step);
                seen.append({state() + InputMethodView(box), Drawn(box), InputMethodCursorX(box)});
            }
            return seen;
        };
        const auto expected = run(line_, [this] { return State(line_); });
        const auto seen = run(edit_, [this] { return State(edit_); });
        QGuiApplication::styleHints()->setCursorFlashTime(1000);
        for (int i = 0; i < steps.size(); ++i) {
            QCOMPARE(std::get<0>(seen[i]), std::get<0>(expected[i]));
            QCOMPARE(std::get<1>(seen[i]), std::get<1>(expected[i]));
            QVERIFY2(std::abs(std::get<2>(seen[i]) - std::get<2>(expected[i])) <= 1, qPrintable(QString::number(i)));
        }
        QCOMPARE(edit_->PreeditText(), steps.last().preedit);
    }

    // A click on the composed text is the input method's (to choose
    // where to convert, say); a click elsewhere ends the composing.
    void clicksOnTheComposedTextGoToTheInputMethod() {
        Start(QStringLiteral("12"), 1, false);
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        const auto run = [](QWidget* box, const auto& state) {
            box->setFocus();
            Send(box, {.preedit = "345", .cursor = 3});
            const QPoint onIt(InputMethodCursorX(box) - 6, box->height() / 2);
            QTest::mouseClick(box, Qt::LeftButton, {}, onIt);
            QList<std::pair<QString, QImage>> seen{{state(), Drawn(box)}};
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
            seen.append({state(), Drawn(box)});
            return seen;
        };
        const auto expected = run(line_, [this] { return State(line_); });
        const auto seen = run(edit_, [this] { return State(edit_); });
        QGuiApplication::styleHints()->setCursorFlashTime(1000);
        QCOMPARE(seen, expected);
        QVERIFY(edit_->PreeditText().isEmpty());
    }

    void theComposedTextStaysInViewAtTheEndOfALongText() {
        Start(QString(100'000, QLatin1Char('7')), 100'000, false);
        edit_->setFocus();
        Send(edit_, {.preedit = "0123456789", .cursor = 10});
        QVERIFY(edit_->rect().contains(edit_->CursorRect().center()));
        QVERIFY(edit_->FirstVisible() > 100'000 - 200);
        Send(edit_, {.commit = "0123456789"});
        QCOMPARE(edit_->text().size(), 100'010);
        QVERIFY(edit_->rect().contains(edit_->CursorRect().center()));
    }

    // Text dragged in from elsewhere: the box shows where it would go and
    // takes it there; a read-only box refuses it.
    void droppedTextGoesInAsInALineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("x");
        QTest::newRow("between the digits") << QStringLiteral("12345") << false << 20;
        QTest::newRow("after the end") << QStringLiteral("12") << false << 200;
        QTest::newRow("into right-to-left text") << kArabic << false << 250;
        QTest::newRow("read-only") << QStringLiteral("6.562E+0") << true << 20;
    }

    void droppedTextGoesInAsInALineEdit() {
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        QFETCH(int, x);
        Start(text, 0, readOnly);
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        QMimeData data;
        data.setText(QStringLiteral("-7.5"));
        const auto drop = [&](QWidget* box) {
            box->clearFocus();
            Drawn(box);  // a line edit scrolls its text when it paints, not before
            const QPoint at(x, box->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            const QImage over = Drawn(box);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &dropped);
            return std::tuple(enter.isAccepted(), over, dropped.isAccepted(), Drawn(box));
        };
        const auto expected = drop(line_);
        const QString expectedState = State(line_);
        const auto seen = drop(edit_);
        QGuiApplication::styleHints()->setCursorFlashTime(1000);
        QCOMPARE(std::get<0>(seen), std::get<0>(expected));
        QCOMPARE(std::get<1>(seen), std::get<1>(expected));
        QCOMPARE(std::get<2>(seen), std::get<2>(expected));
        QCOMPARE(State(edit_), expectedState);
        QCOMPARE(std::get<3>(seen), std::get<3>(expected));
    }

    // A press in the selection waits for a drag: a click there, or a move
    // shorter than the drag distance, drops the selection and leaves the
    // cursor where it was.
    void aClickInTheSelectionWaitsForADrag() {
        const int top = edit_->height() / 2;
        const int near = QApplication::startDragDistance() / 2;
        const QList<std::function<void(QWidget*)>> gestures{
            [&](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(20, top)); },
            [&](QWidget* box) {
                QTest::mousePress(box, Qt::LeftButton, {}, QPoint(20, top));
                QTest::mouseMove(box, QPoint(20 + near, top));
                QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(20 + near, top));
            },
            [&](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(20, top)); },
        };
        const auto selectThen = [](QWidget* box, const std::function<void(QWidget*)>& gesture) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
            gesture(box);
        };
        for (const auto& gesture : gestures) {
            Start(QStringLiteral("12.5 abc, 9"), 0, false);
            selectThen(line_, gesture);
            const QString expected = State(line_);
            selectThen(edit_, gesture);
            QCOMPARE(State(edit_), expected);
        }
    }

    void tabbingInSelectsAllAndLeavingDeselects() {
        Start(QStringLiteral("42"), 1, false);
        edit_->clearFocus();
        edit_->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit_->selectedText(), QStringLiteral("42"));
        line_->setFocus(Qt::TabFocusReason);
        QVERIFY(!edit_->hasSelectedText());
    }

    void theCursorStaysInViewOfALongText() {
        QString text;
        for (int i = 0; i < 100'000; ++i) text += QLatin1Char(static_cast<char>('0' + i % 10));
        Start(text, 0, false);
        QCOMPARE(edit_->FirstVisible(), 0);
        QTest::keyClick(edit_, Qt::Key_End);
        QVERIFY(edit_->FirstVisible() > text.size() - 200);
        QVERIFY(edit_->rect().contains(edit_->CursorRect().center()));
        QTest::keyClicks(edit_, QStringLiteral("e5"));
        QVERIFY(edit_->rect().contains(edit_->CursorRect().center()));
        for (int i = 0; i < 30; ++i) QTest::keyClick(edit_, Qt::Key_Left);
        QVERIFY(edit_->rect().contains(edit_->CursorRect().center()));
        // The last characters in view, right up to the box's end.
        const QRect last = edit_->CharacterRect(edit_->text().size() - 1);
        QVERIFY(!last.isEmpty() && edit_->rect().contains(last));
        QTest::keyClick(edit_, Qt::Key_Home);
        QCOMPARE(edit_->FirstVisible(), 0);
        // Shortened, the text is in view from its start again.
        QTest::keyClick(edit_, Qt::Key_End);
        edit_->setSelection(5, static_cast<int>(edit_->text().size()) - 5);
        QTest::keyClick(edit_, Qt::Key_Backspace);
        QCOMPARE(edit_->text(), text.left(5));
        QCOMPARE(edit_->FirstVisible(), 0);
    }

    void theCursorStaysInViewOfALongRightToLeftText() {
        QString text;
        while (text.size() < 100'000) text += kArabic + QLatin1Char(' ');
        Start(text, 0, false);
        QVERIFY(edit_->IsRightToLeft());
        const auto inView = [this] { return edit_->rect().contains(edit_->CursorRect().center()); };
        // From the start at the right edge, the text runs out at the left.
        QCOMPARE(edit_->FirstVisible(), 0);
        QVERIFY(inView());
        QVERIFY(edit_->CursorRect().center().x() > edit_->width() * 3 / 4);
        QTest::keyClick(edit_, Qt::Key_End);
        QVERIFY(edit_->FirstVisible() > text.size() - 200);
        QVERIFY(inView());
        QVERIFY(edit_->CursorRect().center().x() < edit_->width() / 4);
        for (int i = 0; i < 30; ++i) QTest::keyClick(edit_, Qt::Key_Right);  // back toward the start
        QVERIFY(inView());
        QCOMPARE(edit_->cursorPosition(), text.size() - 30);
        QTest::keyClick(edit_, Qt::Key_Home);
        QCOMPARE(edit_->FirstVisible(), 0);
        for (int i = 0; i < 60; ++i) QTest::keyClick(edit_, Qt::Key_Left);  // on into the text
        QVERIFY(inView());
        QCOMPARE(edit_->cursorPosition(), 60);
        // A point beyond the text's start, at the right, scrolls a drag there.
        const qsizetype first = edit_->FirstVisible();
        QVERIFY(first > 0);
        QCOMPARE(edit_->PositionAt(QPoint(edit_->width() + 20, edit_->height() / 2)), first - 1);
    }

    void screenReadersSeeAnEditableText() {
        Start(QStringLiteral("2.50"), 4, false);
        edit_->setAccessibleName(QStringLiteral("Number to convert"));
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(edit_);
        QVERIFY(access != nullptr);
        QCOMPARE(access->role(), QAccessible::EditableText);
        QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Number to convert"));
        QCOMPARE(access->text(QAccessible::Value), QStringLiteral("2.50"));
        QVERIFY(access->state().editable && !access->state().readOnly && access->state().focusable);

        QAccessibleTextInterface* text = access->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), 4);
        QCOMPARE(text->text(1, 3), QStringLiteral(".5"));
        QCOMPARE(text->cursorPosition(), 4);
        text->setSelection(0, 1, 3);
        QCOMPARE(edit_->selectedText(), QStringLiteral(".5"));
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 3);
        const QRect two = text->characterRect(0);
        QVERIFY(!two.isEmpty());
        QCOMPARE(text->offsetAtPoint(two.center() - QPoint(two.width() / 4, 0)), 0);

        QAccessibleEditableTextInterface* editable = access->editableTextInterface();
        QVERIFY(editable != nullptr);
        editable->replaceText(0, 1, QStringLiteral("-1"));
        QCOMPARE(edit_->text(), QStringLiteral("-1.50"));

        edit_->setReadOnly(true);
        QVERIFY(access->state().readOnly && !access->state().editable);
        editable->insertText(0, QStringLiteral("x"));
        QCOMPARE(edit_->text(), QStringLiteral("-1.50"));
        // A long text is there whole, though only a part is laid out.
        edit_->setText(QString(1'000'000, QLatin1Char('9')) + QLatin1Char('8'));
        QCOMPARE(text->characterCount(), 1'000'001);
        QCOMPARE(text->text(999'999, 1'000'001), QStringLiteral("98"));
    }
};

QUANTIVO_WINDOW_TEST_MAIN(EditBoxTest)

#include "edit_box_test.moc"
