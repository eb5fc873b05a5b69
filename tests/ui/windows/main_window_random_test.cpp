// A bounded random walk over the main window: thousands of key presses,
// mouse clicks, pasted texts, category and unit choices, Convert presses
// and the modal windows they open, each closed again in a random way.
// After every step the window must still run and hold what its rules say:
// the input and result boxes change only as Convert or the user's typing
// changes them, the unit lists always hold the units of the last category
// clicked, the result is what the engine gives for the state Convert saw,
// at most one modal window is open at a time and the focus stays on a
// control of the main window.
//
// The seed is fixed and printed; QUANTIVO_RANDOM_SEED and
// QUANTIVO_RANDOM_ACTIONS change the seed and the number of steps.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

#include "units/catalogue.h"
#include "units/convert.h"
#include "number/errors.h"
#include "units/messages.h"
#include "tests/ui/random_texts.h"
#include "tests/ui/window_fixture.h"
#include "ui/controls/message_boxes.h"

namespace {

constexpr quint64 kDefaultSeed = 20261222;
constexpr int kDefaultActions = 3000;

const QString kBadNumber = QString::fromLatin1(quantivo::kBadNumberWarning.data());
const QString kEmptyText = QString::fromLatin1(quantivo::kEmptyTextWarning.data());

quint64 EnvironmentNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// What the main window holds between two steps.
struct WindowState {
    int category = -1;
    int from = -1;
    int to = -1;
    QStringList fromItems;
    QStringList toItems;
    QString input;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
    QString result;
    QPointer<QWidget> focus;
};

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

WindowState Take(const MainWindow* window) {
    WindowState s;
    s.category = window->categoryList->SelectedIndex();
    s.from = window->fromUnit->currentIndex();
    s.to = window->toUnit->currentIndex();
    s.fromItems = Items(window->fromUnit);
    s.toItems = Items(window->toUnit);
    s.input = window->numberBox->text();
    s.cursor = window->numberBox->cursorPosition();
    s.selectionStart = window->numberBox->selectionStart();
    s.selectionLength = static_cast<int>(window->numberBox->selectedText().size());
    s.result = window->resultBox->text();
    s.focus = QApplication::focusWidget();
    return s;
}

QStringList UnitTexts(int category, bool to) {
    QStringList texts;
    const quantivo::Category& c = quantivo::Categories()[static_cast<std::size_t>(category)];
    for (const std::string_view text : to ? c.toTexts : c.fromTexts) {
        texts << QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    return texts;
}

// What Convert must come to for a state, worked out with the engine: a
// character outside ASCII belongs to no number, so such a text is refused.
struct Expected {
    enum class Kind { EmptyText, BadNumber, NoCell, Converted, Overflow } kind;
    QString text;
};

Expected ExpectedConvert(const WindowState& s) {
    using Kind = Expected::Kind;
    if (s.input.isEmpty()) return {Kind::EmptyText, {}};
    for (const QChar c : s.input) {
        if (c.unicode() >= 0x80) return {Kind::BadNumber, {}};
    }
    const QByteArray bytes = s.input.toLatin1();
    const quantivo::ConvertOutcome outcome =
        quantivo::ConvertText(s.category, s.from, s.to, std::string_view(bytes.constData(), bytes.size()));
    switch (outcome.status) {
        case quantivo::ConvertStatus::EmptyText:
            return {Kind::EmptyText, {}};
        case quantivo::ConvertStatus::BadNumber:
            return {Kind::BadNumber, {}};
        case quantivo::ConvertStatus::NoCell:
            return {Kind::NoCell, {}};
        case quantivo::ConvertStatus::Converted:
            return {Kind::Converted, QString::fromLatin1(outcome.text.data(), static_cast<qsizetype>(outcome.text.size()))};
        case quantivo::ConvertStatus::Overflow:
            return {Kind::Overflow, {}};
    }
    return {Kind::NoCell, {}};
}

// A modal window as it was seen while open.
struct SeenModal {
    QPointer<QWidget> window;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    bool memo1Visible = false;
    bool memo2Visible = false;
};

// Closes every modal window that comes up, from a timer that runs inside
// its event loop, in a random way: its OK button by mouse or keyboard, its
// close button, Enter or Esc on a message box. Tries Esc first on some of
// the secondary windows, which must stay open. Records what it saw and any
// rule broken while the window was open.
class ModalCloser {
public:
    ModalCloser(test::RandomDraw& draw, TextsWindow* texts, const AboutWindow* about)
        : draw_(draw), texts_(texts), about_(about) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(1);
    }

    std::vector<SeenModal> seen;
    QStringList faults;

    // Between two steps: the secondary windows are shown again later, the
    // same windows, and each showing is handled anew.
    void NextStep() {
        Forget();
        seen.clear();
    }

private:
    void Forget() {
        if (current_ != nullptr && !current_->isVisible()) {
            if (escapeSent_ && !closing_) faults << QStringLiteral("Esc closed %1").arg(current_->metaObject()->className());
            current_ = nullptr;
        }
    }

    void Tick() {
        Forget();
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;

        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) open += w->isVisible() && w->isModal();
        if (open != 1) faults << QStringLiteral("%1 modal windows open at once").arg(open);

        if (modal != current_) {
            current_ = modal;
            escapeSent_ = false;
            closing_ = false;
            ticks_ = 0;
            Record(modal);
        }
        if (++ticks_ > 500) {
            faults << QStringLiteral("%1 did not close %2").arg(method_, QString::fromLatin1(modal->metaObject()->className()));
            modal->close();
            return;
        }
        if (closing_) return;  // a close was asked for; wait for it
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr && !escapeSent_ && draw_.Below(4) == 0) {
            escapeSent_ = true;
            QTest::keyClick(Target(modal), Qt::Key_Escape);
            return;
        }
        closing_ = true;
        if (box != nullptr) {
            switch (draw_.Below(4)) {
                case 0: method_ = QStringLiteral("Enter"); QTest::keyClick(Target(box), Qt::Key_Return); break;
                case 1: method_ = QStringLiteral("Esc"); QTest::keyClick(Target(box), Qt::Key_Escape); break;
                case 2: method_ = QStringLiteral("a click on OK"); QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); break;
                default: method_ = QStringLiteral("the close button"); box->close(); break;
            }
            return;
        }
        QPushButton* ok = modal == texts_ ? static_cast<QPushButton*>(texts_->okButton) : static_cast<QPushButton*>(about_->okButton);
        switch (draw_.Below(3)) {
            case 0: method_ = QStringLiteral("a click on OK"); QTest::mouseClick(ok, Qt::LeftButton); break;
            case 1:
                method_ = QStringLiteral("Enter on OK");
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Return);
                break;
            default: method_ = QStringLiteral("the close button"); modal->close(); break;  // of its caption
        }
    }

    void Record(QWidget* modal) {
        SeenModal s;
        s.window = modal;
        s.title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            s.icon = box->icon();
            s.text = box->text();
        }
        if (modal == texts_) {
            s.memo1Visible = texts_->ConstantsMemo()->isVisible();
            s.memo2Visible = texts_->HelpMemo()->isVisible();
        }
        seen.push_back(s);
    }

    static QWidget* Target(QWidget* modal) { return modal->focusWidget() != nullptr ? modal->focusWidget() : modal; }

    test::RandomDraw& draw_;
    TextsWindow* texts_;
    const AboutWindow* about_;
    QTimer timer_;
    QPointer<QWidget> current_;
    bool escapeSent_ = false;
    bool closing_ = false;
    int ticks_ = 0;
    QString method_;
};

