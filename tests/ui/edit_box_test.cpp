// The edit box against Qt's line edit, whose behaviour users know: the
// same keys and clicks on the same text must leave the same text, cursor,
// selection, clipboard and undo list in both. Then what only the edit box
// does: keep the cursor in view of a long text, and its accessible text.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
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
        QApplication::clipboard()->setText(QStringLiteral("clip"));
    }

private slots:
    void initTestCase() {
        auto* layout = new QVBoxLayout(&window_);
        line_ = new QLineEdit(&window_);
        line_->setMaxLength(std::numeric_limits<int>::max());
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
