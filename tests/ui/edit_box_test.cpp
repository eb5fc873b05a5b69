// The edit box against Qt's line edit, whose behaviour users know: the
// same keys and clicks on the same text must leave the same text, cursor,
// selection, clipboard, primary selection and undo list in both, and (on
// X11, where Qt's AT-SPI bridge is on) make a screen reader hear the same
// selection and cursor events. Then what only the edit box does: keep the
// cursor in view of a long text, and its accessible text.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "tests/ui/window_fixture.h"
#include "ui/toolkit/edit_box.h"

namespace {

// A mouse step, after '@': "press X", "release X", "dblclick X" (the
// double-click event alone) or "move X [DY]", at X pixels from the box's
// left and DY below its middle; "wait MS" lets MS milliseconds pass,
// "paint" paints the box at once, as the event loop does between two
// movements of a real mouse.
void MouseStep(QWidget* box, const QString& step) {
    const QStringList words = step.split(QLatin1Char(' '));
    const QString& action = words.at(0);
    if (action == QLatin1String("wait")) {
        QTest::qWait(words.at(1).toInt());
        return;
    }
    if (action == QLatin1String("paint")) {
        box->repaint();
        return;
    }
    const QPoint at(words.at(1).toInt(), box->height() / 2 + (words.size() > 2 ? words.at(2).toInt() : 0));
    if (action == QLatin1String("press")) {
        QTest::mousePress(box, Qt::LeftButton, {}, at);
    } else if (action == QLatin1String("release")) {
        QTest::mouseRelease(box, Qt::LeftButton, {}, at);
    } else if (action == QLatin1String("dblclick")) {
        QTest::mouseDClick(box, Qt::LeftButton, {}, at);
    } else if (action == QLatin1String("move")) {
        QTest::mouseMove(box, at);
    } else {
        QFAIL(qPrintable(QStringLiteral("no such mouse step: ") + step));
    }
}

// A double click as a real mouse sends it to a widget.
QStringList DoubleClick(const QString& x) {
    return {"@press " + x, "@release " + x, "@press " + x, "@dblclick " + x, "@release " + x};
}

// A script step: text to type after '=', text to paste after '+', a new
// primary selection after '*', a mouse step after '@', or the name of a
// key sequence ("Shift+Home", "Ctrl+Z").
void Step(QWidget* box, const QString& step) {
    if (step.startsWith(QLatin1Char('='))) {
        QTest::keyClicks(box, step.mid(1));
    } else if (step.startsWith(QLatin1Char('+'))) {
        QApplication::clipboard()->setText(step.mid(1));
        QTest::keySequence(box, QKeySequence::Paste);
    } else if (step.startsWith(QLatin1Char('*'))) {
        QApplication::clipboard()->setText(step.mid(1), QClipboard::Selection);
    } else if (step.startsWith(QLatin1Char('@'))) {
        MouseStep(box, step.mid(1));
    } else {
        QTest::keySequence(box, QKeySequence::fromString(step));
    }
}

template <typename Box>
QString State(const Box* box) {
    QClipboard* clipboard = QApplication::clipboard();
    // A long text shortened, so that a difference shows in the message.
    const QString text = box->text().size() <= 60 ? box->text()
                                                  : QStringLiteral("%1 characters, hash %2").arg(box->text().size()).arg(qHash(box->text()));
    return QStringLiteral("text '%1' cursor %2 selection %3 '%4' clipboard '%5' primary '%6' undo %7 redo %8")
        .arg(text)
        .arg(box->cursorPosition())
        .arg(box->selectionStart())
        .arg(box->selectedText().size() <= 60 ? box->selectedText() : QStringLiteral("%1 characters").arg(box->selectedText().size()),
             clipboard->text(),
             clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString())
        .arg(box->isUndoAvailable())
        .arg(box->isRedoAvailable());
}

// What a screen reader hears of the boxes' cursor and selection, each
// event as "selection START-END cursor C" or "cursor C", by box.
QHash<QObject*, QStringList> heard;

void Hear(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        heard[event->object()] << QStringLiteral("selection %1-%2 cursor %3")
                                      .arg(selection->selectionStart())
                                      .arg(selection->selectionEnd())
                                      .arg(selection->cursorPosition());
    } else if (event->type() == QAccessible::TextCaretMoved) {
        heard[event->object()] << QStringLiteral("cursor %1").arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
    }
}

