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
#include "ui/controls/message_boxes.h"

namespace {

// The texts are read up to their terminating zero, since only the pointer from data() is passed,
// so the message constants must stay zero-terminated.
const QString kBadNumber = QString::fromLatin1(quantivo::kBadNumberWarning.data());
const QString kEmptyText = QString::fromLatin1(quantivo::kEmptyTextWarning.data());

// Rows of the category list. The same numbers index quantivo::Categories(), so inserting or moving
// a category there shifts these two and the row numbers written out in the tests.
constexpr int kLength = 11;
constexpr int kTemperature = 22;

}  // namespace

// Each test gets its own set of windows from init() and loses it in cleanup(), so none depends on
// what another left behind. A test usually selects a category and two units, types a number,
// presses Convert and compares the result box, all through the helpers below. Message boxes and
// the other windows are modal: the key or click that opens one returns only after it has closed. A
// ModalWatch therefore has to exist before that event is sent, and its record is looked at
// afterwards.
class MainWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    // Clicks the category list's entry `row` with the mouse.
    void ClickCategory(int row) {
        // The row is scrolled into view before its rectangle is taken, because visualItemRect()
        // answers in viewport coordinates that scrolling changes. The click goes to the viewport,
        // the child widget that receives a list's mouse events.
        QListWidgetItem* item = Main()->categoryList->item(row);
        Main()->categoryList->scrollToItem(item);
        const QRect area = Main()->categoryList->visualItemRect(item);
        QTest::mouseClick(Main()->categoryList->viewport(), Qt::LeftButton, {}, area.center());
    }

    // The category must come first: clicking it reloads both unit lists and sets them to entries 0
    // and 1, which would undo units chosen earlier.
    void ChooseCategoryAndUnits(int category, int from, int to) {
        ClickCategory(category);
        Main()->fromUnit->setCurrentIndex(from);
        Main()->toUnit->setCurrentIndex(to);
    }

    // Types `text` into the input box and presses Enter there.
    void ConvertTyped(const QString& text) {
        Main()->numberBox->setFocus();
        Main()->numberBox->clear();
        // Character by character as key events with their text, which also
        // carries characters that no key of a Latin keyboard has.
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, Main()->numberBox, Qt::Key_unknown, QString(c), {});
        // Shows that the box took every character before Enter is pressed. A failure here leaves
        // only this helper, without pressing Enter; the calling test carries on with its own
        // checks.
        QCOMPARE(Main()->numberBox->text(), text);
        QTest::keyClick(Main()->numberBox, Qt::Key_Return);
    }

    // Names `name` the environment's locale and announces the change, as
    // the system would, until the test ends; false if it can't be had.
    bool UseLocale(const QString& name) {
        // The environment has to change before the event goes out, since sendEvent() delivers it
        // at once and the window reads the separator while handling it. When the locale turns out
        // to be missing, locale_ is set all the same and cleanup() undoes it.
        locale_.emplace(name.toStdString());
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(Main(), &change);
        return LocaleAvailable(name.toLatin1().constData());
    }

    // Holds a value only in tests that called UseLocale(); cleanup() takes that as the sign that a
    // locale has to be put back.
    std::optional<ScopedLocaleEnvironment> locale_;

