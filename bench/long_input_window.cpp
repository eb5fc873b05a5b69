// The main window on texts of one to eight million characters, on the
// offscreen platform: pasting a text into the input box, then pressing
// Convert (Meter to Foot, and Meter to Meter, which copies the text into
// the result box). Each step is timed with the window repainted, so the
// boxes' layout of the text is part of the figure. The warning box of
// a refused text is closed at once by a timer inside its event loop.

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/long_texts.h"
#include "bench/sweep_table.h"
#include "number/decimal_separator.h"
#include "ui/accessibility/accessible_interfaces.h"
#include "ui/controls/style.h"
#include "ui/windows/main_window.h"
#include "ui/windows/program_windows.h"

namespace {

using namespace quantivo;

constexpr int kRuns = 3;  // each run lays the text out anew, so keep them few
constexpr int kLength = 11, kMeter = 1, kFoot = 4;

void ChooseUnits(MainWindow* window, int to) {
    window->categoryList->Select(kLength);
    window->ShowCategoryUnits();
    window->fromUnit->Select(kMeter);
    window->toUnit->Select(to);
}

void Paste(MainWindow* window, const QString& text) {
    window->numberBox->clear();
    QApplication::clipboard()->setText(text);
    window->numberBox->setFocus();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(new toolkit::Style);
    toolkit::InstallAccessibleInterfaces();
    SetDecimalSeparator('.');
    const ProgramWindows windows;
    MainWindow* const window = &windows.Main();
    window->show();
    QApplication::processEvents();

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Ok)->click();
    });
    closer.start(0);

    bench::PrintSweepHeader("window");
    for (const bench::LongTextKind& kind : bench::kLongTextKinds) {
        bench::Sweep("paste into the input box", kind.name, [&](std::size_t length) {
            const QString text = QString::fromLatin1(bench::LongText(kind.name, length));
            double best = 1e300;
            for (int r = 0; r < kRuns; ++r) {
                Paste(window, text);
                best = std::min(best, bench::BestMilliseconds(1, [window] {
                                    window->numberBox->paste();
                                    window->repaint();
                                }));
                if (window->numberBox->text().size() != text.size()) std::abort();  // cut short
            }
            return best;
        });
    }
    for (const int to : {kFoot, kMeter}) {
        for (const bench::LongTextKind& kind : bench::kLongTextKinds) {
            bench::Sweep(to == kFoot ? "Convert Meter->Foot" : "Convert Meter->Meter", kind.name, [&](std::size_t length) {
                const QString text = QString::fromLatin1(bench::LongText(kind.name, length));
                ChooseUnits(window, to);
                double best = 1e300;
                for (int r = 0; r < kRuns; ++r) {
                    window->numberBox->setText(text);
                    window->resultBox->clear();
                    window->repaint();
                    best = std::min(best, bench::BestMilliseconds(1, [window] {
                                        window->convertButton->click();
                                        window->repaint();
                                    }));
                    // A refused text empties both boxes; an identity shows the text.
                    const qsizetype shown = window->resultBox->text().size();
                    if (!kind.accepted ? shown != 0 : (to == kMeter && shown != text.size())) std::abort();
                }
                return best;
            });
        }
    }
    return 0;
}
