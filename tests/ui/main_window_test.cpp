// The main window driven with real key and mouse events on the offscreen
// platform: start-up, the category list's click event, Convert with each
// outcome and its boxes, the keyboard and a locale change.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "units/messages.h"
#include "tests/test_locales.h"
#include "tests/ui/modal_watch.h"
#include "tests/ui/under_valgrind.h"
#include "tests/ui/window_fixture.h"
#include "ui/toolkit/message_boxes.h"

namespace {

// Drives the real main window and checks what a user would see, with new windows for each test and
// data row. The helpers pick a category and units, type a number and press Enter; the tests then
// read Edit2, the unit lists, the selection and the focus. Where a step opens a modal window, a
// ModalWatch has to exist before the key press, and its record is read afterwards. Locale tests
// switch the environment first and send LocaleChange second, and the old locale has to be put back
// in the same order.
const QString kBadNumber = QString::fromLatin1(quantivo::kBadNumberWarning.data());
// Both texts go through fromLatin1 as plain char pointers, which reads up to the terminating null,
// so the warnings must stay null-terminated and within Latin-1.
const QString kEmptyText = QString::fromLatin1(quantivo::kEmptyTextWarning.data());

// Rows of the category list counted from 0. The same numbers index quantivo::Categories(), so
// inserting a category before either one shifts the constant, the list and the table together.
constexpr int kLength = 11;
constexpr int kTemperature = 22;

}  // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and the ones ending in _data,
// which fill the table for the test of the same name. Helpers therefore stay above the slots
// section, or they would be run as tests too. QObject has to remain the first base class for moc.
class MainWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    // Clicks the category list's entry `row` with the mouse.
    void ClickCategory(int row) {
        QListWidgetItem* item = Form1->ListBox1->item(row);
        // Scrolling comes before the rectangle is read, because visualItemRect answers in viewport
        // coordinates that move with the scroll position. Without it a far row such as 22 could
        // lie outside the visible area and the click would miss it.
        Form1->ListBox1->scrollToItem(item);
        const QRect area = Form1->ListBox1->visualItemRect(item);
        // The viewport gets the click, not the list itself, since the rectangle is relative to the
        // viewport and item views take their mouse events there.
        QTest::mouseClick(Form1->ListBox1->viewport(), Qt::LeftButton, {}, area.center());
    }

    // The category must come first: its click reloads both unit lists and puts them back to
    // entries 0 and 1, which would undo units chosen earlier. For example (kLength, 1, 4) is Meter
    // to Foot, so an input of 2 gives 6.562E+0.
    void ChooseCategoryAndUnits(int category, int from, int to) {
        ClickCategory(category);
        Form1->ComboBox1->setCurrentIndex(from);
        Form1->ComboBox2->setCurrentIndex(to);
    }

    // Types `text` into the input box and presses Enter there.
    void ConvertTyped(const QString& text) {
        // Clearing first matters because the keys append to what is there. With an empty `text`
        // the loop below sends nothing, and only the Enter remains, which is how the empty-input
        // test uses this.
        Form1->Edit1->setFocus();
        Form1->Edit1->clear();
        // Character by character as key events with their text, which also
        // carries characters that no key of a Latin keyboard has.
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, Form1->Edit1, Qt::Key_unknown, QString(c), {});
        // Proves that the input box accepted every character, so that a refusal seen later comes
        // from Convert and not from a box that dropped something on the way in.
        QCOMPARE(Form1->Edit1->text(), text);
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
    }

    // Names `name` the environment's locale and announces the change, as
    // the system would, until the test ends; false if it can't be had.
    bool UseLocale(const QString& name) {
        // The environment changes before the event is sent, because the window reads the locale
        // while it handles the event. The guard sits in a member so that it outlives this call and
        // also a test that leaves early.
        locale_.emplace(name.toStdString());
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(Form1, &change);
        // The answer comes after the switch, so even on false the environment is already changed;
        // cleanup undoes it either way.
        return LocaleAvailable(name.toLatin1().constData());
    }

    // Empty unless the running test called UseLocale, which is how cleanup knows whether there is
    // a locale to undo.
    std::optional<ScopedLocaleEnvironment> locale_;