private slots:
    void init() { QVERIFY(CreateWindows()); }
    void cleanup() {
        // The order matters: the old environment is restored first, then announced so that the
        // separator is read from it again, and only then are the windows destroyed, because the
        // event needs the main window. Otherwise the next test could start with a foreign
        // separator.
        if (locale_) {
            locale_.reset();
            QEvent change(QEvent::LocaleChange);
            QApplication::sendEvent(Main(), &change);
        }
        DestroyWindows();
    }

    void startsOnAreaWithTheFocusInTheInputBox() {
        QCOMPARE(Main()->categoryList->count(), 25);
        QCOMPARE(Main()->categoryList->item(0)->text(), QStringLiteral("Area"));
        QCOMPARE(Main()->categoryList->item(24)->text(), QStringLiteral("Volume"));
        QCOMPARE(Main()->categoryList->SelectedIndex(), 0);
        QCOMPARE(Main()->fromUnit->count(), 7);
        QCOMPARE(Main()->fromUnit->currentText(), QStringLiteral("Sq. m"));
        QCOMPARE(Main()->toUnit->currentText(), QStringLiteral("Sq. cm"));
        QCOMPARE(Main()->numberBox->text(), QString());
        QCOMPARE(Main()->resultBox->text(), QString());
        // Focus arrives only once the window is active, which may take a few turns of the event
        // loop, so this comparison is retried instead of made once.
        QTRY_COMPARE(QApplication::focusWidget(), Main()->numberBox);
        QCOMPARE(Main()->windowTitle(), QStringLiteral("Quantivo"));
        QCOMPARE(Main()->CategoryNames()[5], std::string("El. potential,electromot force"));
    }

    void isCentredFixedSizeWithOnlyACloseButton() {
        const QRect screen = Main()->screen()->geometry();
        const QRect frame = Main()->frameGeometry();
        // The halves are whole-number divisions: a frame 359 wide on a screen 800 wide starts at
        // 441 / 2 = 220. A frame larger than the screen would give a negative start, and max()
        // pins it to 0 so that the title bar's corner stays reachable.
        QCOMPARE(frame.left(), std::max(0, (screen.width() - frame.width()) / 2));
        QCOMPARE(frame.top(), std::max(0, (screen.height() - frame.height()) / 2));
        QCOMPARE(Main()->minimumSize(), Main()->maximumSize());
        const Qt::WindowFlags flags = Main()->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    }

    void keepsTheLayoutsProportionsAndClipsNoText() {
        // 359 x 459 at 120 dpi, at least that much larger where fonts need it.
        const double widthScale = Main()->width() / 359.0;
        // At 96 dpi the least scale is 96 / 120 = 0.8, a width of about 287. The allowance of 0.01
        // is roughly 3.6 pixels of width and absorbs rounding to whole pixels.
        QVERIFY(widthScale >= Main()->screen()->logicalDotsPerInchX() / 120.0 - 0.01);
        // Height must have grown by the same factor as width, so a larger font enlarges the whole
        // layout instead of stretching it one way.
        QVERIFY(qAbs(Main()->height() / 459.0 - widthScale) < 0.01);
        for (QPushButton* button : {static_cast<QPushButton*>(Main()->convertButton), static_cast<QPushButton*>(Main()->constantsButton),
                                    static_cast<QPushButton*>(Main()->aboutButton), static_cast<QPushButton*>(Main()->helpButton)}) {
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        }
        const QFontMetrics metrics(Main()->font());
        for (const char* widest : {"Ohm-circ. mil per foot", "Knot (n. mile/h)", "British thermal unit"}) {
            // The text must leave more than 20 pixels of the combo box's width free, as the box
            // does not give its full width to the text.
            QVERIFY2(metrics.horizontalAdvance(QString::fromLatin1(widest)) < Main()->fromUnit->width() - 20, widest);
        }
        // The labels take their texts' size before the first frame, which
        // may come after the window is active.
        QVERIFY(QTest::qWaitForWindowExposed(Main()));
        for (QLabel* label : {static_cast<QLabel*>(Main()->categoriesLabel), static_cast<QLabel*>(Main()->fromLabel),
                              static_cast<QLabel*>(Main()->toLabel)}) {
            QVERIFY(label->sizeHint().width() <= label->width());
            QVERIFY(label->sizeHint().height() <= label->height());
        }
    }

    void everyControlHasAnAccessibleName() {
        for (QWidget* w : std::initializer_list<QWidget*>{Main()->categoryList, Main()->fromUnit, Main()->toUnit,
                                                          Main()->numberBox, Main()->resultBox, Main()->convertButton, Main()->constantsButton,
                                                          Main()->aboutButton, Main()->helpButton}) {
            QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
        }
    }

    void theInputBoxTakesTextsOfAnyLength() {
        const QString longText(100000, QLatin1Char('1'));
        Main()->numberBox->setText(longText);
        QCOMPARE(Main()->numberBox->text().size(), longText.size());
    }

    void aLongPastedTextIsConvertedOrRefusedWhole() {
        // A million characters and more, pasted with the keyboard: none is
        // cut off on the way in, and the rules read the whole text.
        auto paste = [this](const QString& text) {
            // A failed check in this lambda returns from the lambda only, so the test goes on to
            // press Enter with whatever the box holds.
            Main()->numberBox->setFocus();
            Main()->numberBox->clear();
            QApplication::clipboard()->setText(text);
            QTest::keySequence(Main()->numberBox, QKeySequence::Paste);
            // A plain == keeps a failure from printing a text of a million characters, which
            // QCOMPARE would try to do.
            QVERIFY(Main()->numberBox->text() == text);
        };
        ChooseCategoryAndUnits(kLength, 1, 4);
        // Leading zeros carry no value, so the million and one characters mean 2, and the result
        // is the same 6.562E+0 that a typed 2 gives. Cutting the text at any length would lose the
        // final digit and give zero.
        paste(QString(1'000'000, QLatin1Char('0')) + QLatin1Char('2'));
        QTest::keyClick(Main()->numberBox, Qt::Key_Return);
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("6.562E+0"));

        ChooseCategoryAndUnits(kLength, 1, 1);
        const QString padded = QString(600'000, QLatin1Char(' ')) + QLatin1Char('2') + QString(600'000, QLatin1Char(' '));
        paste(padded);
        QTest::keyClick(Main()->numberBox, Qt::Key_Return);
        QVERIFY(Main()->resultBox->text() == padded);  // the identity result is the text as pasted

        // The only fault is the very last character. A reader that stopped early would accept the
        // fives, so the refusal proves that the text was read to its end.
        paste(QString(1'000'000, QLatin1Char('5')) + QLatin1Char('x'));
        ModalWatch watch;
        QTest::keyClick(Main()->numberBox, Qt::Key_Return);
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->text, kBadNumber);
        QCOMPARE(Main()->numberBox->text(), QString());
        QCOMPARE(Main()->resultBox->text(), QString());
    }

    void everyMouseClickOnTheListReloadsTheUnits() {
        // Moves both units off their defaults first; without that, a click that reloaded nothing
        // would look the same as one that did.
        Main()->fromUnit->setCurrentIndex(3);
        Main()->toUnit->setCurrentIndex(5);
        ClickCategory(0);  // the entry already selected
        QCOMPARE(Main()->fromUnit->currentIndex(), 0);
        QCOMPARE(Main()->toUnit->currentIndex(), 1);

        ClickCategory(kLength);
        QCOMPARE(Main()->fromUnit->count(), 15);
        QCOMPARE(Main()->fromUnit->currentText(), QStringLiteral("Centimeter"));
        QCOMPARE(Main()->toUnit->currentText(), QStringLiteral("Meter"));
    }

    void controlNeverTakesTheCategoryAway() {
        // The list keeps one selection: Ctrl+click and Ctrl+Space on the
        // selected entry leave it selected, and the click reloads the units.
        ClickCategory(kLength);
        Main()->fromUnit->setCurrentIndex(3);
        QListWidgetItem* item = Main()->categoryList->item(kLength);
        QTest::mouseClick(Main()->categoryList->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          Main()->categoryList->visualItemRect(item).center());
        QCOMPARE(Main()->categoryList->SelectedIndex(), kLength);
        QCOMPARE(Main()->fromUnit->currentIndex(), 0);
        QTest::keyClick(Main()->categoryList, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(Main()->categoryList->SelectedIndex(), kLength);
    }

    void keyboardSelectionReloadsTheUnits() {
        Main()->categoryList->setFocus();
        QTest::keyClick(Main()->categoryList, Qt::Key_Down);
        QCOMPARE(Main()->categoryList->SelectedIndex(), 1);
        QCOMPARE(Main()->fromUnit->currentText(), QStringLiteral("Abfarad"));
        QTest::keyClick(Main()->categoryList, Qt::Key_End);
        QCOMPARE(Main()->fromUnit->currentText(), QStringLiteral("Cubic meter"));
        QTest::keyClick(Main()->categoryList, Qt::Key_T);  // first letter: Temperature
        QCOMPARE(Main()->categoryList->SelectedIndex(), kTemperature);
        QCOMPARE(Main()->fromUnit->currentText(), QStringLiteral("Celsius"));
        // How far Page Up goes depends on how many rows fit in the list, so the test asks where
        // the selection landed and derives the expected units from that row instead of naming one.
        QTest::keyClick(Main()->categoryList, Qt::Key_PageUp);
        const int paged = Main()->categoryList->SelectedIndex();
        QVERIFY(paged < kTemperature);
        const quantivo::Category& category = quantivo::Categories()[static_cast<std::size_t>(paged)];
        QCOMPARE(Main()->fromUnit->count(), category.UnitCount());
        QCOMPARE(Main()->fromUnit->currentText(), QString::fromLatin1(category.fromTexts[0].data()));
    }

    // Rows where the two numbers agree are plain clicks. The drags run both ways: 11 to 14 goes
    // down the list, 22 to 1 goes up through nearly all of it and makes the list scroll with the
    // button held.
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
        QTest::newRow("left drag") << Qt::LeftButton << kLength << kLength + 3;
        QTest::newRow("right drag") << Qt::RightButton << kLength << kLength + 3;
        QTest::newRow("middle drag") << Qt::MiddleButton << kTemperature << 1;
    }

    void everyButtonThatSelectsACategoryLoadsItsUnits() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, pressed);
        QFETCH(int, released);
        Main()->fromUnit->setCurrentIndex(3);
        Main()->toUnit->setCurrentIndex(5);
        QWidget* const viewport = Main()->categoryList->viewport();
        // Scrolls as a side effect, so a centre is good only until the next call; each event below
        // therefore asks for its own just before it is sent.
        auto centreOf = [this](int row) {
            QListWidgetItem* item = Main()->categoryList->item(row);
            Main()->categoryList->scrollToItem(item);
            return Main()->categoryList->visualItemRect(item).center();
        };
        QTest::mousePress(viewport, button, {}, centreOf(pressed));
        if (released != pressed) {
            // Row by row, as a hand moves; scrolling first where the list must.
            const int step = released > pressed ? 1 : -1;
            for (int row = pressed + step; row != released + step; row += step) QTest::mouseMove(viewport, centreOf(row));
        }
        QTest::mouseRelease(viewport, button, {}, centreOf(released));

        // Whichever entry the gesture left selected, the unit lists are its own.
        const int selected = Main()->categoryList->SelectedIndex();
        // Which of the two rows ends up selected depends on the button and the list's handling of
        // drags, and the test leaves that open. What it fixes is that the units always belong to
        // the selected row.
        QVERIFY(selected == pressed || selected == released);
        const quantivo::Category& category = quantivo::Categories()[static_cast<std::size_t>(selected)];
        QStringList fromTexts, toTexts, fromShown, toShown;
        for (std::size_t i = 0; i < category.fromTexts.size(); ++i) {
            fromTexts << QString::fromLatin1(category.fromTexts[i].data());
            toTexts << QString::fromLatin1(category.toTexts[i].data());
        }
        for (int i = 0; i < Main()->fromUnit->count(); ++i) fromShown << Main()->fromUnit->itemText(i);
        for (int i = 0; i < Main()->toUnit->count(); ++i) toShown << Main()->toUnit->itemText(i);
        // Whole lists are compared, not just the counts, because two categories may have equally
        // many units; this also catches entries left over from a category passed on the way.
        QCOMPARE(fromShown, fromTexts);
        QCOMPARE(toShown, toTexts);
        QCOMPARE(Main()->fromUnit->currentIndex(), 0);
        QCOMPARE(Main()->toUnit->currentIndex(), 1);
    }

    void aSelectionByCodeRaisesNoClick() {
        // The spy is connected before the first Select(), or early signals would go uncounted. The
        // calls cover a new row, the same row again, no row at all and another row after that.
        QSignalSpy clicks(Main()->categoryList, &toolkit::ListBox::Click);
        Main()->categoryList->Select(kLength);
        Main()->categoryList->Select(kLength);
        Main()->categoryList->Select(-1);
        Main()->categoryList->Select(kTemperature);
        QCOMPARE(clicks.count(), 0);
        // With no click raised, nothing reloads the units: they are still Area's seven although
        // the list now has Temperature selected. Code that selects a row has to load the units
        // itself if it wants them to match.
        QCOMPARE(Main()->fromUnit->currentText(), QStringLiteral("Sq. m"));
        QCOMPARE(Main()->fromUnit->count(), 7);
    }

    void rowsAreItemHeightHighInTheListAndTheDropDowns() {
        // 16 at 120 dpi, scaled with the rest of the layout.
        const int itemHeight = Main()->Scale().Px(16);
        QCOMPARE(Main()->categoryList->visualItemRect(Main()->categoryList->item(0)).height(), itemHeight);
        QCOMPARE(Main()->categoryList->visualItemRect(Main()->categoryList->item(24)).height(), itemHeight);
        for (toolkit::ComboBox* box : {Main()->fromUnit, Main()->toUnit}) {
            // A drop-down list is built when it first drops down, not before.
            QVERIFY(box->findChildren<QAbstractItemView*>().isEmpty());
            QTest::mouseClick(box, Qt::LeftButton);
            QTRY_VERIFY(box->view()->isVisible());
            for (int row : {0, box->count() - 1}) {
                QCOMPARE(box->view()->visualRect(box->model()->index(row, 0)).height(), itemHeight);
            }
            // An open drop-down grabs the mouse, so the click on the second box would go to the
            // first box's list if this one stayed open.
            box->hidePopup();
        }
    }

    void theBoxesKeepTheirTextsAcrossACategoryChange() {
        ChooseCategoryAndUnits(kLength, 1, 4);
        ConvertTyped(QStringLiteral("2"));
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("6.562E+0"));
        ClickCategory(kTemperature);
        QCOMPARE(Main()->numberBox->text(), QStringLiteral("2"));
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("6.562E+0"));
        // Only Convert writes the result box. A result may therefore belong to units or a category
        // no longer selected, and that is the intended behaviour here.
        Main()->toUnit->setCurrentIndex(2);  // no recomputation
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("6.562E+0"));
    }

    void convertWritesTheResultAndFocusesTheInput() {
        // 0.546875 feet times 12 is exactly 6.5625 inches, a tie at four significant digits. The
        // expected 6.563 shows that ties round away from zero; rounding to even would give 6.562.
        // The input is a sum of powers of two, so no binary rounding blurs the tie.
        ChooseCategoryAndUnits(kLength, 4, 3);
        ConvertTyped(QStringLiteral("0.546875"));
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("6.563E+0"));
        QCOMPARE(QApplication::focusWidget(), Main()->numberBox);

        // Converting a unit into itself returns the typed text untouched, with its blanks and
        // trailing zero, where a computed result would read 2.500E+0.
        ChooseCategoryAndUnits(kLength, 1, 1);
        ConvertTyped(QStringLiteral(" 2.50 "));
        QCOMPARE(Main()->resultBox->text(), QStringLiteral(" 2.50 "));

        // (0 - 32) * 5 / 9 is -17.777..., shown with 15 significant digits. Temperatures do not
        // use the four-digit exponent form of the other categories.
        ChooseCategoryAndUnits(kTemperature, 1, 0);
        Main()->numberBox->setText(QStringLiteral("0"));
        QTest::mouseClick(Main()->convertButton, Qt::LeftButton);
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("-17.7777777777778"));
        QCOMPARE(QApplication::focusWidget(), Main()->numberBox);
    }

    void anEmptyInputWarnsAndChangesNothing() {
        // A marker text, so that a result box that was cleared or rewritten can be told from one
        // that was left alone.
        Main()->resultBox->setText(QStringLiteral("kept"));
        ModalWatch watch(Qt::Key_Escape);  // the box's OK is also its cancel button
        ConvertTyped(QString());
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->title, QStringLiteral("Warning"));
        QCOMPARE(watch.Box()->icon, QMessageBox::Warning);
        QCOMPARE(watch.Box()->text, kEmptyText);
        QCOMPARE(watch.Box()->buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(watch.Box()->okIsDefault);
        QVERIFY(watch.Box()->okIsEscape);
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("kept"));
        QTRY_COMPARE(QApplication::focusWidget(), Main()->numberBox);

        // The focus goes back to whatever had it: here the Convert button.
        Main()->convertButton->setFocus();
        ModalWatch again;
        QTest::keyClick(Main()->convertButton, Qt::Key_Space);
        QVERIFY(again.Box().has_value());
        QTRY_COMPARE(QApplication::focusWidget(), Main()->convertButton);
    }

    // None of these texts is empty, so three blanks get the bad-number warning and not the
    // empty-text one. The comma fails because the separator in force is the full stop. The
    // fullwidth and Arabic-Indic fives are digits to Unicode, yet only ASCII digits count here.
    void aBadNumberWarnsThenEmptiesBothBoxes_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("blanks") << QStringLiteral("   ");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("comma") << QStringLiteral("1,5");
        QTest::newRow("fullwidth digit") << QString(QChar(0xFF15));
        QTest::newRow("non-breaking space") << QStringLiteral("5") + QChar(0x00A0);
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0665));
    }

    void aBadNumberWarnsThenEmptiesBothBoxes() {
        QFETCH(QString, typed);
        Main()->resultBox->setText(QStringLiteral("old result"));
        ModalWatch watch;
        ConvertTyped(typed);
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->title, QStringLiteral("Warning"));
        QCOMPARE(watch.Box()->icon, QMessageBox::Warning);
        QCOMPARE(watch.Box()->text, kBadNumber);
        QVERIFY(watch.Box()->textWidth <= watch.Box()->screenWidth / 2);  // wrapped, not one long line
        // Unlike the empty-text and overflow cases, a bad number costs the user both texts, the
        // old result included.
        QCOMPARE(Main()->numberBox->text(), QString());
        QCOMPARE(Main()->resultBox->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), Main()->numberBox);
    }

    // With nothing selected there are no units to convert between, so Convert skips the work even
    // for the valid input 5. No ModalWatch is set up because no box is expected.
    void withoutACategoryConvertOnlyFocusesTheInput() {
        Main()->categoryList->clearSelection();
        Main()->numberBox->setText(QStringLiteral("5"));
        Main()->resultBox->setText(QStringLiteral("kept"));
        QTest::mouseClick(Main()->convertButton, Qt::LeftButton);
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("kept"));
        QCOMPARE(QApplication::focusWidget(), Main()->numberBox);
    }

    void anOverflowGetsTheDefaultFailureBox() {
        // The inputs below lie far beyond the largest double, about 1.8E+308, and need the wider
        // exponent range of an 80-bit long double.
        if (UnderValgrind()) QSKIP("valgrind computes long doubles at double precision");
        ChooseCategoryAndUnits(0, 0, 6);  // Sq. m to Barn, factor 1e28
        // 1e4900 times 1e28 is 1e4928, still below the long double limit of about 1.19E+4932, so
        // this first conversion succeeds and leaves a result for the failure to preserve.
        ConvertTyped(QStringLiteral("1e4900"));
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("1.000E+4928"));

        // 1e4931 fits in a long double by itself, but times 1e28 it would be 1e4959. The overflow
        // thus comes from the multiplication and not from reading the text.
        Main()->numberBox->setText(QStringLiteral("1e4931"));
        // Focus sits on a button other than Convert, so the check at the end can tell focus that
        // was given back from focus moved to the input box or to Convert.
        Main()->constantsButton->setFocus();
        ModalWatch watch;
        QTest::keyClick(Main()->constantsButton, Qt::Key_C, Qt::AltModifier);  // Alt+C presses Convert
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->icon, QMessageBox::Critical);
        QCOMPARE(watch.Box()->title, toolkit::ApplicationTitle());
        QCOMPARE(watch.Box()->text, QStringLiteral("Floating point overflow."));
        QCOMPARE(watch.Box()->buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(Main()->numberBox->text(), QStringLiteral("1e4931"));
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("1.000E+4928"));
        QCOMPARE(Main()->toUnit->currentIndex(), 6);
        QTRY_COMPARE(QApplication::focusWidget(), Main()->constantsButton);
        QVERIFY(Main()->isVisible());
    }

    void enterPressesTheFocusedButtonElseConvert() {
        ChooseCategoryAndUnits(kLength, 1, 4);
        Main()->numberBox->setText(QStringLiteral("2"));
        // A combo box is no button, so Enter there falls through to Convert; on the About button
        // below, the same key has to press that button instead.
        Main()->fromUnit->setFocus();
        QTest::keyClick(Main()->fromUnit, Qt::Key_Return);
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("6.562E+0"));

        Main()->aboutButton->setFocus();
        // The callback closes the window from inside its own modal loop; without it the key click
        // below would never return.
        ModalWatch watch([](QWidget* modal) { modal->close(); });
        QTest::keyClick(Main()->aboutButton, Qt::Key_Return);
        QCOMPARE(watch.Window(), static_cast<QWidget*>(About()));
    }

    void theDefaultLookGoesWithEnterAsOnAStockDialog() {
        // Beside a stock dialog of the same buttons, Qt's auto-default ones
        // with the first the default, and a line edit: the same focus steps
        // must leave the same button looking the default, drawn the same.
        QDialog stock;
        stock.setFont(Main()->font());
        stock.resize(Main()->size());
        auto* stockInput = new QLineEdit(&stock);
        stockInput->setGeometry(Main()->numberBox->geometry());
        // Text, geometry and font are copied from the real buttons so that any difference in the
        // drawn pixels can only come from the default or focus look.
        const QList<toolkit::Button*> ours{Main()->convertButton, Main()->constantsButton, Main()->aboutButton, Main()->helpButton};
        QList<QPushButton*> stockButtons;
        for (toolkit::Button* button : ours) {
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
                const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
                seen << QStringLiteral("%1 %2 %3").arg(button->text()).arg(button->isDefault())
                            .arg(qHashBits(drawn.constBits(), static_cast<size_t>(drawn.sizeInBytes())));
            }
            return seen;
        };
        QList<QStringList> oursSeen, stockSeen;
        // The input box, then Tab to Convert and each button after it, and
        // Shift+Tab back out of the buttons.
        Main()->numberBox->setFocus(Qt::TabFocusReason);
        oursSeen << look(ours);
        QTest::keyClick(Main()->numberBox, Qt::Key_Tab);  // to the result box
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            oursSeen << look(ours);
        }
        // Four steps back from Help pass About, Constants and Convert and end in the result box.
        // Both sides thus record six looks: one before the buttons, four on them, one after
        // leaving them.
        for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Main()->resultBox));
        oursSeen << look(ours);

        stock.show();
        // Only an active window has a focus widget and draws its default button as active, so the
        // stock dialog must be in front before its looks are taken.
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
        QApplication::setActiveWindow(Main());
        QVERIFY(WaitUntilActive(Main()));
    }

    void escapeClosesNothing() {
        QTest::keyClick(Main()->numberBox, Qt::Key_Escape);
        QTest::keyClick(Main()->categoryList, Qt::Key_Escape);
        QVERIFY(Main()->isVisible());
    }

    void accelerators() {
        // 100 degrees Celsius is 212 Fahrenheit. The key goes to the category list to show that
        // Alt+C works wherever the focus is, and not from the button alone.
        ChooseCategoryAndUnits(kTemperature, 0, 1);
        Main()->numberBox->setText(QStringLiteral("100"));
        QTest::keyClick(Main()->categoryList, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(Main()->resultBox->text(), QStringLiteral("212"));

        {
            ModalWatch watch([](QWidget* modal) { modal->close(); });
            QTest::keyClick(Main()->numberBox, Qt::Key_A, Qt::AltModifier);
            QCOMPARE(watch.Window(), static_cast<QWidget*>(About()));
        }
        QVERIFY(WaitUntilActive(Main()));  // shortcuts go to the active window
        {
            bool helpShown = false;
            ModalWatch watch([&](QWidget* modal) {
                // Visibility is read while the window is still open; after close() both memos
                // would report that they are hidden. The window is shared by help and constants,
                // hence the check that only the help text shows.
                helpShown = Texts()->HelpMemo()->isVisible() && !Texts()->ConstantsMemo()->isVisible();
                modal->close();
            });
            QTest::keyClick(Main()->numberBox, Qt::Key_H, Qt::AltModifier);
            QCOMPARE(watch.Window(), static_cast<QWidget*>(Texts()));
            QVERIFY(helpShown);
        }
    }

    void aLocaleChangeReadsTheSeparatorAgain() {
        // Null if the variable was unset. Writing it back then sets an empty value, which the C
        // library treats like an unset LC_ALL.
        const QByteArray saved = qgetenv("LC_ALL");
        // Only probes whether the locale is installed; the handle is freed at once, as the window
        // takes its locale from the environment.
        const locale_t german = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
        if (german == static_cast<locale_t>(nullptr)) QSKIP("de_DE.UTF-8 is not installed (make test generates it)");
        freelocale(german);

        qputenv("LC_ALL", "de_DE.UTF-8");
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(Main(), &change);
        const char separator = quantivo::DecimalSeparator();
        ChooseCategoryAndUnits(kLength, 4, 3);
        ConvertTyped(QStringLiteral("0,546875"));
        const QString result = Main()->resultBox->text();

        // The environment is restored before anything is compared, since a failing QCOMPARE leaves
        // the test at once and would otherwise carry the German locale into the tests that follow.
        qputenv("LC_ALL", saved);
        QApplication::sendEvent(Main(), &change);
        QCOMPARE(separator, ',');
        QCOMPARE(result, QStringLiteral("6,563E+0"));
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
            // Only the German locale may be missing and skip its row. The check fails for any
            // other name, because the build supplies those locales and their absence is a real
            // error.
            QVERIFY2(locale.startsWith(QLatin1String("de_DE")), "the test locales are compiled by ctest");
            QSKIP("de_DE.UTF-8 is not installed (make test generates it)");
        }
        ModalWatch refusal;  // closes a warning, should one come, so that the result is compared
        ChooseCategoryAndUnits(kLength, 4, 3);  // Foot to Inch, factor 12
        // 2.5 feet are 30 inches, shown as 3.000E+1, and 37.5 degrees Celsius below are 99.5
        // Fahrenheit. Each pair passes the separator once through reading and once through
        // writing.
        ConvertTyped(QLatin1Char('2') + separator + QLatin1Char('5'));
        QCOMPARE(Main()->resultBox->text(), QLatin1Char('3') + separator + QLatin1String("000E+1"));

        ChooseCategoryAndUnits(kTemperature, 0, 1);
        ConvertTyped(QLatin1String("37") + separator + QLatin1Char('5'));
        QCOMPARE(Main()->resultBox->text(), QLatin1String("99") + separator + QLatin1Char('5'));

        ChooseCategoryAndUnits(kLength, 1, 1);
        const QString padded = QLatin1String(" 2") + separator + QLatin1String("50 ");
        ConvertTyped(padded);
        QCOMPARE(Main()->resultBox->text(), padded);
    }

    // Into itself, so that a character let through would be shown.
    void anEightBitLocaleRefusesWhatItsSetLacksAndWhatTheNumbersLack_data() {
        QTest::addColumn<QString>("typed");
        // A valid start, the digit 2 and this locale's own separator, so that in the rows using it
        // the character added last is the one at fault.
        const QString two = QLatin1Char('2') + QChar(0x066B);
        QTest::newRow("full stop") << QStringLiteral("2.5");
        // By its label, this character's Latin-1 value is the separator's byte in the locale's
        // set. Turning the input into bytes as Latin-1 would mistake it for the separator.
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
        ChooseCategoryAndUnits(kLength, 1, 1);
        ModalWatch watch;
        ConvertTyped(typed);
        QVERIFY(watch.Box().has_value());
        QCOMPARE(watch.Box()->text, kBadNumber);
    }

    void closingTheMainWindowEndsTheEventLoop() {
        // The timer fires only once exec() runs below, so the window closes inside the loop and
        // not before it starts.
        QTimer::singleShot(0, Main(), [this] { Main()->close(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        // If closing did not end the loop, the test would hang; after five seconds this ends it
        // with code 1, which fails both checks below.
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QApplication::exit(1);
        });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
    }

    // The examples pin down the rule: the folder goes, everything from the first dot goes, the
    // first letter keeps its case and the rest becomes lower case. So MyConv.v2.bin gives Myconv,
    // and a lower-case quantivo stays as it is.
    void theProgramTitleComesFromItsFileName() {
        QCOMPARE(toolkit::TitleFromProgramFile(QStringLiteral("C:/Program Files/QUANTIVO.EXE")), QStringLiteral("Quantivo"));
        QCOMPARE(toolkit::TitleFromProgramFile(QStringLiteral("/usr/bin/quantivo")), QStringLiteral("quantivo"));
        QCOMPARE(toolkit::TitleFromProgramFile(QStringLiteral("/opt/MyConv.v2.bin")), QStringLiteral("Myconv"));
    }
};

QUANTIVO_WINDOW_TEST_MAIN(MainWindowTest)

#include "main_window_test.moc"
