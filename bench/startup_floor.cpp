// The floor for the desktop program's start-up: a bare Qt Widgets dialog
// with the controls of the converter's main window, as many of each kind
// (one panel, three labels, a list box, two drop-down lists, two edit boxes
// and four buttons), placed at fixed positions, and nothing else: no
// contents, icon, style, fonts or logic of its own.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(359, 459);

    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, 359, 459);
    auto* label1 = new QLabel(QStringLiteral("Label one of the window:"), panel);
    label1->move(20, 20);
    auto* list = new QListWidget(panel);
    list->setGeometry(10, 39, 336, 228);
    auto* label2 = new QLabel(QStringLiteral("One:"), panel);
    label2->move(10, 276);
    auto* label3 = new QLabel(QStringLiteral("Two:"), panel);
    label3->move(187, 276);
    auto* combo1 = new QComboBox(panel);
    combo1->setGeometry(10, 295, 159, 24);
    auto* combo2 = new QComboBox(panel);
    combo2->setGeometry(187, 295, 159, 24);
    auto* edit1 = new QLineEdit(panel);
    edit1->setGeometry(10, 335, 159, 24);
    auto* edit2 = new QLineEdit(panel);
    edit2->setGeometry(187, 335, 159, 24);
    auto* button1 = new QPushButton(QStringLiteral("&First"), panel);
    button1->setGeometry(10, 374, 159, 31);
    auto* button2 = new QPushButton(QStringLiteral("&Second"), panel);
    button2->setGeometry(187, 374, 159, 31);
    auto* button3 = new QPushButton(QStringLiteral("&Third"), panel);
    button3->setGeometry(10, 414, 159, 30);
    auto* button4 = new QPushButton(QStringLiteral("F&ourth"), panel);
    button4->setGeometry(187, 414, 159, 30);

    window.show();
    return QApplication::exec();
}