// Whether the keys are bound as on X11 (Ctrl+K, Ctrl+U, Ctrl+Shift+Insert),
// which the platform's keyboard scheme decides.
bool X11Keys() {
    return QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).contains(QKeySequence(Qt::CTRL | Qt::Key_K));
}

}  // namespace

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
        // Painted, as before any input: the line edit scrolls as it paints.
        line_->repaint();
        edit_->repaint();
        QApplication::clipboard()->setText(QStringLiteral("clip"));
        if (QApplication::clipboard()->supportsSelection()) {
            QApplication::clipboard()->setText(QStringLiteral("primary"), QClipboard::Selection);
        }
    }

    // The steps through on `box` alone, from its getting the focus: the
    // state after each and what a screen reader heard.
    template <typename Box>
    QStringList Run(Box* box, const QStringList& steps) {
        box->setFocus();
        heard.clear();
        QStringList states;
        for (const QString& step : steps) {
            Step(box, step);
            states << step + QStringLiteral(": ") + State(box) + QStringLiteral(" heard ") +
                          heard.take(box).join(QStringLiteral(", "));
        }
        return states;
    }

    // Pixel places written "cI.F", the fraction F across character I, as
    // the edit box lays its characters out (the line edit the same way).
    QStringList Placed(QStringList steps) const {
        static const QRegularExpression place(QStringLiteral("c(\\d+)(\\.\\d+)"));
        for (QString& step : steps) {
            const QRegularExpressionMatch match = place.match(step);
            if (!match.hasMatch()) continue;
            const QRect character = edit_->CharacterRect(match.captured(1).toInt());
            const int x = character.x() + qRound(character.width() * match.captured(2).toDouble());
            step.replace(match.capturedStart(), match.capturedLength(), QString::number(x));
        }
        return steps;
    }

    // New boxes, which remember no earlier click.
    void Renew() {
        delete line_;
        delete edit_;
        line_ = new QLineEdit(&window_);
        line_->setMaxLength(std::numeric_limits<int>::max());
        edit_ = new toolkit::TEdit(&window_);
        window_.layout()->addWidget(line_);
        window_.layout()->addWidget(edit_);
        window_.layout()->activate();
        line_->show();
        edit_->show();
    }

