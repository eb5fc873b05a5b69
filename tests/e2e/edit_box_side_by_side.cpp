// The edit box and a line edit side by side in one real window, the same
// size and font, for a script to drive with real X input and compare.
// Commands on standard input, one a line, each answered on one line:
//   text TEXT        both boxes hold TEXT (cursor at the start, no undo)
//   where line|edit  the screen position of the box's left edge, at the
//                    middle of its height: "X Y"
//   at I F           the pixels from a box's left edge to the fraction F
//                    across character I (the same in both boxes)
//   state line|edit  the box's text, cursor and selection
//   readonly on|off  both boxes read-only, or not
// Usage: edit_box_side_by_side (the window is titled "Side by side")

#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <cstdio>
#include <iostream>
#include <string>

#include "ui/accessibility/accessible_interfaces.h"
#include "ui/edit_box/edit_box.h"
#include "ui/controls/style.h"

namespace {

template <typename Box>
QString State(const Box* box) {
    return QStringLiteral("text '%1' cursor %2 selection %3 '%4'")
        .arg(box->text())
        .arg(box->cursorPosition())
        .arg(box->selectionStart())
        .arg(box->selectedText());
}

void Answer(const QString& answer) {
    std::printf("%s\n", qPrintable(answer));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(new toolkit::Style);
    toolkit::InstallAccessibleInterfaces();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Side by side"));
    auto* layout = new QVBoxLayout(&window);
    auto* line = new QLineEdit(&window);
    line->setMaxLength(std::numeric_limits<int>::max());
    line->setDragEnabled(true);  // as the box drags its selection
    auto* edit = new toolkit::EditBox(&window);
    layout->addWidget(line);
    layout->addWidget(edit);
    window.resize(300, 80);
    window.show();

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string read;
        if (!std::getline(std::cin, read)) {
            application.quit();
            return;
        }
        const QString command = QString::fromStdString(read);
        const QString word = command.section(QLatin1Char(' '), 0, 0);
        const QString rest = command.section(QLatin1Char(' '), 1);
        QWidget* box = rest == QLatin1String("line") ? static_cast<QWidget*>(line) : edit;
        if (word == QLatin1String("text")) {
            line->setText(rest);
            edit->setText(rest);
            line->setCursorPosition(0);
            edit->setCursorPosition(0);
            Answer(QStringLiteral("ok"));
        } else if (word == QLatin1String("where")) {
            const QPoint at = box->mapToGlobal(QPoint(0, box->height() / 2));
            Answer(QStringLiteral("%1 %2").arg(at.x()).arg(at.y()));
        } else if (word == QLatin1String("at")) {
            const QRect character = edit->CharacterRect(rest.section(QLatin1Char(' '), 0, 0).toInt());
            Answer(QString::number(character.x() + qRound(character.width() * rest.section(QLatin1Char(' '), 1).toDouble())));
        } else if (word == QLatin1String("readonly")) {
            line->setReadOnly(rest == QLatin1String("on"));
            edit->setReadOnly(rest == QLatin1String("on"));
            Answer(QStringLiteral("ok"));
        } else if (word == QLatin1String("state")) {
            Answer(box == line ? State(line) : State(edit));
        } else {
            Answer(QStringLiteral("unknown command"));
        }
    });
    return application.exec();
}
