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

QStringList PressBindings(QObject* button) {
    QAccessibleActionInterface* action = Accessible(button)->actionInterface();
    return action->keyBindingsForAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

class AccessibilityTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(CreateWindows()); }
    void cleanup() { DestroyWindows(); }

    void theMainWindowIsTheFrameAndTheOthersDialogs() {
        QCOMPARE(Accessible(Form1)->role(), QAccessible::Window);
        QCOMPARE(Accessible(Form2)->role(), QAccessible::Dialog);
        QCOMPARE(Accessible(Form3)->role(), QAccessible::Dialog);
    }

    void eachButtonAdvertisesTheAcceleratorThatPressesIt() {
        struct Case {
            QPushButton* button;
            QStringList bindings;
            QString accelerator;
        };
        const Case cases[] = {
            {Form1->Button1, {QStringLiteral("Alt+C")}, QStringLiteral("Enter")},  // the default button
            {Form1->Button2, {}, QString()},  // its C presses Convert, so none
            {Form1->Button3, {QStringLiteral("Alt+A")}, QStringLiteral("Alt+A")},
            {Form1->Button4, {QStringLiteral("Alt+H")}, QStringLiteral("Alt+H")},
            {Form3->Button1, {QStringLiteral("Alt+O")}, QStringLiteral("Enter")},
        };
        for (const Case& c : cases) {
            QCOMPARE(PressBindings(c.button), c.bindings);
            QCOMPARE(Accessible(c.button)->text(QAccessible::Accelerator), c.accelerator);
            QCOMPARE(Accessible(c.button)->role(), QAccessible::Button);
        }
        QCOMPARE(Accessible(Form1->Button2)->text(QAccessible::Name), QStringLiteral("Constants"));
    }

    void constantsAdvertisesAltCOnceConvertCannotTakeIt() {
        // Alt+C presses the first button that can be pressed: with Convert
        // disabled that is Constants, and so it is advertised.
        Form1->Button1->setEnabled(false);
        QCOMPARE(PressBindings(Form1->Button2), QStringList{QStringLiteral("Alt+C")});
        ModalWatch watch([](QWidget* modal) { modal->close(); });
        QTest::keyClick(Form1->Edit1, Qt::Key_C, Qt::AltModifier);
        QCOMPARE(watch.Window(), static_cast<QWidget*>(Form2));
    }

    void thePressActionPressesTheButton() {
        Form1->Edit1->setText(QStringLiteral("2"));
        Accessible(Form1->Button1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(Form1->Edit2->text(), QStringLiteral("2.000E+4"));
    }

    void theAboutWindowPresentsOnlyLabelsWithText() {
        QAccessibleInterface* panel = Accessible(Form3->Panel1);
        QStringList names;
        for (int i = 0; i < panel->childCount(); ++i) {
            QAccessibleInterface* child = panel->child(i);
            QCOMPARE(panel->indexOfChild(child), i);
            names << child->text(QAccessible::Name);
        }
        QCOMPARE(names.mid(2), (QStringList{QStringLiteral("TO ALL LAMERZ:"), QStringLiteral("Version 1.0")}));
        QCOMPARE(names.size(), 4);
        for (QWidget* blank : {Form3->Label3, Form3->Label4, Form3->Label5, Form3->Label6, Form3->Label11,
                               Form3->Label12})
            QCOMPARE(panel->indexOfChild(Accessible(blank)), -1);
        // The main window's panel keeps every control.
        QCOMPARE(Accessible(Form1->Panel1)->childCount(), 12);
    }
};

QUANTIVO_WINDOW_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