private slots:
    void initTestCase() {
        new QVBoxLayout(&window_);
        Renew();
        window_.resize(300, 80);
        window_.show();
        QApplication::setActiveWindow(&window_);
        QVERIFY(QTest::qWaitForWindowActive(&window_));
        // Asked for, Qt's AT-SPI bridge comes on once it has reached the bus.
        if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
            QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10'000));
        }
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
        row("a run of Backspaces, then of Deletes, undone and redone at once", "12345 6789", 5, false,
            {"Backspace", "Backspace", "Backspace", "Delete", "Delete", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Shift+Z",
             "Ctrl+Z", "Ctrl+Z"});
        row("typing and the Backspaces after it are two undo steps", QString(), 0, false,
            {"=1234", "Backspace", "Backspace", "Ctrl+Z", "=5", "Ctrl+Z", "=6", "Backspace", "Ctrl+Z", "Ctrl+Z"});
        row("a cursor move ends a run of Backspaces", "123456", 6, false,
            {"Backspace", "Backspace", "Left", "Backspace", "Backspace", "Ctrl+Z", "Ctrl+Z", "=x", "Ctrl+Z"});
        row("a selection deleted runs on with the Backspaces and Deletes after it", "abc def", 7, false,
            {"Shift+Left", "Shift+Left", "Backspace", "Backspace", "Backspace", "Ctrl+Z", "Ctrl+Shift+Z", "Home",
             "Shift+Right", "Delete", "Delete", "Ctrl+Z"});
        row("a word deleted comes back selected", "abc def", 7, false,
            {"Ctrl+Backspace", "Backspace", "Ctrl+Z", "Home", "Ctrl+Delete", "Ctrl+Z", "=x", "Ctrl+Z"});
    }

    void keysDoWhatTheyDoInALineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, steps);
        Start(text, cursor, readOnly);
        for (const QString& step : steps) {
            Step(line_, step);
            const QString expected = step + QStringLiteral(": ") + State(line_);
            Step(edit_, step);
            QCOMPARE(step + QStringLiteral(": ") + State(edit_), expected);
        }
    }

    // Keys that a line edit has on X11 alone; the suite runs on X11 too.
    void x11KeysDoWhatTheyDoInALineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("steps");
        const auto row = [](const char* name, const QString& text, int cursor, bool readOnly, const QStringList& steps) {
            QTest::newRow(name) << text << cursor << readOnly << steps;
        };
        row("Ctrl+K cuts to the end", "12.5 m", 2, false, {"Ctrl+K", "Home", "Ctrl+V", "Ctrl+Z", "Ctrl+Z", "End", "Ctrl+K"});
        row("Ctrl+K from a selection's start", "abcdef", 4, false,
            {"Shift+Left", "Shift+Left", "Ctrl+K", "Backspace", "Ctrl+Z", "Ctrl+Shift+Z"});
        row("Ctrl+U cuts the whole line", "2.5e3", 2, false, {"Ctrl+U", "=7", "Ctrl+Z", "Ctrl+Z", "End", "Ctrl+V", "Ctrl+U", "Ctrl+U"});
        row("Ctrl+Shift+Insert pastes the primary selection, Shift+Insert the clipboard", "ab", 2, false,
            {"*sel", "Ctrl+Shift+Ins", "Shift+Ins", "Ctrl+Z", "Shift+Home", "Ctrl+Shift+Ins", "Ctrl+Z"});
        row("read-only: Ctrl+K, Ctrl+U and Ctrl+Shift+Insert change nothing", "6.5", 1, true,
            {"Ctrl+K", "Ctrl+U", "*x", "Ctrl+Shift+Ins", "Shift+End", "Ctrl+U"});
    }

    void x11KeysDoWhatTheyDoInALineEdit() {
        if (!X11Keys()) QSKIP("the platform's keyboard scheme is not X11's");
        keysDoWhatTheyDoInALineEdit();
    }

    // Mouse gestures and keys, the whole script on each box in turn (a
    // click in the other box would take the focus and with it the
    // selection), compared step by step with what a screen reader heard.
    void gesturesDoWhatTheyDoInALineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("steps");
        const auto row = [](const QString& name, const QString& text, int cursor, const QStringList& steps) {
            QTest::newRow(qPrintable(name)) << text << cursor << steps;
        };
        const QString words = QStringLiteral("12.5 abc,  x9 y");
        for (int i = 0; i < words.size(); ++i) {
            for (const char* fraction : {".2", ".45", ".55", ".8"}) {
                row(QStringLiteral("double click at %1 across character %2").arg(fraction).arg(i), words, 0,
                    DoubleClick(QStringLiteral("c%1%2").arg(i).arg(fraction)));
            }
        }
        row("a double click, a drag extends from the word", words, 0,
            DoubleClick("c6.5").mid(0, 4) + QStringList{"@move c9.5", "@move c13.5", "@move c1.5", "@release c1.5"});
        row("a third click within the double-click interval selects all", words, 0,
            DoubleClick("c6.5") + QStringList{"@press c6.7", "@release c6.7", "@press c6.7", "@release c6.7"});
        row("a third click away from the double click is a click", words, 0,
            DoubleClick("c1.5") + QStringList{"@press c12.5", "@release c12.5"});
        row("a third click after the double-click interval is a click", words, 0,
            DoubleClick("c6.5") +
                QStringList{QStringLiteral("@wait %1").arg(QApplication::doubleClickInterval() + 100), "@press c6.5",
                            "@release c6.5"});
        row("a drag well below or above the press selects to the end or the start", words, 5,
            {"@press c7.5", "@move c8.5 4", "@move c8.5 30", "@move c8.5 -30", "@move c2.5", "@release c2.5"});
        row("selections set and collapsed", words, 0,
            {"Shift+Right", "Shift+Right", "Home", "Shift+End", "=x", "Ctrl+A", "Backspace", "Ctrl+Z", "@press c1.5",
             "@release c1.5", "Shift+Right", "Right", "Right"});
        // Scrolled so that the cursor is at the left edge, as both boxes
        // show it; then dragged past that edge with a paint between moves.
        QString digits;
        for (int i = 0; i < 300; ++i) digits += QLatin1Char(static_cast<char>('0' + i % 10));
        QStringList scroll{"End", "@paint"};
        for (int i = 0; i < 120; ++i) scroll << "Left" << "@paint";
        row("a drag past the left edge scrolls as far as the mouse went past it", digits, 300,
            scroll + QStringList{"@press 30", "@move 10", "@paint", "@move -2", "@paint", "@move -2", "@paint", "@move -15",
                                 "@paint", "@move -15", "@paint", "@move -40", "@paint", "@move -40", "@paint",
                                 "@move -40", "@paint", "@move 20", "@paint", "@release 20"});
    }

    void gesturesDoWhatTheyDoInALineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QStringList, steps);
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(Hear);
        const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
        Renew();
        Start(text, cursor, false);
        steps = Placed(steps);
        const QStringList expected = Run(line_, steps);
        Start(text, cursor, false);
        QCOMPARE(Run(edit_, steps), expected);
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
