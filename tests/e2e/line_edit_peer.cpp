// Another program's text box for the drag and drop test: a stock line
// edit that text can be dragged into and out of, in a window titled
// "Drag peer" at the given place. Prints the box's text, one line per
// change, so the test can read what was dropped.
// Usage: line_edit_peer X Y

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <limits>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: line_edit_peer X Y\n");
        return 2;
    }
    QLineEdit box;
    box.setWindowTitle(QStringLiteral("Drag peer"));
    box.setDragEnabled(true);
    box.setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(&box, &QLineEdit::textChanged, [](const QString& text) {
        std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    box.setGeometry(QString::fromLatin1(argv[1]).toInt(), QString::fromLatin1(argv[2]).toInt(), 300, 30);
    box.show();
    return QApplication::exec();
}