private slots:
    // Runs before every test function and every data row, so no test sees texts, selections or
    // focus left by another. When it fails, the test itself is not run.
    void init() { QVERIFY(CreateWindows()); }
    void cleanup() {
        // Dropping the guard restores the environment, and only then does the event make the
        // program read it again. Both must happen before DestroyWindows, since the event is
        // delivered to Form1.
        if (locale_) {
            locale_.reset();
            QEvent change(QEvent::LocaleChange);
            QApplication::sendEvent(Form1, &change);
        }
        DestroyWindows();
    }

    // Pins the start state that other tests build on: row 0 selected, its 7 units loaded, and
    // entries 0 and 1 chosen as source and target.
    void startsOnAreaWithTheFocusInTheInputBox() {
        QCOMPARE(Form1->ListBox1->count(), 25);
        QCOMPARE(Form1->ListBox1->item(0)->text(), QStringLiteral("Area"));
        QCOMPARE(Form1->ListBox1->item(24)->text(), QStringLiteral("Volume"));
        QCOMPARE(Form1->ListBox1->SelectedIndex(), 0);
        QCOMPARE(Form1->ComboBox1->count(), 7);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Sq. m"));
        QCOMPARE(Form1->ComboBox2->currentText(), QStringLiteral("Sq. cm"));
        QCOMPARE(Form1->Edit1->text(), QString());
        QCOMPARE(Form1->Edit2->text(), QString());
        // Focus arrives with window activation, which the platform may deliver later, so this
        // check retries instead of reading once.
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Quantivo"));
        // The name is compared character for character, including the missing space after the
        // comma and the shortened word.
        QCOMPARE(CategoryNames[5], std::string("El. potential,electromot force"));
    }

    void isCentredFixedSizeWithOnlyACloseButton() {
        const QRect screen = Form1->screen()->geometry();
        const QRect frame = Form1->frameGeometry();
        // Integer halves of the free space, cut off at 0 so that a frame larger than the screen
        // starts at its edge. A frame 360 wide on a screen 800 wide belongs at (800 - 360) / 2 =
        // 220.
        QCOMPARE(frame.left(), std::max(0, (screen.width() - frame.width()) / 2));
        QCOMPARE(frame.top(), std::max(0, (screen.height() - frame.height()) / 2));
        // Equal minimum and maximum sizes are what makes the window impossible to resize.
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    }

    void keepsTheLayoutsProportionsAndClipsNoText() {
        // 359 x 459 at 120 dpi, at least that much larger where fonts need it.
        const double widthScale = Form1->width() / 359.0;
        // The width may exceed the dpi scale but not fall below it: at 96 dpi the scale is 96 /
        // 120 = 0.8, so about 287 pixels at least. The 0.01 absorbs rounding to whole pixels.
        QVERIFY(widthScale >= Form1->screen()->logicalDotsPerInchX() / 120.0 - 0.01);
        // Height has to grow by the same factor as width, or the layout would be stretched in one
        // direction.
        QVERIFY(qAbs(Form1->height() / 459.0 - widthScale) < 0.01);
        for (QPushButton* button : {static_cast<QPushButton*>(Form1->Button1), static_cast<QPushButton*>(Form1->Button2),
                                    static_cast<QPushButton*>(Form1->Button3), static_cast<QPushButton*>(Form1->Button4)}) {
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        }
        const QFontMetrics metrics(Form1->font());
        // Long unit names that must fit in the combo box; the 20 pixels subtracted below leave
        // room for what is not text, such as the arrow and the frame.
        for (const char* widest : {"Ohm-circ. mil per foot", "Knot (n. mile/h)", "British thermal unit"}) {
            QVERIFY2(metrics.horizontalAdvance(QString::fromLatin1(widest)) < Form1->ComboBox1->width() - 20, widest);
        }
        for (QLabel* label : {static_cast<QLabel*>(Form1->Label1), static_cast<QLabel*>(Form1->Label2),
                              static_cast<QLabel*>(Form1->Label3)}) {
            QVERIFY(label->sizeHint().width() <= label->width());
        }
    }

    void everyControlHasAnAccessibleName() {
        for (QWidget* w : std::initializer_list<QWidget*>{Form1->ListBox1, Form1->ComboBox1, Form1->ComboBox2,
                                                          Form1->Edit1, Form1->Edit2, Form1->Button1, Form1->Button2,
                                                          Form1->Button3, Form1->Button4}) {
            // The class name is the failure message, as a control without an accessible name could
            // not be told from the others by it.
            QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
        }
    }

    void theInputBoxTakesTextsOfAnyLength() {
        // Longer than QLineEdit's default limit of 32767 characters, so the test fails if the box
        // keeps that default.
        const QString longText(100000, QLatin1Char('1'));
        Form1->Edit1->setText(longText);
        QCOMPARE(Form1->Edit1->text().size(), longText.size());
    }

    void aLongPastedTextIsConvertedOrRefusedWhole() {
        // A million characters and more, pasted with the keyboard: none is
        // cut off on the way in, and the rules read the whole text.
        auto paste = [](const QString& text) {
            Form1->Edit1->setFocus();
            Form1->Edit1->clear();
            // The text travels through the clipboard and the paste shortcut, the way a user would
            // bring it in, and is compared before anything is converted.
            QApplication::clipboard()->setText(text);
            QTest::keySequence(Form1->Edit1, QKeySequence::Paste);
            QVERIFY(Form1->Edit1->text() == text);
        };
        ChooseCategoryAndUnits(kLength, 1, 4);
        // The only digit that counts is the last: 1,000,000 zeros and then 2 is the value 2, and 2
        // m is 6.562 ft. Text cut off at the end would convert as 0 instead.
        paste(QString(1'000'000, QLatin1Char('0')) + QLatin1Char('2'));
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("6.562E+0"));

        ChooseCategoryAndUnits(kLength, 1, 1);
        // 600,000 blanks on each side make 1,200,001 characters. With the same unit on both sides
        // the result must repeat them all, so a trimmed or shortened copy shows up.
        const QString padded = QString(600'000, QLatin1Char(' ')) + QLatin1Char('2') + QString(600'000, QLatin1Char(' '));
        paste(padded);
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QVERIFY(Form1->Edit2->text() == padded);  // the identity result is the text as pasted

        // The one wrong character stands at the very end, so a reader that stopped early would
        // take the fives for a valid number and no box would come.
        paste(QString(1'000'000, QLatin1Char('5')) + QLatin1Char('x'));
        ModalWatch watch;
        QTest::keyClick(Form1->Edit1, Qt::Key_Return);
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->text, kBadNumber);
        QCOMPARE(Form1->Edit1->text(), QString());
        QCOMPARE(Form1->Edit2->text(), QString());
    }

    void everyMouseClickOnTheListReloadsTheUnits() {
        // Entries 3 and 5 differ from the defaults 0 and 1, so the checks below can tell a real
        // reload from lists left alone. Both exist, as Area has 7 units.
        Form1->ComboBox1->setCurrentIndex(3);
        Form1->ComboBox2->setCurrentIndex(5);
        ClickCategory(0);  // the entry already selected
        QCOMPARE(Form1->ComboBox1->currentIndex(), 0);
        QCOMPARE(Form1->ComboBox2->currentIndex(), 1);

        ClickCategory(kLength);
        QCOMPARE(Form1->ComboBox1->count(), 15);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Centimeter"));
        QCOMPARE(Form1->ComboBox2->currentText(), QStringLiteral("Meter"));
    }

    void controlNeverTakesTheCategoryAway() {
        // The list keeps one selection: Ctrl+click and Ctrl+Space on the
        // selected entry leave it selected, and the click reloads the units.
        ClickCategory(kLength);
        Form1->ComboBox1->setCurrentIndex(3);
        QListWidgetItem* item = Form1->ListBox1->item(kLength);
        // ClickCategory has already scrolled this row into view, so its rectangle can be used
        // directly. In a list with toggling selection this click would deselect the row.
        QTest::mouseClick(Form1->ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          Form1->ListBox1->visualItemRect(item).center());
        QCOMPARE(Form1->ListBox1->SelectedIndex(), kLength);
        QCOMPARE(Form1->ComboBox1->currentIndex(), 0);
        // The unit index is not checked again here: for the keyboard, the test only requires that
        // the selection stays.
        QTest::keyClick(Form1->ListBox1, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(Form1->ListBox1->SelectedIndex(), kLength);
    }

    void keyboardSelectionReloadsTheUnits() {
        Form1->ListBox1->setFocus();
        QTest::keyClick(Form1->ListBox1, Qt::Key_Down);
        QCOMPARE(Form1->ListBox1->SelectedIndex(), 1);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Abfarad"));
        QTest::keyClick(Form1->ListBox1, Qt::Key_End);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Cubic meter"));
        // The search starts at the last row and has to wrap round to reach row 22 above it.
        QTest::keyClick(Form1->ListBox1, Qt::Key_T);  // first letter: Temperature
        QCOMPARE(Form1->ListBox1->SelectedIndex(), kTemperature);
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Celsius"));
        // How far a page goes depends on the visible rows, so no fixed row is expected. The test
        // asks only for a row further up and then looks up that row's units in the table.
        QTest::keyClick(Form1->ListBox1, Qt::Key_PageUp);
        const int paged = Form1->ListBox1->SelectedIndex();
        QVERIFY(paged < kTemperature);
        const quantivo::Category& category = quantivo::Categories()[static_cast<std::size_t>(paged)];
        QCOMPARE(Form1->ComboBox1->count(), category.UnitCount());
        QCOMPARE(Form1->ComboBox1->currentText(), QString::fromLatin1(category.fromTexts[0].data()));
    }

    void everyButtonThatSelectsACategoryLoadsItsUnits_data() {
        // A press on `pressed`, then, if it differs, a move to `released`
        // with the button held and the release there.
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("released");
        QTest::newRow("left") << Qt::LeftButton << kLength << kLength;
        QTest::newRow("right") << Qt::RightButton << kLength << kLength;
        QTest::newRow("middle") << Qt::MiddleButton << kLength << kLength;
        QTest::newRow("right on the entry already selected") << Qt::RightButton << 0 << 0;
        // The drags go both ways: 11 to 14 moves down over 12, 13 and 14, while the middle one
        // goes up from 22 to 1 and needs scrolling wherever the rows do not all fit.
        QTest::newRow("left drag") << Qt::LeftButton << kLength << kLength + 3;
        QTest::newRow("right drag") << Qt::RightButton << kLength << kLength + 3;
        QTest::newRow("middle drag") << Qt::MiddleButton << kTemperature << 1;
    }

    void everyButtonThatSelectsACategoryLoadsItsUnits() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, pressed);
        QFETCH(int, released);
        Form1->ComboBox1->setCurrentIndex(3);
        Form1->ComboBox2->setCurrentIndex(5);
        QWidget* const viewport = Form1->ListBox1->viewport();
        // Scrolls and then measures on every call, because each scroll makes centres computed
        // earlier stale.
        auto centreOf = [](int row) {
            QListWidgetItem* item = Form1->ListBox1->item(row);
            Form1->ListBox1->scrollToItem(item);
            return Form1->ListBox1->visualItemRect(item).center();
        };
        QTest::mousePress(viewport, button, {}, centreOf(pressed));
        if (released != pressed) {
            // Row by row, as a hand moves; scrolling first where the list must.
            const int step = released > pressed ? 1 : -1;
            // Ends one step past `released`, so the released row itself gets a move too. From 11
            // to 14 the moves go to 12, 13 and 14.
            for (int row = pressed + step; row != released + step; row += step) QTest::mouseMove(viewport, centreOf(row));
        }
        QTest::mouseRelease(viewport, button, {}, centreOf(released));

        // Whichever entry the gesture left selected, the unit lists are its own.
        const int selected = Form1->ListBox1->SelectedIndex();
        // Which of the two rows wins may depend on the button, so both are accepted; a row in
        // between, passed only on the way, is not.
        QVERIFY(selected == pressed || selected == released);
        const quantivo::Category& category = quantivo::Categories()[static_cast<std::size_t>(selected)];
        // The whole lists are compared, not just the current entries, because two categories could
        // share a first unit. Source and target texts are separate columns in the table and are
        // checked separately.
        QStringList fromTexts, toTexts, fromShown, toShown;
        for (std::size_t i = 0; i < category.fromTexts.size(); ++i) {
            fromTexts << QString::fromLatin1(category.fromTexts[i].data());
            toTexts << QString::fromLatin1(category.toTexts[i].data());
        }
        for (int i = 0; i < Form1->ComboBox1->count(); ++i) fromShown << Form1->ComboBox1->itemText(i);
        for (int i = 0; i < Form1->ComboBox2->count(); ++i) toShown << Form1->ComboBox2->itemText(i);
        QCOMPARE(fromShown, fromTexts);
        QCOMPARE(toShown, toTexts);
        QCOMPARE(Form1->ComboBox1->currentIndex(), 0);
        QCOMPARE(Form1->ComboBox2->currentIndex(), 1);
    }

    void aSelectionByCodeRaisesNoClick() {
        // The spy counts Click signals, the ones that reload the units. Selecting the same row
        // twice, selecting -1 and selecting a new row must all leave the count at 0.
        QSignalSpy clicks(Form1->ListBox1, &toolkit::TListBox::Click);
        Form1->ListBox1->Select(kLength);
        Form1->ListBox1->Select(kLength);
        Form1->ListBox1->Select(-1);
        Form1->ListBox1->Select(kTemperature);
        QCOMPARE(clicks.count(), 0);
        // The list now stands on Temperature while the combo boxes still show Area's 7 units,
        // which proves that the reload hangs on the click and not on the selection.
        QCOMPARE(Form1->ComboBox1->currentText(), QStringLiteral("Sq. m"));
        QCOMPARE(Form1->ComboBox1->count(), 7);
    }

    void rowsAreItemHeightHighInTheListAndTheDropDowns() {
        // 16 at 120 dpi, scaled with the rest of the layout.
        const int itemHeight = Form1->Scale().Px(16);
        QCOMPARE(Form1->ListBox1->visualItemRect(Form1->ListBox1->item(0)).height(), itemHeight);
        QCOMPARE(Form1->ListBox1->visualItemRect(Form1->ListBox1->item(24)).height(), itemHeight);
        for (toolkit::TComboBox* box : {Form1->ComboBox1, Form1->ComboBox2}) {
            // A drop-down list is built when it first drops down, not before.
            QVERIFY(box->findChildren<QAbstractItemView*>().isEmpty());
            QTest::mouseClick(box, Qt::LeftButton);
            // QComboBox::view() creates the list when there is none yet, so it may be called only
            // after the click; the check above searches the children for that reason.
            QTRY_VERIFY(box->view()->isVisible());
            for (int row : {0, box->count() - 1}) {
                QCOMPARE(box->view()->visualRect(box->model()->index(row, 0)).height(), itemHeight);
            }
            // Closed before the next round, since an open popup would take the mouse click meant
            // for the second combo box.
            box->hidePopup();
        }
    }

    void theBoxesKeepTheirTextsAcrossACategoryChange() {
        ChooseCategoryAndUnits(kLength, 1, 4);
        ConvertTyped(QStringLiteral("2"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("6.562E+0"));
        ClickCategory(kTemperature);
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("2"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("6.562E+0"));
        // Only Convert writes the result, so changing a unit leaves the old number standing beside
        // the new unit.
        Form1->ComboBox2->setCurrentIndex(2);  // no recomputation
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("6.562E+0"));
    }

    void convertWritesTheResultAndFocusesTheInput() {
        ChooseCategoryAndUnits(kLength, 4, 3);
        // 0.546875 ft times 12 is exactly 6.5625 in, a tie at the fourth digit. The expected 6.563
        // shows ties going away from zero; rounding to even would give 6.562.
        ConvertTyped(QStringLiteral("0.546875"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("6.563E+0"));
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);

        ChooseCategoryAndUnits(kLength, 1, 1);
        // The same unit on both sides copies the text as typed, so the blanks and the trailing
        // zero survive.
        ConvertTyped(QStringLiteral(" 2.50 "));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral(" 2.50 "));

        ChooseCategoryAndUnits(kTemperature, 1, 0);
        // Fahrenheit to Celsius: (0 - 32) / 1.8 is -17.777..., shown with 15 significant digits
        // and not in the four-digit exponent form of the lengths. This time a mouse click on the
        // button converts, and the focus must still end in the input box.
        Form1->Edit1->setText(QStringLiteral("0"));
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("-17.7777777777778"));
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    }

    void anEmptyInputWarnsAndChangesNothing() {
        // A marker text, to show that the refusal leaves the result box untouched; a bad number,
        // by contrast, empties it.
        Form1->Edit2->setText(QStringLiteral("kept"));
        ModalWatch watch(Qt::Key_Escape);  // the box's OK is also its cancel button
        ConvertTyped(QString());
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->title, QStringLiteral("Warning"));
        QCOMPARE(watch.Box()->icon, QMessageBox::Warning);
        QCOMPARE(watch.Box()->text, kEmptyText);
        QCOMPARE(watch.Box()->buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(watch.Box()->okIsDefault);
        QVERIFY(watch.Box()->okIsEscape);
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("kept"));
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);

        // The focus goes back to whatever had it: here the Convert button.
        Form1->Button1->setFocus();
        // A second watch for a second box. The input is still empty, so Space on the button brings
        // the same warning, this time with the button holding the focus.
        ModalWatch again;
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QVERIFY(again.Box().has_value());
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Button1);
    }

    void aBadNumberWarnsThenEmptiesBothBoxes_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("letters") << QStringLiteral("abc");
        // Refused because the separator here is the full stop; under a German locale the same text
        // would be a number.
        QTest::newRow("comma") << QStringLiteral("1,5");
        QTest::newRow("fullwidth digit") << QString(QChar(0xFF15));
        QTest::newRow("non-breaking space") << QStringLiteral("5") + QChar(0x00A0);
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0665));
    }

    void aBadNumberWarnsThenEmptiesBothBoxes() {
        QFETCH(QString, typed);
        // An earlier result must vanish with the bad input, so that it can't be taken for the
        // answer to it.
        Form1->Edit2->setText(QStringLiteral("old result"));
        ModalWatch watch;
        ConvertTyped(typed);
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->title, QStringLiteral("Warning"));
        QCOMPARE(watch.Box()->icon, QMessageBox::Warning);
        QCOMPARE(watch.Box()->text, kBadNumber);
        QVERIFY(watch.Box()->textWidth <= watch.Box()->screenWidth / 2);  // wrapped, not one long line
        QCOMPARE(Form1->Edit1->text(), QString());
        QCOMPARE(Form1->Edit2->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
    }

    void withoutACategoryConvertOnlyFocusesTheInput() {
        // Takes away the selected category, after which a valid 5 must neither convert nor warn.
        Form1->ListBox1->clearSelection();
        Form1->Edit1->setText(QStringLiteral("5"));
        Form1->Edit2->setText(QStringLiteral("kept"));
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("kept"));
        QCOMPARE(QApplication::focusWidget(), Form1->Edit1);
    }

    void anOverflowGetsTheDefaultFailureBox() {
        if (UnderValgrind()) QSKIP("valgrind computes long doubles at double precision");
        // 1e4900 times 1e28 is 1e4928, which still fits an 80-bit long double with its limit near
        // 1.19e4932, though it is far beyond a double.
        ChooseCategoryAndUnits(0, 0, 6);  // Sq. m to Barn, factor 1e28
        ConvertTyped(QStringLiteral("1e4900"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("1.000E+4928"));

        // 1e4931 can itself be read as a long double; only the product, 1e4959, is too large. The
        // failure therefore arises in the conversion and not in reading the input.
        Form1->Edit1->setText(QStringLiteral("1e4931"));
        // The accelerator leaves the focus on this button, so its return here after the box shows
        // that a failed conversion does not move on to focusing the input as a successful one
        // does.
        Form1->Button2->setFocus();
        ModalWatch watch;
        QTest::keyClick(Form1->Button2, Qt::Key_C, Qt::AltModifier);  // Alt+C presses Convert
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->icon, QMessageBox::Critical);
        QCOMPARE(watch.Box()->title, toolkit::ApplicationTitle());
        QCOMPARE(watch.Box()->text, QStringLiteral("Floating point overflow."));
        QCOMPARE(watch.Box()->buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("1e4931"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("1.000E+4928"));
        QCOMPARE(Form1->ComboBox2->currentIndex(), 6);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Button2);
        QVERIFY(Form1->isVisible());
    }

    void enterPressesTheFocusedButtonElseConvert() {
        ChooseCategoryAndUnits(kLength, 1, 4);
        Form1->Edit1->setText(QStringLiteral("2"));
        Form1->ComboBox1->setFocus();
        QTest::keyClick(Form1->ComboBox1, Qt::Key_Return);
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("6.562E+0"));

        Form1->Button3->setFocus();
        // What opens here is a window and not a message box, so the handler closes it and the test
        // compares the window's address.
        ModalWatch watch([](QWidget* modal) { modal->close(); });
        QTest::keyClick(Form1->Button3, Qt::Key_Return);
        QCOMPARE(watch.Window(), static_cast<QWidget*>(Form3));
    }

    void theDefaultLookGoesWithEnterAsOnAStockDialog() {
        // Beside a stock dialog of the same buttons, Qt's auto-default ones
        // with the first the default, and a line edit: the same focus steps
        // must leave the same button looking the default, drawn the same.
        QDialog stock;
        // Font, size, geometry and text are copied from the real window, since any difference in
        // them would change the pixels compared below.
        stock.setFont(Form1->font());
        stock.resize(Form1->size());
        auto* stockInput = new QLineEdit(&stock);
        stockInput->setGeometry(Form1->Edit1->geometry());
        const QList<toolkit::TButton*> ours{Form1->Button1, Form1->Button2, Form1->Button3, Form1->Button4};
        QList<QPushButton*> stockButtons;
        for (toolkit::TButton* button : ours) {
            auto* made = new QPushButton(button->text(), &stock);
            made->setGeometry(button->geometry());
            made->setFont(button->font());
            stockButtons << made;
        }
        stockButtons.first()->setDefault(true);

        // Each step: which buttons look the default, and how each is drawn.
        const auto look = [](const auto& buttons) {
            QStringList seen;
            for (QPushButton* button : buttons) {
                // Converting to one fixed format makes the bytes comparable, and their hash stands
                // for the drawing. A button that reports the right default state but is drawn
                // differently still fails.
                const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                seen << QStringLiteral("%1 %2 %3").arg(button->text()).arg(button->isDefault())
                            .arg(qHashBits(drawn.constBits(), static_cast<size_t>(drawn.sizeInBytes())));
            }
            return seen;
        };
        QList<QStringList> oursSeen, stockSeen;
        // The input box, then Tab to Convert and each button after it, and
        // Shift+Tab back out of the buttons.
        Form1->Edit1->setFocus(Qt::TabFocusReason);
        oursSeen << look(ours);
        // This stop is passed without a look, because the stock dialog has only one line edit and
        // so no matching step.
        QTest::keyClick(Form1->Edit1, Qt::Key_Tab);  // to the result box
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            oursSeen << look(ours);
        }
        // Four steps back from the fourth button pass the third, second and first and end on the
        // result box. Both lists then hold six looks: input, four buttons, and back in a line
        // edit.
        for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->Edit2));
        oursSeen << look(ours);

        stock.show();
        // Buttons are drawn differently in an inactive window, so the stock dialog has to be the
        // active one before its looks are taken.
        QApplication::setActiveWindow(&stock);
        QVERIFY(QTest::qWaitForWindowActive(&stock));
        stockInput->setFocus(Qt::TabFocusReason);
        stockSeen << look(stockButtons);
        for (QPushButton* button : stockButtons) {
            button->setFocus(Qt::TabFocusReason);
            stockSeen << look(stockButtons);
        }
        stockInput->setFocus(Qt::BacktabFocusReason);
        stockSeen << look(stockButtons);
        QCOMPARE(oursSeen, stockSeen);
        stock.hide();
        QApplication::setActiveWindow(Form1);
        QVERIFY(WaitUntilActive(Form1));
    }

    void escapeClosesNothing() {
        QTest::keyClick(Form1->Edit1, Qt::Key_Escape);
        QTest::keyClick(Form1->ListBox1, Qt::Key_Escape);
        QVERIFY(Form1->isVisible());
    }

    void accelerators() {
        ChooseCategoryAndUnits(kTemperature, 0, 1);
        Form1->Edit1->setText(QStringLiteral("100"));
        // The key goes to the list, not the button: the accelerator must work wherever the focus
        // is. 100 degrees Celsius times 1.8 plus 32 is 212.
        QTest::keyClick(Form1->ListBox1, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("212"));

        {
            ModalWatch watch([](QWidget* modal) { modal->close(); });
            QTest::keyClick(Form1->Edit1, Qt::Key_A, Qt::AltModifier);
            QCOMPARE(watch.Window(), static_cast<QWidget*>(Form3));
        }
        QVERIFY(WaitUntilActive(Form1));  // shortcuts go to the active window
        {
            bool helpShown = false;
            ModalWatch watch([&](QWidget* modal) {
                // Read while the window is open, because isVisible() is false for every child once
                // the window has closed.
                helpShown = Form2->Memo2()->isVisible() && !Form2->Memo1()->isVisible();
                modal->close();
            });
            QTest::keyClick(Form1->Edit1, Qt::Key_H, Qt::AltModifier);
            QCOMPARE(watch.Window(), static_cast<QWidget*>(Form2));
            QVERIFY(helpShown);
        }
    }

    void aLocaleChangeReadsTheSeparatorAgain() {
        const QByteArray saved = qgetenv("LC_ALL");
        // Only a probe for whether the locale is installed; it is freed at once and never made
        // current.
        const locale_t german = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
        if (german == static_cast<locale_t>(nullptr)) QSKIP("de_DE.UTF-8 is not installed (make test generates it)");
        freelocale(german);

        qputenv("LC_ALL", "de_DE.UTF-8");
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(Form1, &change);
        // The separator and the result are stored and compared only after the old locale is back,
        // so a failing comparison can't leave the German one set for later tests.
        const char separator = quantivo::DecimalSeparator();
        ChooseCategoryAndUnits(kLength, 4, 3);
        ConvertTyped(QStringLiteral("0,546875"));
        const QString result = Form1->Edit2->text();

        qputenv("LC_ALL", saved);
        QApplication::sendEvent(Form1, &change);
        QCOMPARE(separator, ',');
        QCOMPARE(result, QStringLiteral("6,563E+0"));
        // Expects the locale the tests run under to use the full stop.
        QCOMPARE(quantivo::DecimalSeparator(), '.');
    }

    // Typed and shown with the locale's separator in the locale's own
    // character set, be it one byte beyond ASCII (ISIRI-3342) or UTF-8.
    void numbersUseTheSeparatorInTheLocalesCharacterSet_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("8-bit, U+066B") << QStringLiteral("ps_AF.ISIRI-3342") << QString(QChar(0x066B));
        QTest::newRow("UTF-8, comma") << QStringLiteral("de_DE.UTF-8") << QStringLiteral(",");
        QTest::newRow("UTF-8, full stop") << QStringLiteral("C.UTF-8") << QStringLiteral(".");
    }

    void numbersUseTheSeparatorInTheLocalesCharacterSet() {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        if (!UseLocale(locale)) {
            // A missing German locale only skips the row, as it depends on the machine; a missing
            // one of the others counts as a failure.
            QVERIFY2(locale.startsWith(QLatin1String("de_DE")), "the test locales are compiled by ctest");
            QSKIP("de_DE.UTF-8 is not installed (make test generates it)");
        }
        ModalWatch refusal;  // closes a warning, should one come, so that the result is compared
        ChooseCategoryAndUnits(kLength, 4, 3);  // Foot to Inch, factor 12
        ConvertTyped(QLatin1Char('2') + separator + QLatin1Char('5'));
        // 2.5 ft times 12 is 30 in, written as 3.000E+1 with the locale's separator in place of
        // the full stop.
        QCOMPARE(Form1->Edit2->text(), QLatin1Char('3') + separator + QLatin1String("000E+1"));

        ChooseCategoryAndUnits(kTemperature, 0, 1);
        // 37.5 times 1.8 plus 32 is 99.5, which covers the separator in the plain notation as well
        // as in the exponent form above.
        ConvertTyped(QLatin1String("37") + separator + QLatin1Char('5'));
        QCOMPARE(Form1->Edit2->text(), QLatin1String("99") + separator + QLatin1Char('5'));

        ChooseCategoryAndUnits(kLength, 1, 1);
        const QString padded = QLatin1String(" 2") + separator + QLatin1String("50 ");
        ConvertTyped(padded);
        QCOMPARE(Form1->Edit2->text(), padded);
    }

    // Into itself, so that a character let through would be shown.
    void anEightBitLocaleRefusesWhatItsSetLacksAndWhatTheNumbersLack_data() {
        QTest::addColumn<QString>("typed");
        // A valid beginning in this locale, the digit and its proper separator, so in the rows
        // built on it the refusal can only come from what follows. The rows without it fail at the
        // separator.
        const QString two = QLatin1Char('2') + QChar(0x066B);
        QTest::newRow("full stop") << QStringLiteral("2.5");
        QTest::newRow("separator byte as Latin-1") << QLatin1Char('2') + QChar(0x00AE) + QLatin1Char('5');
        QTest::newRow("arabic thousands separator") << QLatin1Char('2') + QChar(0x066C) + QLatin1Char('5');
        QTest::newRow("arabic comma") << QLatin1Char('2') + QChar(0x060C) + QLatin1Char('5');
        QTest::newRow("extended arabic-indic digit, in the set") << two + QChar(0x06F5);
        QTest::newRow("arabic-indic digit, not in the set") << two + QChar(0x0665);
        QTest::newRow("fullwidth digit") << two + QChar(0xFF15);
        QTest::newRow("non-breaking space") << two + QLatin1Char('5') + QChar(0x00A0);
    }

    void anEightBitLocaleRefusesWhatItsSetLacksAndWhatTheNumbersLack() {
        QFETCH(QString, typed);
        QVERIFY2(UseLocale(QStringLiteral("ps_AF.ISIRI-3342")), "the test locales are compiled by ctest");
        // Meter to Meter copies the input without arithmetic, so no rounding or formatting could
        // hide a wrongly accepted character.
        ChooseCategoryAndUnits(kLength, 1, 1);
        ModalWatch watch;
        ConvertTyped(typed);
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->text, kBadNumber);
    }

    void closingTheMainWindowEndsTheEventLoop() {
        // A zero timer fires only once the event loop runs, so the close falls inside exec()
        // below.
        QTimer::singleShot(0, Form1, [] { Form1->close(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        // Keeps the test from hanging if closing does not end the loop: after 5 seconds it leaves
        // with 1, where a normal end gives 0.
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QApplication::exit(1);
        });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
    }

    void theProgramTitleComesFromItsFileName() {
        // The cases fit one rule: the folder goes, everything from the first dot goes, the first
        // letter stays as it is and the rest becomes lower case. So MyConv.v2.bin gives Myconv,
        // and quantivo keeps its small q.
        QCOMPARE(toolkit::TitleFromProgramFile(QStringLiteral("C:/Program Files/QUANTIVO.EXE")), QStringLiteral("Quantivo"));
        QCOMPARE(toolkit::TitleFromProgramFile(QStringLiteral("/usr/bin/quantivo")), QStringLiteral("quantivo"));
        QCOMPARE(toolkit::TitleFromProgramFile(QStringLiteral("/opt/MyConv.v2.bin")), QStringLiteral("Myconv"));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it, as below, or its meta-object would be missing at link time.
QUANTIVO_WINDOW_TEST_MAIN(MainWindowTest)

#include "main_window_test.moc"
