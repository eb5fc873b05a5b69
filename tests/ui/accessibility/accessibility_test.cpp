// The windows as a screen reader's accessibility layer sees them: the main
// window as the application's frame, the shortcut each button advertises
// (only one that presses it), and the about window without blank labels.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "tests/ui/modal_watch.h"
#include "tests/ui/window_fixture.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The bindings come from the press action alone. Neither pointer is checked, so the object must
// have an accessible interface that offers actions.
QStringList PressBindings(QObject* button) {
    QAccessibleActionInterface* action = Accessible(button)->actionInterface();
    return action->keyBindingsForAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

// Qt Test calls init before each test slot and cleanup after it, so every slot gets windows of its
// own and a button disabled in one stays enabled for the next. QObject has to be the first base,
// as moc requires.
class AccessibilityTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    // When QVERIFY fails here, Qt Test skips the slot, which could not use the windows.
    void init() { QVERIFY(CreateWindows()); }
    void cleanup() { DestroyWindows(); }

    void theMainWindowIsTheFrameAndTheOthersDialogs() {
        QCOMPARE(Accessible(Main())->role(), QAccessible::Window);
        QCOMPARE(Accessible(Texts())->role(), QAccessible::Dialog);
        QCOMPARE(Accessible(About())->role(), QAccessible::Dialog);
    }

    void eachButtonAdvertisesTheAcceleratorThatPressesIt() {
        struct Case {
            QPushButton* button;
            QStringList bindings;
            QString accelerator;
        };
        // The table is built inside the slot because its button pointers are valid only for the
        // windows init has just created. Bindings and accelerator are separate answers: a default
        // button keeps Alt+C as its binding but gives Enter as its accelerator.
        const Case cases[] = {
            {Main()->convertButton, {QStringLiteral("Alt+C")}, QStringLiteral("Enter")},  // the default button
            {Main()->constantsButton, {}, QString()},  // its C presses Convert, so none
            {Main()->aboutButton, {QStringLiteral("Alt+A")}, QStringLiteral("Alt+A")},
            {Main()->helpButton, {QStringLiteral("Alt+H")}, QStringLiteral("Alt+H")},
            {About()->okButton, {QStringLiteral("Alt+O")}, QStringLiteral("Enter")},
        };
        for (const Case& c : cases) {
            QCOMPARE(PressBindings(c.button), c.bindings);
            QCOMPARE(Accessible(c.button)->text(QAccessible::Accelerator), c.accelerator);
            QCOMPARE(Accessible(c.button)->role(), QAccessible::Button);
        }
        QCOMPARE(Accessible(Main()->constantsButton)->text(QAccessible::Name), QStringLiteral("Constants"));
    }

    void constantsAdvertisesAltCOnceConvertCannotTakeIt() {
        // Alt+C presses the first button that can be pressed: with Convert
        // disabled that is Constants, and so it is advertised.
        Main()->convertButton->setEnabled(false);
        QCOMPARE(PressBindings(Main()->constantsButton), QStringList{QStringLiteral("Alt+C")});
        // The watch has to exist before the key press, since a modal window can hold keyClick
        // until it is closed, which this callback does.
        ModalWatch watch([](QWidget* modal) { modal->close(); });
        QTest::keyClick(Main()->numberBox, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(watch.Window(), static_cast<QWidget*>(Texts()));
    }

    void thePressActionPressesTheButton() {
        Main()->numberBox->setText(QStringLiteral("2"));
        Accessible(Main()->convertButton)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press may take effect only after doAction returns, so the comparison is retried
        // while events are processed.
        QTRY_COMPARE(Main()->resultBox->text(), QStringLiteral("2.000E+4"));
    }

    void theAboutWindowPresentsOnlyLabelsWithText() {
        QAccessibleInterface* panel = Accessible(About()->panel);
        QStringList names;
        for (int i = 0; i < panel->childCount(); ++i) {
            QAccessibleInterface* child = panel->child(i);
            // Looking a child up by index and then asking for its index must lead back to the same
            // place.
            QCOMPARE(panel->indexOfChild(child), i);
            names << child->text(QAccessible::Name);
        }
        // The first two names are left out of the comparison; only the count below covers them.
        QCOMPARE(names.mid(2), (QStringList{QStringLiteral("TO ALL LAMERZ:"), QStringLiteral("Version 1.0")}));
        QCOMPARE(names.size(), 4);
        // The blank labels still exist as widgets with interfaces of their own, but the panel must
        // answer -1, meaning not its child.
        for (QWidget* blank : {About()->blankLabel1, About()->blankLabel2, About()->blankLabel3, About()->blankLabel4, About()->blankLabel5,
                               About()->blankLabel6})
            QCOMPARE(panel->indexOfChild(Accessible(blank)), -1);
        // The main window's panel keeps every control.
        QCOMPARE(Accessible(Main()->panel)->childCount(), 12);
    }
};

// The test class is declared in a .cpp file, so its moc output is included below.
QUANTIVO_WINDOW_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
