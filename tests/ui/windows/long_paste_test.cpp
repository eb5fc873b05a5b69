// Ten million characters pasted into the input box of the main window:
// taken whole, converted or refused as the engine says and shown, and
// afterwards the idle window does no work, however long its texts. A line
// edit laid the whole text out again for every change and every blink of
// its cursor: minutes for the paste, and a busy core for as long as the
// text stayed.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <optional>

#include "units/convert.h"
#include "units/messages.h"
#include "tests/ui/modal_watch.h"
#include "tests/ui/window_fixture.h"

namespace {

constexpr qsizetype kTenMillion = 10'000'000;
constexpr int kLength = 11;
constexpr int kMeter = 1;
constexpr int kFoot = 4;
// Far beyond what the paste and Convert need, far below what a text laid
// out whole took: a hang, not a speed, fails the test.
constexpr qint64 kHangMilliseconds = 60'000;

double ProcessCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The share of one core that the process uses while its event loop runs
// for `milliseconds` with nothing to do but what the windows do alone.
double IdleCpuShare(int milliseconds) {
    QElapsedTimer wall;
    wall.start();
    const double before = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return (ProcessCpuSeconds() - before) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

void ChooseLengthUnits(MainWindow* window, int from, int to) {
    window->categoryList->Select(kLength);
    window->ShowCategoryUnits();
    window->fromUnit->Select(from);
    window->toUnit->Select(to);
}

// Pastes with the keyboard, into an emptied input box.
void Paste(MainWindow* window, const QString& text) {
    window->numberBox->setFocus();
    window->numberBox->clear();
    QApplication::clipboard()->setText(text);
    QTest::keySequence(window->numberBox, QKeySequence::Paste);
}

}  // namespace

class LongPasteTest : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init() { QVERIFY(CreateWindows()); }
    void cleanup() { DestroyWindows(); }

    void tenMillionCharactersAreTakenConvertedAndShown_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("to");
        const QString zeros(kTenMillion, QLatin1Char('0'));
        const QString blanks(kTenMillion / 2, QLatin1Char(' '));
        QTest::newRow("zeros before a 2, Meter to Foot") << zeros + QLatin1Char('2') << kFoot;
        QTest::newRow("zeros before a 7, copied by Meter to Meter") << zeros + QLatin1Char('7') << kMeter;
        QTest::newRow("blanks around a 2, copied") << blanks + QLatin1Char('2') + blanks << kMeter;
        QTest::newRow("digits beyond the range") << QString(kTenMillion, QLatin1Char('9')) << kMeter;
        QTest::newRow("digits ending in a letter") << QString(kTenMillion, QLatin1Char('5')) + QLatin1Char('x') << kFoot;
        // Scripts, directions and a character outside the basic plane: the
        // hardest text to lay out, refused by the number rules.
        QString mixed;
        const QString piece = QString::fromUtf8("1.5 \u0661\u066B\u0662 \xF0\x9F\x98\x80 e\xCC\x81 \xEF\xBC\x95");
        while (mixed.size() < kTenMillion) mixed += piece;
        QTest::newRow("mixed scripts") << mixed << kMeter;
    }

    void tenMillionCharactersAreTakenConvertedAndShown() {
        QFETCH(QString, text);
        QFETCH(int, to);
        // What the engine makes of the text; a character outside ASCII
        // belongs to no number.
        const QByteArray bytes = text.toLatin1();
        const quantivo::ConvertOutcome outcome =
            quantivo::ConvertText(kLength, kMeter, to, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        const bool refused = outcome.status == quantivo::ConvertStatus::BadNumber;
        QVERIFY(refused || outcome.status == quantivo::ConvertStatus::Converted);

        QElapsedTimer clock;
        clock.start();
        ChooseLengthUnits(Main(), kMeter, to);
        Main()->resultBox->setText(QStringLiteral("before"));
        Paste(Main(), text);
        QVERIFY2(Main()->numberBox->text() == text, "the pasted text was not taken whole");

        std::optional<ModalWatch> watch;
        if (refused) watch.emplace();
        QTest::keyClick(Main()->numberBox, Qt::Key_Return);
        Main()->repaint();
        if (refused) {
            QVERIFY(watch->Box().has_value());
            QCOMPARE(watch->Box()->text, QString::fromLatin1(quantivo::kBadNumberWarning.data()));
            QVERIFY(Main()->numberBox->text().isEmpty());
            QVERIFY(Main()->resultBox->text().isEmpty());
        } else {
            QVERIFY2(Main()->resultBox->text() == QString::fromStdString(outcome.text), qPrintable(Main()->resultBox->text().left(40)));
            if (to == kMeter) QVERIFY(Main()->resultBox->text() == text);
        }
        QVERIFY2(clock.elapsed() < kHangMilliseconds, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    }

    void aLongTextIsEditedWhole() {
        // Keys at both ends of the text, and the whole text selected and copied.
        const QString text(kTenMillion, QLatin1Char('3'));
        Paste(Main(), text);
        QTest::keyClick(Main()->numberBox, Qt::Key_Home);
        QTest::keyClicks(Main()->numberBox, QStringLiteral("1."));
        QTest::keyClick(Main()->numberBox, Qt::Key_End);
        QTest::keyClicks(Main()->numberBox, QStringLiteral("e5"));
        QTest::keyClick(Main()->numberBox, Qt::Key_Backspace);
        QVERIFY(Main()->numberBox->text() == QStringLiteral("1.") + text + QLatin1Char('e'));
        QTest::keyClick(Main()->numberBox, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(Main()->numberBox->selectedText().size(), text.size() + 3);
        QTest::keySequence(Main()->numberBox, QKeySequence::Copy);
        QVERIFY(QApplication::clipboard()->text() == Main()->numberBox->text());
    }

    void anIdleWindowDoesNoWorkWhateverItsText() {
        // Both boxes hold ten million characters, the cursor blinks in the
        // input box. The share bound is loose: a loaded machine adds little
        // CPU time of this process, while redrawing such a text took a core.
        ChooseLengthUnits(Main(), kMeter, kMeter);
        Paste(Main(), QString(kTenMillion, QLatin1Char('0')) + QLatin1Char('7'));
        QTest::keyClick(Main()->numberBox, Qt::Key_Return);
        QCOMPARE(Main()->resultBox->text().size(), kTenMillion + 1);
        QCOMPARE(QApplication::focusWidget(), Main()->numberBox);
        Main()->repaint();
        const double share = IdleCpuShare(1500);
        QVERIFY2(share < 0.10, qPrintable(QStringLiteral("the idle window kept %1 % of a core busy").arg(share * 100, 0, 'f', 1)));
    }
};

QUANTIVO_WINDOW_TEST_MAIN(LongPasteTest)

#include "long_paste_test.moc"