// One step as the walk took it, and what it aimed at.
struct Step {
    QString description;
    QWidget* keyTarget = nullptr;   // the widget a key went to
    QWidget* mouseTarget = nullptr; // the widget clicked
    QString typed;                  // plain text typed or pasted into the focus
    bool knownEdit = false;         // whether `typed` is all the key did
    WindowState beforeKey;          // the window right before the key
    int expectedPress = 0;          // the button (1 to 4) the step must press, 0 for none
    bool plainItemClick = false;    // a click on a category without modifiers
};

bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace

class MainWindowRandomTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    QPushButton* ButtonNumber(int n) const {
        QPushButton* const buttons[] = {Main()->convertButton, Main()->constantsButton, Main()->aboutButton, Main()->helpButton};
        return buttons[n - 1];
    }

    int ButtonIndexOf(const QWidget* w) const {
        for (int n = 1; n <= 4; ++n) {
            if (ButtonNumber(n) == w) return n;
        }
        return 0;
    }

    // The button that Enter presses with the focus on `focus`: a focused
    // button itself, else the default button, Convert.
    int EnterPresses(const QWidget* focus) const {
        const int n = ButtonIndexOf(focus);
        return n != 0 ? n : 1;
    }

    Step KeyStep(test::RandomDraw& draw) {
        Step step;
        QWidget* focus = QApplication::focusWidget();
        step.keyTarget = focus != nullptr ? focus : Main();
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Key kKeys[] = {
            {Qt::Key_Backspace, {}, "Backspace"}, {Qt::Key_Delete, {}, "Delete"},  {Qt::Key_Home, {}, "Home"},
            {Qt::Key_End, {}, "End"},             {Qt::Key_Left, {}, "Left"},      {Qt::Key_Right, {}, "Right"},
            {Qt::Key_Up, {}, "Up"},               {Qt::Key_Down, {}, "Down"},      {Qt::Key_PageUp, {}, "PageUp"},
            {Qt::Key_PageDown, {}, "PageDown"},   {Qt::Key_Return, {}, "Return"},  {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
            {Qt::Key_Tab, {}, "Tab"},             {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Escape, {}, "Escape"},       {Qt::Key_C, Qt::AltModifier, "Alt+C"},
            {Qt::Key_A, Qt::AltModifier, "Alt+A"}, {Qt::Key_H, Qt::AltModifier, "Alt+H"},
            {Qt::Key_F, Qt::AltModifier, "Alt+F"}, {Qt::Key_T, Qt::AltModifier, "Alt+T"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"}, {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"}, {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
            {Qt::Key_End, Qt::ShiftModifier, "Shift+End"}, {Qt::Key_Space, {}, "Space"},
        };
        const unsigned pick = draw.Below(100);
        if (pick < 45) {
            // A character that a number may hold, or a letter.
            static const char kCharacters[] = "0123456789012345678901234567890123456789..,+-eE  abxzLMT";
            const char c = kCharacters[draw.Below(sizeof kCharacters - 1)];
            step.description = QStringLiteral("type '%1'").arg(QLatin1Char(c));
            step.typed = QString(QLatin1Char(c));
            step.knownEdit = true;
            if (c == ' ' && ButtonIndexOf(step.keyTarget) != 0) step.expectedPress = ButtonIndexOf(step.keyTarget);
            step.beforeKey = Take(Main());
            QTest::keyClick(step.keyTarget, c);
            return step;
        }
        if (pick < 50) {
            const QString c = test::RandomUnusualCharacter(draw);
            step.description = QStringLiteral("type U+%1").arg(c.at(0).unicode(), 4, 16, QLatin1Char('0'));
            QTest::sendKeyEvent(QTest::Click, step.keyTarget, Qt::Key_unknown, c, {});
            return step;
        }
        const Key& key = kKeys[draw.Below(std::size(kKeys))];
        step.description = QString::fromLatin1(key.name);
        if (key.modifiers == Qt::AltModifier) {
            if (key.key == Qt::Key_C) step.expectedPress = 1;
            if (key.key == Qt::Key_A) step.expectedPress = 3;
            if (key.key == Qt::Key_H) step.expectedPress = 4;
        } else if (key.key == Qt::Key_Return || key.key == Qt::Key_Enter) {
            step.expectedPress = EnterPresses(step.keyTarget);
        } else if (key.key == Qt::Key_Space) {
            step.expectedPress = ButtonIndexOf(step.keyTarget);
            step.typed = QStringLiteral(" ");
            step.knownEdit = true;
        }
        step.beforeKey = Take(Main());
        QTest::keyClick(step.keyTarget, key.key, key.modifiers);
        return step;
    }

    Step PasteStep(test::RandomDraw& draw) {
        const QString text = test::RandomText(draw);
        QApplication::clipboard()->setText(text);
        if (draw.Below(4) != 0) {
            Main()->numberBox->setFocus();
            if (draw.Below(2) == 0) Main()->numberBox->selectAll();  // to replace the whole text
        }
        Step step;
        step.keyTarget = QApplication::focusWidget();
        step.description = QStringLiteral("paste %1 characters into %2")
                               .arg(text.size())
                               .arg(QString::fromLatin1(step.keyTarget->metaObject()->className()));
        // The clipboard may hand a text back changed (line ends); what the
        // box must take is the clipboard's text.
        step.typed = QApplication::clipboard()->text();
        step.knownEdit = true;
        step.beforeKey = Take(Main());
        QTest::keySequence(step.keyTarget, QKeySequence::Paste);
        return step;
    }

    Step CategoryClickStep(test::RandomDraw& draw) {
        Step step;
        const int row = static_cast<int>(draw.Below(static_cast<unsigned>(Main()->categoryList->count())));
        QListWidgetItem* item = Main()->categoryList->item(row);
        Main()->categoryList->scrollToItem(item);
        const QRect area = Main()->categoryList->visualItemRect(item);
        const unsigned m = draw.Below(20);
        const Qt::KeyboardModifiers modifiers = m == 0 ? Qt::ControlModifier : m == 1 ? Qt::ShiftModifier : Qt::NoModifier;
        // Mostly the left button; any button that selects must raise the click.
        const unsigned b = draw.Below(6);
        const Qt::MouseButton button = b == 0 ? Qt::RightButton : b == 1 ? Qt::MiddleButton : Qt::LeftButton;
        step.description = QStringLiteral("click category %1%2%3")
                               .arg(row)
                               .arg(button == Qt::LeftButton ? QString() : QStringLiteral(" with another button"))
                               .arg(modifiers ? QStringLiteral(" with a modifier") : QString());
        step.mouseTarget = Main()->categoryList;
        step.plainItemClick = modifiers == Qt::NoModifier;
        QTest::mouseClick(Main()->categoryList->viewport(), button, modifiers, area.center());
        return step;
    }

    // Opens a unit list's drop-down, by mouse or keyboard, moves in it and
    // picks an entry or cancels.
    Step UnitChoiceStep(test::RandomDraw& draw) {
        Step step;
        toolkit::ComboBox* box = draw.Below(2) == 0 ? Main()->fromUnit : Main()->toUnit;
        step.mouseTarget = box;
        step.description = QStringLiteral("choose in %1").arg(box == Main()->fromUnit ? "From" : "To");
        if (draw.Below(2) == 0) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        }
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) return step;
        QWidget* view = box->view();
        const unsigned moves = draw.Below(8);
        for (unsigned i = 0; i < moves; ++i) QTest::keyClick(view, draw.Below(3) == 0 ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(view, draw.Below(4) == 0 ? Qt::Key_Escape : Qt::Key_Return);
        return step;
    }

    Step ControlClickStep(test::RandomDraw& draw) {
        Step step;
        QWidget* const targets[] = {Main()->convertButton, Main()->constantsButton, Main()->aboutButton, Main()->helpButton, Main()->numberBox,
                                    Main()->resultBox,   Main()->categoriesLabel,  Main()->fromLabel,  Main()->panel};
        QWidget* target = targets[draw.Below(std::size(targets))];
        step.mouseTarget = target;
        step.expectedPress = ButtonIndexOf(target);
        step.description = QStringLiteral("click %1").arg(target->accessibleName().isEmpty()
                                                              ? QString::fromLatin1(target->metaObject()->className())
                                                              : target->accessibleName());
        // The panel is clicked where no control lies: its bottom-right corner.
        const QPoint where = target == Main()->panel ? QPoint(target->width() - 4, target->height() - 4) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, where);
        return step;
    }

    // Convert by keyboard: Enter where it reaches Convert, else Alt+C.
    Step ConvertStep() {
        Step step;
        step.keyTarget = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Main();
        step.expectedPress = 1;
        step.beforeKey = Take(Main());
        if (EnterPresses(step.keyTarget) == 1) {
            step.description = QStringLiteral("Return to convert");
            QTest::keyClick(step.keyTarget, Qt::Key_Return);
        } else {
            step.description = QStringLiteral("Alt+C to convert");
            QTest::keyClick(step.keyTarget, Qt::Key_C, Qt::AltModifier);
        }
        return step;
    }

    Step RandomStep(test::RandomDraw& draw) {
        const unsigned pick = draw.Below(100);
        if (pick < 45) return KeyStep(draw);
        if (pick < 57) return PasteStep(draw);
        if (pick < 67) return CategoryClickStep(draw);
        if (pick < 77) return UnitChoiceStep(draw);
        if (pick < 87) return ConvertStep();
        return ControlClickStep(draw);
    }

    // Closes a drop-down left open by a step (Space in a unit list opens
    // it). The offscreen platform, having no window manager, can leave a
    // closed drop-down the active window; a desktop gives the activation
    // back to the window below, and so does this.
    bool CloseDropDowns(test::RandomDraw& draw) {
        for (int i = 0; i < 5 && QApplication::activePopupWidget() != nullptr; ++i) {
            QWidget* popup = QApplication::activePopupWidget();
            QWidget* target = popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
            QTest::keyClick(target, draw.Below(2) == 0 ? Qt::Key_Escape : Qt::Key_Return);
        }
        QCoreApplication::processEvents();  // the platform's activation events come queued
        const QWidget* active = QApplication::activeWindow();
        if (active != nullptr && !active->isVisible() && (active->windowFlags() & Qt::Popup) == Qt::Popup) {
            QApplication::setActiveWindow(Main());
        }
        return QApplication::activePopupWidget() == nullptr;
    }

    // Every rule a step must keep; the first one broken, or nothing.
    std::optional<QString> Broken(const WindowState& before, const WindowState& after, const Step& step,
                                  const std::vector<std::pair<int, WindowState>>& presses, int clicks,
                                  const ModalCloser& closer, int& loadedCategory) {
        if (!closer.faults.isEmpty()) return closer.faults.join(QStringLiteral("; "));
        if (!Main()->isVisible()) return QStringLiteral("the main window is gone");
        if (QApplication::activeModalWidget() != nullptr) return QStringLiteral("a modal window stayed open");
        if (QApplication::activePopupWidget() != nullptr) return QStringLiteral("a drop-down stayed open");

        // Which button the step pressed, and what that press must bring.
        const int pressed = presses.empty() ? 0 : presses.front().first;
        if (presses.size() > 1) return QStringLiteral("%1 buttons pressed by one step").arg(presses.size());
        if (pressed != step.expectedPress) {
            return QStringLiteral("pressed button %1, expected %2").arg(pressed).arg(step.expectedPress);
        }
        const WindowState& atPress = presses.empty() ? before : presses.front().second;
        QString expectedInput = atPress.input;
        QString expectedResult = atPress.result;
        QWidget* expectedFocus = nullptr;  // none: any control of the window
        std::size_t expectedModals = 0;
        if (pressed == 1) {
            const Expected e = ExpectedConvert(atPress);
            using Kind = Expected::Kind;
            switch (e.kind) {
                case Kind::EmptyText:
                case Kind::BadNumber:
                    expectedModals = 1;
                    if (closer.seen.size() == 1 && (closer.seen[0].icon != QMessageBox::Warning ||
                                                    closer.seen[0].title != QStringLiteral("Warning") ||
                                                    closer.seen[0].text != (e.kind == Kind::EmptyText ? kEmptyText : kBadNumber))) {
                        return QStringLiteral("wrong warning: '%1'").arg(closer.seen[0].text);
                    }
                    if (e.kind == Kind::BadNumber) {
                        expectedInput.clear();
                        expectedResult.clear();
                        expectedFocus = Main()->numberBox;
                    } else {
                        expectedFocus = atPress.focus;
                    }
                    break;
                case Kind::Overflow:
                    expectedModals = 1;
                    if (closer.seen.size() == 1 && (closer.seen[0].icon != QMessageBox::Critical ||
                                                    closer.seen[0].title != toolkit::ApplicationTitle() ||
                                                    closer.seen[0].text != QStringLiteral("Floating point overflow."))) {
                        return QStringLiteral("wrong failure box: '%1'").arg(closer.seen[0].text);
                    }
                    expectedFocus = atPress.focus;
                    break;
                case Kind::NoCell:
                    expectedFocus = Main()->numberBox;
                    break;
                case Kind::Converted:
                    expectedResult = e.text;
                    expectedFocus = Main()->numberBox;
                    break;
            }
        } else if (pressed != 0) {
            expectedModals = 1;
            if (closer.seen.size() == 1) {
                const SeenModal& seen = closer.seen[0];
                const bool right = pressed == 3 ? seen.window == About()
                                                : seen.window == Texts() && seen.memo1Visible == (pressed == 2) &&
                                                      seen.memo2Visible == (pressed == 4);
                if (!right) return QStringLiteral("button %1 showed the wrong window").arg(pressed);
            }
            expectedFocus = atPress.focus;
        }
        if (closer.seen.size() != expectedModals) {
            return QStringLiteral("%1 modal windows seen, expected %2").arg(closer.seen.size()).arg(expectedModals);
        }

        // The input box: what Convert left, changed only by typing into it.
        if (pressed == 0 && step.keyTarget == Main()->numberBox) {
            if (step.knownEdit) {
                const WindowState& b = step.beforeKey;
                const int start = b.selectionLength > 0 ? b.selectionStart : b.cursor;
                expectedInput = b.input.left(start) + step.typed + b.input.mid(start + b.selectionLength);
            } else {
                expectedInput = after.input;  // an editing key: Qt's own line edit
            }
        }
        if (after.input != expectedInput) {
            return QStringLiteral("input box holds '%1' (%2 characters), expected '%3' (%4)")
                .arg(after.input.left(80)).arg(after.input.size()).arg(expectedInput.left(80)).arg(expectedInput.size());
        }
        if (after.result != expectedResult) {
            return QStringLiteral("result box holds '%1', expected '%2'").arg(after.result.left(80), expectedResult.left(80));
        }

        // The category list and the unit lists.
        const bool aimedAtList = step.keyTarget == Main()->categoryList || step.mouseTarget == Main()->categoryList;
        if (!aimedAtList && (clicks != 0 || after.category != before.category)) {
            return QStringLiteral("the category list changed without being used");
        }
        if (after.category != before.category && after.category >= 0 && clicks == 0) {
            return QStringLiteral("the user selected a category and no click event came");
        }
        if (step.plainItemClick && clicks == 0) return QStringLiteral("a click on a category raised no click event");
        if (clicks != 0 && after.category >= 0) {
            loadedCategory = after.category;
            if (after.from != 0 || after.to != 1) return QStringLiteral("a category click left units %1, %2").arg(after.from).arg(after.to);
        } else {
            const bool fromUsed = step.keyTarget == Main()->fromUnit || step.mouseTarget == Main()->fromUnit;
            const bool toUsed = step.keyTarget == Main()->toUnit || step.mouseTarget == Main()->toUnit;
            if ((!fromUsed && after.from != before.from) || (!toUsed && after.to != before.to)) {
                return QStringLiteral("a unit choice changed without being used: category %1 -> %2, %3 click events, "
                                      "units %4, %5 -> %6, %7")
                    .arg(before.category).arg(after.category).arg(clicks)
                    .arg(before.from).arg(before.to).arg(after.from).arg(after.to);
            }
        }
        if (after.fromItems != UnitTexts(loadedCategory, false) || after.toItems != UnitTexts(loadedCategory, true)) {
            return QStringLiteral("the unit lists do not hold the units of category %1").arg(loadedCategory);
        }
        if (after.from < 0 || after.from >= after.fromItems.size() || after.to < 0 || after.to >= after.toItems.size()) {
            return QStringLiteral("no unit chosen");
        }
        if (Main()->categoryList->selectedItems().size() > 1) return QStringLiteral("more than one category selected");

        // The focus: on a control of the main window, where the rules put it.
        if (!WaitUntil([this] { return QApplication::activeWindow() == Main(); })) {
            QWidget* active = QApplication::activeWindow();
            return QStringLiteral("the main window is not active again, but %1")
                .arg(active != nullptr ? QString::fromLatin1(active->metaObject()->className()) : QStringLiteral("no window"));
        }
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus->window() != Main()) return QStringLiteral("the focus left the main window");
        if (expectedFocus != nullptr && focus != expectedFocus) {
            return QStringLiteral("the focus is on %1, expected %2")
                .arg(QString::fromLatin1(focus->metaObject()->className()),
                     QString::fromLatin1(expectedFocus->metaObject()->className()));
        }
        return std::nullopt;
    }

