// The edit box against Qt's line edit, whose behaviour users know: the
// same keys and clicks on the same text must leave the same text, cursor,
// selection, clipboard, primary selection and undo list in both, and (on
// X11, where Qt's AT-SPI bridge is on) make a screen reader hear the same
// selection and cursor events. Then what only the edit box does: keep the
// cursor in view of a long text, and its accessible text.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QTextCharFormat>
#include <QVBoxLayout>
#include <functional>

#include "tests/ui/window_fixture.h"
#include "ui/edit_box/edit_box.h"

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

// The context menu's entries, each with whether it can be chosen.
template <typename Box>
static QStringList MenuOf(Box* box) {
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) +
                       (action->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
    }
    return entries;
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
    // The columns of a table of key steps on a box holding `text`, its
    // cursor at `cursor`, and one row of it.
    static void AddKeyStepColumns() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("steps");
    }
    static void KeyStepRow(const char* name, const QString& text, int cursor, bool readOnly, const QStringList& steps) {
        QTest::newRow(name) << text << cursor << readOnly << steps;
    }

    QWidget window_;
    QLineEdit* line_ = nullptr;
    toolkit::EditBox* edit_ = nullptr;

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
        line_->setDragEnabled(true);  // as the box drags its selection
        edit_ = new toolkit::EditBox(&window_);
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
        AddKeyStepColumns();
        const auto row = KeyStepRow;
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
        row("a word deleted from a selection's cursor end takes the selection with it", "12 345", 6, false,
            {"Shift+Left", "Shift+Left", "Ctrl+Backspace", "Ctrl+Z", "Home", "Shift+Right", "Ctrl+Delete", "Ctrl+Z"});
        row("a word deleted back to a selection's other end deletes nothing", "ab cd", 5, false,
            {"Shift+Left", "Shift+Left", "Ctrl+Delete", "Shift+Left", "Shift+Left", "Ctrl+Backspace"});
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
            const QString expected = step + QStringLiteral(": ") + State(line_);
            Step(edit_, step);
            QCOMPARE(step + QStringLiteral(": ") + State(edit_), expected);
        }
    }

    // Ctrl with the arrows from every place of texts with the signs that
    // units are typed with, which a line edit's words run through, and of
    // its own word separators, blanks and other scripts.
    void wordMovesStopWhereALineEditsDo_data() {
        QTest::addColumn<QString>("text");
        for (const char16_t* text :
             {u"5\u00b0C 3", u"1\u20ac 2", u"2\u22123 4", u"5\u00d710 4", u"3 \u00b5m\u00b2", u"12.5 abc,  x9 y",
              u"a--b (c) d/e", u"x_y\u00a0z \u2009q", u"e\u0301t\u00e9 \U0001F600 ok", u"\u4e2d\u6587 \u0e44\u0e17\u0e22 1",
              u"\u0633\u0644\u0627\u0645 \u0639\u0644\u064a 7"}) {
            const QString s = QString::fromUtf16(text);
            QTest::newRow(qPrintable(s)) << s;
        }
        // Longer runs than the box's first look around the cursor takes.
        QTest::newRow("long runs") << QString(150, u'a') + QString(140, u' ') + QString(130, u'.') + QLatin1Char('b');
    }

    void wordMovesStopWhereALineEditsDo() {
        QFETCH(QString, text);
        for (const char* keys : {"Ctrl+Right", "Ctrl+Left", "Ctrl+Shift+Right", "Ctrl+Shift+Left"}) {
            for (int at = 0; at <= text.size(); ++at) {
                Start(text, at, false);
                QTest::keySequence(line_, QKeySequence::fromString(QLatin1String(keys)));
                QTest::keySequence(edit_, QKeySequence::fromString(QLatin1String(keys)));
                QCOMPARE(QStringLiteral("%1 from %2: cursor %3 selection %4")
                             .arg(QLatin1String(keys)).arg(at).arg(edit_->cursorPosition()).arg(edit_->selectionStart()),
                         QStringLiteral("%1 from %2: cursor %3 selection %4")
                             .arg(QLatin1String(keys)).arg(at).arg(line_->cursorPosition()).arg(line_->selectionStart()));
            }
        }
    }

    void theContextMenuOffersWhatALineEditsDoes_data() {
        AddKeyStepColumns();
        const auto row = KeyStepRow;
        row("nothing selected", "12.5", 2, false, {});
        row("some selected", "12.5", 2, false, {"Shift+Right"});
        row("all selected", "12.5", 2, false, {"Ctrl+A"});
        row("all selected by hand", "12.5", 4, false, {"Shift+Home"});
        row("empty", "", 0, false, {});
        row("read-only, all selected", "6.562E+0", 0, true, {"Ctrl+A"});
        row("read-only, some selected", "6.562E+0", 0, true, {"Shift+Right"});
    }

    void theContextMenuOffersWhatALineEditsDoes() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, steps);
        Start(text, cursor, readOnly);
        for (const QString& step : steps) Step(line_, step);
        const QStringList expected = MenuOf(line_);
        for (const QString& step : steps) Step(edit_, step);
        const QStringList entries = MenuOf(edit_);
        // The line edit also offers to insert Unicode control characters.
        QCOMPARE(entries, expected.mid(0, entries.size()));
        QVERIFY(!entries.isEmpty() && entries.last().startsWith(QLatin1String("Select All")));
    }

    void theMiddleButtonAsInALineEdit_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("read-only") << true << Qt::KeyboardModifiers();
        QTest::newRow("read-only, with Shift") << true << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("editable") << false << Qt::KeyboardModifiers();
        QTest::newRow("editable, with Shift") << false << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    void theMiddleButtonAsInALineEdit() {
        // The press moves the cursor, also in a read-only box; the release
        // of an editable one pastes the primary selection there.
        QFETCH(bool, readOnly);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        const QString text = QStringLiteral("6.562E+0");
        Start(text, 1, readOnly);
        const QRect character = edit_->CharacterRect(5);
        const QPoint at(character.x() + character.width() / 3, edit_->height() / 2);
        QString expected;
        for (QWidget* box : {static_cast<QWidget*>(line_), static_cast<QWidget*>(edit_)}) {
            box->setFocus();
            QTest::mouseClick(box, Qt::MiddleButton, modifiers, at);
            if (box == line_) expected = State(line_);
        }
        QCOMPARE(State(edit_), expected);
        QCOMPARE(edit_->cursorPosition() != 1, true);
    }

    // Keys that a line edit has on X11 alone; the suite runs on X11 too.
    void x11KeysDoWhatTheyDoInALineEdit_data() {
        AddKeyStepColumns();
        const auto row = KeyStepRow;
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
        const QString units = QString::fromUtf16(u"5\u00d710 4\u00b0C 1\u20ac 2\u22123");
        for (int i = 0; i < units.size(); ++i) {
            row(QStringLiteral("double click on character %1 of a text with unit signs").arg(i), units, 0,
                DoubleClick(QStringLiteral("c%1.5").arg(i)));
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
        // Past the right edge, where both boxes scroll the cursor to the
        // edge: the first character shown may be cut by the left edge.
        const int right = edit_->width();
        QStringList past{"@press " + QString::number(right - 30)};
        for (const int beyond : {-10, 2, 2, 15, 15, 40, 40, 40, -20, 3, 7}) {
            past << "@move " + QString::number(right + beyond) << "@paint";
        }
        row("a drag past the right edge scrolls as far as the mouse went past it", digits, 0,
            past + QStringList{"@release " + QString::number(right - 20)});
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

    // Drawn beside a line edit with whatever fonts fontconfig picks: the
    // letters of each script may come from a font of another height than
    // the box's own, which moves the line up or down as in a line edit.
    void textIsDrawnAsInALineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected");  // characters selected from the cursor on
        const auto row = [](const char* name, const QString& text, int cursor, int selected = 0) {
            QTest::newRow(name) << text << cursor << selected;
        };
        row("left to right", QStringLiteral("2.5 km/h"), 3);
        row("right to left, aligned right", kArabic, 2);
        row("Hebrew", kHebrew, 0);
        row("Arabic with digits", kArabicPrice, 9);
        row("digits before the first letter", "125 " + kArabic, 4);
        row("no letter: left to right", QStringLiteral("12 345"), 1);
        row("a Latin letter first", "12 kg " + kArabic, 3);
        row("an isolated Arabic word does not decide", QString::fromUtf8("\u2067\u0645\u0631\u2069 m 5"), 2);
        row("Latin isolated in Arabic", kArabic + QString::fromUtf8(" \u20662.5 kg\u2069 ") + kArabicPrice, 6);
        row("a first-strong isolate, then Latin", QString::fromUtf8("\u2068") + kHebrew + QString::fromUtf8("\u2069 = 3 m"), 4);
        row("an isolate left open", QString::fromUtf8("\u2067") + kArabic + QStringLiteral(" 12"), 3);
        row("Arabic, Latin and digits mixed", kArabic + QString::fromUtf8(" 2.5 kg \u0645 10% ") + kHebrew, 12);
        row("Hebrew with digits and a unit", QString::fromUtf8("\u05de\u05d7\u05d9\u05e8 12.5 kg"), 7);
        row("Arabic with digits, a part selected", kArabicPrice, 2, 9);
        row("an isolate selected with the text around it", QString::fromUtf8("x \u2067\u0645\u0631\u2069 5 ") + kArabic, 1, 6);
    }

    void textIsDrawnAsInALineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        Start(text, cursor, false);
        QGuiApplication::styleHints()->setCursorFlashTime(0);  // a cursor that stays
        // Each box is drawn with the focus, its cursor shown or the part
        // selected, then without; an input method finds the cursor's line
        // where the line edit's is.
        const auto drawn = [&](auto* box, bool focused) {
            if (focused) {
                box->setFocus();  // which takes the other box's selection
                if (selected > 0) box->setSelection(cursor, selected);
            } else {
                box->clearFocus();
            }
            return Drawn(box);
        };
        const auto cursorLine = [](QWidget* box) {
            const QRect rect = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            return std::pair(rect.top(), rect.height());
        };
        for (const bool focused : {true, false}) {
            const QImage expected = drawn(line_, focused);
            QCOMPARE(drawn(edit_, focused), expected);
            QCOMPARE(cursorLine(edit_), cursorLine(line_));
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

    // What an input method commits is typing to undo: one step with the
    // keys typed before and after it, and with the selection it replaced.
    // Steps as in the key scripts, and "?P" composing P, "!C|S|L"
    // committing C in place of L characters from S around the cursor.
    void inputMethodCommitsAreUndoneAsInALineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("keys and commits, one run") << QString() << 0
            << QStringList{"=12", "?3", "!3|0|0", "=4", "?5", "!5|0|0", "Ctrl+Z", "Ctrl+Shift+Z", "Left", "!6|0|0", "Ctrl+Z"};
        QTest::newRow("a commit over the selection, then keys") << QStringLiteral("100 m") << 5
            << QStringList{"Shift+Home", "?5", "!5|0|0", "=0", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Z"};
        QTest::newRow("a commit in place of the text before the cursor") << QStringLiteral("2.5 kg") << 3
            << QStringList{"=e", "!E|-1|1", "=3", "Ctrl+Z", "Ctrl+Z"};
        QTest::newRow("Backspaces, then a commit") << QStringLiteral("123") << 3
            << QStringList{"Backspace", "Backspace", "!9|0|0", "=8", "Ctrl+Z", "Ctrl+Z"};
        QTest::newRow("text the input method takes away, then keys") << QStringLiteral("12345") << 5
            << QStringList{"!|-2|2", "=x", "Ctrl+Z", "Ctrl+Z"};
    }

    void inputMethodCommitsAreUndoneAsInALineEdit() {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QStringList, steps);
        const auto run = [&](QWidget* box, const auto& state) {
            box->setFocus();
            QStringList states;
            for (const QString& step : steps) {
                if (step.startsWith(QLatin1Char('?'))) {
                    Send(box, {.preedit = step.mid(1), .cursor = static_cast<int>(step.size() - 1)});
                } else if (step.startsWith(QLatin1Char('!'))) {
                    const QStringList commit = step.mid(1).split(QLatin1Char('|'));
                    Send(box, {.commit = commit.at(0), .replaceStart = commit.at(1).toInt(), .replaceLength = commit.at(2).toInt()});
                } else {
                    Step(box, step);
                }
                states << step + QStringLiteral(": ") + state();
            }
            return states;
        };
        Start(text, cursor, false);
        const QStringList expected = run(line_, [this] { return State(line_); });
        Start(text, cursor, false);
        QCOMPARE(run(edit_, [this] { return State(edit_); }), expected);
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
        // A point beyond the text's start, at the right, falls on the text
        // before the part shown, as far into it as it lies past the edge:
        // a drag there scrolls with the mouse, not a character a movement.
        const qsizetype first = edit_->FirstVisible();
        QVERIFY(first > 0);
        const auto before = [&](int pixels) {
            return first - edit_->PositionAt(QPoint(edit_->width() + pixels, edit_->height() / 2));
        };
        QVERIFY(before(20) >= 1);
        QVERIFY2(before(60) > before(20) + 2, qPrintable(QStringLiteral("%1 %2").arg(before(20)).arg(before(60))));
        QVERIFY(before(60) <= 60);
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
        text->removeSelection(0);
        text->addSelection(2, 4);
        QCOMPARE(edit_->selectedText(), QStringLiteral("50"));
        // One run without attributes over the whole text.
        QCOMPARE(text->attributes(2, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, 4);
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