private slots:
    void init() { QVERIFY(CreateWindows()); }
    void cleanup() { DestroyWindows(); }

    void randomActionsKeepTheWindowsRules() {
        const quint64 seed = EnvironmentNumber("QUANTIVO_RANDOM_SEED", kDefaultSeed);
        const int actions = static_cast<int>(EnvironmentNumber("QUANTIVO_RANDOM_ACTIONS", kDefaultActions));
        qInfo("seed %llu, %d steps (QUANTIVO_RANDOM_SEED and QUANTIVO_RANDOM_ACTIONS change them)",
              static_cast<unsigned long long>(seed), actions);
        test::RandomDraw draw(seed);
        test::RandomDraw closerDraw(seed ^ 0x9E3779B97F4A7C15ULL);
        ModalCloser closer(closerDraw, Texts(), About());

        std::vector<std::pair<int, WindowState>> presses;
        for (int n = 1; n <= 4; ++n) {
            connect(ButtonNumber(n), &QPushButton::pressed, this, [this, &presses, n] { presses.emplace_back(n, Take(Main())); });
        }
        int clicks = 0;
        connect(Main()->categoryList, &toolkit::ListBox::Click, this, [&clicks] { ++clicks; });

        int loadedCategory = 0;
        int tally[8] = {};  // by Expected::Kind, then buttons 2 to 4
        std::deque<QString> recent;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < actions; ++i) {
            const WindowState before = Take(Main());
            presses.clear();
            clicks = 0;
            closer.NextStep();
            const Step step = RandomStep(draw);
            const bool closed = CloseDropDowns(draw);
            QCoreApplication::processEvents();
            recent.push_back(QStringLiteral("%1: %2").arg(i).arg(step.description));
            if (recent.size() > 12) recent.pop_front();

            std::optional<QString> broken =
                closed ? Broken(before, Take(Main()), step, presses, clicks, closer, loadedCategory) : QStringLiteral("a drop-down would not close");
            if (broken) {
                QStringList trail(recent.begin(), recent.end());
                QFAIL(qPrintable(QStringLiteral("step %1 of seed %2: %3\nlast steps:\n  %4")
                                     .arg(i)
                                     .arg(seed)
                                     .arg(*broken, trail.join(QStringLiteral("\n  ")))));
            }
            if (!presses.empty()) {
                const int n = presses.front().first;
                ++tally[n == 1 ? static_cast<int>(ExpectedConvert(presses.front().second).kind) : 3 + n];
            }
        }
        // How far the walk went: Convert's outcomes and the windows shown.
        qInfo("%d steps in %lld ms; Convert: %d converted, %d refused, %d empty, %d without a category, "
              "%d overflows; Constants %d, About %d, Help %d",
              actions, static_cast<long long>(clock.elapsed()), tally[3], tally[1], tally[0], tally[2], tally[4],
              tally[5], tally[6], tally[7]);
    }
};

QUANTIVO_WINDOW_TEST_MAIN(MainWindowRandomTest)

#include "main_window_random_test.moc"
