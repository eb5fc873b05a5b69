// The constants/help window and the about window: which memo shows, their
// texts, focus on opening, the keys that close them and those that don't,
// the place kept between showings, and the main window blocked meanwhile.

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTest>
#include <QtMath>

#include "tests/ui/modal_watch.h"
#include "tests/ui/window_fixture.h"

class SecondaryWindowsTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    // Presses `button` of the main window with the mouse; `whileOpen` runs
    // in the modal window's own loop and must close it. Fails if no modal
    // window came up.
    void OpenWith(QPushButton* button, const std::function<void(QWidget*)>& whileOpen) {
        QVERIFY2(WaitUntilActive(Main()), "main window not active");
        ModalWatch watch([&](QWidget* modal) {
            if (!WaitUntilActive(modal)) qWarning("modal window not active");
            whileOpen(modal);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(watch.Seen(), "no modal window came up");
    }

    // Sends `key` to the focused control of the modal window and reports
    // whether that closed it.
    static bool KeyCloses(QWidget* modal, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : modal;
        QTest::keyClick(target, key, modifiers);
        return !modal->isVisible();
    }

private slots:
    void init() { QVERIFY(CreateWindows()); }
    void cleanup() { DestroyWindows(); }

    void constantsAndHelpShowTheOtherMemoOfTheSameWindow() {
        struct Shown {
            QWidget* window;
            bool constants;
            bool help;
        };
        std::vector<Shown> shown;
        auto record = [&](QWidget* modal) {
            shown.push_back({modal, Texts()->ConstantsMemo()->isVisible(), Texts()->HelpMemo()->isVisible()});
            modal->close();
        };
        OpenWith(Main()->constantsButton, record);
        OpenWith(Main()->helpButton, record);
        OpenWith(Main()->constantsButton, record);
        QCOMPARE(shown.size(), 3u);
        for (const Shown& s : shown) QCOMPARE(s.window, static_cast<QWidget*>(Texts()));
        QVERIFY(shown[0].constants && !shown[0].help);
        QVERIFY(!shown[1].constants && shown[1].help);
        QVERIFY(shown[2].constants && !shown[2].help);
    }

    void theMemosAreMadeOnlyWhenTheWindowIsFirstWanted() {
        // Each memo costs a font of its own to build: the start leaves them
        // to the window's first showing, which then has both, placed.
        QVERIFY(Texts()->findChildren<QPlainTextEdit*>().isEmpty());
        QList<QPlainTextEdit*> made;
        QRect placed;
        OpenWith(Main()->helpButton, [&](QWidget* modal) {
            made = Texts()->findChildren<QPlainTextEdit*>();
            placed = Texts()->HelpMemo()->geometry();
            modal->close();
        });
        QCOMPARE(made.size(), 2);
        QCOMPARE(placed, Texts()->Scale().Rect(4, 4, 339, 376));
    }

    void theMemosHoldTheirTextsLineForLine() {
        // As the window shows them, each memo on its own opening.
        QString constantsShown, helpShown;
        OpenWith(Main()->constantsButton, [&](QWidget* modal) {
            constantsShown = Texts()->ConstantsMemo()->toPlainText();
            modal->close();
        });
        OpenWith(Main()->helpButton, [&](QWidget* modal) {
            helpShown = Texts()->HelpMemo()->toPlainText();
            modal->close();
        });

        const QStringList constants = constantsShown.split(QLatin1Char('\n'));
        QCOMPARE(constants.size(), 35);
        QCOMPARE(constants[0], QStringLiteral("         Physical Constants  (decimal separator= . ) !!!!"));
        QCOMPARE(constants[1], QString());
        QCOMPARE(constants[3], QStringLiteral("Univ. gravit. const. (G)=6.67E-11 Nt-m\u00b2/kg\u00b2"));
        QCOMPARE(constants[6], QStringLiteral("Std. vol. ideal gas=2.24E-2 meter\u00b3"));
        QCOMPARE(constants[34], QStringLiteral("PI=3.1416"));

        const QStringList help = helpShown.split(QLatin1Char('\n'));
        QCOMPARE(help.size(), 24);
        for (const int blankEnded : {2, 5, 8, 9}) QVERIFY2(help[blankEnded].endsWith(QLatin1Char(' ')), qPrintable(help[blankEnded]));
        QCOMPARE(help[17], QStringLiteral(" "));
        for (const int empty : {1, 10, 13, 14, 15, 16, 20, 21, 22}) QCOMPARE(help[empty], QString());
        QCOMPARE(help[23], QStringLiteral("quantivo@example.org"));
    }

    void theMemosAreReadOnlyAndWrap() {
        OpenWith(Main()->constantsButton, [this](QWidget* modal) {
            const QString before = Texts()->ConstantsMemo()->toPlainText();
            QTest::keyClicks(Texts()->ConstantsMemo(), QStringLiteral("typed"));
            QTest::keyClick(Texts()->ConstantsMemo(), Qt::Key_Delete);
            QCOMPARE(Texts()->ConstantsMemo()->toPlainText(), before);
            modal->close();
        });
        // Once shown, so with the documents that hold the texts: the wrap
        // mode that lays the lines out is the document's.
        for (QPlainTextEdit* memo : {Texts()->ConstantsMemo(), Texts()->HelpMemo()}) {
            QVERIFY(memo->isReadOnly());
            QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
            QCOMPARE(memo->document()->defaultTextOption().wrapMode(), QTextOption::WordWrap);
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        }
    }

    // The memos' caret moves and selects by keyboard, as a read-only text
    // does: Ctrl+Home and Ctrl+End, Shift with the cursor keys, Home, End
    // and word moves, and what is selected is copied. (Up and Down go by
    // the lines as wrapped; they start on a short line here.)
    void theMemosSelectByKeyboard() {
        struct Step {
            QKeyCombination key;
            QString selected;  // after the key
            qsizetype cursor;
        };
        const QString constants = ConstantsText();
        const qsizetype lastLine = constants.lastIndexOf(QLatin1Char('\n')) + 1;
        const qsizetype emptyLine = constants.indexOf(QLatin1Char('\n')) + 1;  // line 1
        const QString separator(1, QChar::ParagraphSeparator);
        const Step steps[] = {
            {Qt::ControlModifier | Qt::Key_End, QString(), constants.size()},
            {Qt::ShiftModifier | Qt::Key_Home, QStringLiteral("PI=3.1416"), lastLine},
            {Qt::ShiftModifier | Qt::Key_Left, separator + QStringLiteral("PI=3.1416"), lastLine - 1},
            {Qt::ControlModifier | Qt::Key_Home, QString(), 0},
            {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Right, QStringLiteral("         "), 9},
            {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Right, QStringLiteral("         Physical "), 18},
            {Qt::Key_Left, QString(), 0},  // to the selection's start
            {Qt::ShiftModifier | Qt::Key_End, QString(), -1},  // to the end of the wrapped line: not checked
            {Qt::ControlModifier | Qt::Key_Home, QString(), 0},
        };
        QStringList selected, copied;
        QList<qsizetype> cursors;
        OpenWith(Main()->constantsButton, [&](QWidget* modal) {
            QPlainTextEdit* memo = Texts()->ConstantsMemo();
            for (const Step& step : steps) {
                QTest::keyClick(memo, step.key.key(), step.key.keyboardModifiers());
                selected << memo->textCursor().selectedText();
                cursors << memo->textCursor().position();
            }
            // From the empty line, Shift+Down selects its end, up to the
            // next line, and Ctrl+C copies that.
            QTextCursor onEmptyLine = memo->textCursor();
            onEmptyLine.setPosition(static_cast<int>(emptyLine));
            memo->setTextCursor(onEmptyLine);
            QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
            selected << memo->textCursor().selectedText();
            QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
            copied << QApplication::clipboard()->text();
            QTest::keyClick(memo, Qt::Key_Return);  // still closes nothing
            copied << (modal->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
            modal->close();
        });
        QCOMPARE(selected.size(), static_cast<qsizetype>(std::size(steps)) + 1);
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            if (steps[i].cursor < 0) {
                QVERIFY(!selected[i].isEmpty());
                continue;
            }
            QCOMPARE(selected[i], steps[i].selected);
            QCOMPARE(cursors[i], steps[i].cursor);
        }
        QCOMPARE(selected.last(), separator + QStringLiteral("S"));
        QCOMPARE(copied, (QStringList{QStringLiteral("\nS"), QStringLiteral("open")}));
        QCOMPARE(Texts()->ConstantsMemo()->toPlainText(), constants);
    }

    // With the focus, the memo draws its caret where it is (with blinking
    // off, so that it is always drawn).
    void theFocusedMemoShowsItsCaret() {
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        QImage atStart, further, unfocused;
        OpenWith(Main()->constantsButton, [&](QWidget* modal) {
            QPlainTextEdit* memo = Texts()->ConstantsMemo();
            memo->setFocus();
            atStart = memo->viewport()->grab().toImage();
            QTest::keyClick(memo, Qt::Key_Right);  // into the leading blanks
            further = memo->viewport()->grab().toImage();
            Texts()->okButton->setFocus();
            unfocused = memo->viewport()->grab().toImage();
            modal->close();
        });
        QApplication::setCursorFlashTime(flashTime);
        QVERIFY(!atStart.isNull());
        QVERIFY(atStart != further);
        QVERIFY(atStart != unfocused);
    }

    void theMemosOpenAtTheStartOfTheirTextsInTheWindowFont() {
        struct Opened {
            int cursor;
            int scrolled;
            QFont font;
        };
        std::vector<Opened> opened;
        auto record = [&](QWidget* modal) {
            QPlainTextEdit* memo = Texts()->ConstantsMemo()->isVisible() ? Texts()->ConstantsMemo() : Texts()->HelpMemo();
            opened.push_back({memo->textCursor().position(), memo->verticalScrollBar()->value(), memo->document()->defaultFont()});
            modal->close();
        };
        OpenWith(Main()->constantsButton, record);
        OpenWith(Main()->helpButton, record);
        QCOMPARE(opened.size(), 2u);
        for (const Opened& o : opened) {
            QCOMPARE(o.cursor, 0);
            QCOMPARE(o.scrolled, 0);
            QCOMPARE(o.font, Texts()->font());
        }
    }

    void constantsWindowKeys() {
        // Enter in a memo and Esc do nothing; OK by Enter, Space, Alt+O and
        // the close button closes.
        bool enterInMemoClosed = true, escClosed = true, enterOnOkClosed = false;
        OpenWith(Main()->constantsButton, [&](QWidget* modal) {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Texts()->ConstantsMemo()));
            enterInMemoClosed = KeyCloses(modal, Qt::Key_Return);
            escClosed = KeyCloses(modal, Qt::Key_Escape);
            Texts()->okButton->setFocus();
            enterOnOkClosed = KeyCloses(modal, Qt::Key_Return);
            if (modal->isVisible()) modal->close();
        });
        QVERIFY(!enterInMemoClosed);
        QVERIFY(!escClosed);
        QVERIFY(enterOnOkClosed);

        bool spaceClosed = false, altOClosed = false;
        OpenWith(Main()->helpButton, [&](QWidget* modal) {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Texts()->okButton));  // OK had it when closed
            spaceClosed = KeyCloses(modal, Qt::Key_Space);
            if (modal->isVisible()) modal->close();
        });
        OpenWith(Main()->helpButton, [&](QWidget* modal) {
            Texts()->HelpMemo()->setFocus();
            altOClosed = KeyCloses(modal, Qt::Key_O, Qt::AltModifier);
            if (modal->isVisible()) modal->close();
        });
        QVERIFY(spaceClosed);
        QVERIFY(altOClosed);
    }

    void theFocusGoesToTheVisibleMemo() {
        QWidget* focusedOnHelp = nullptr;
        OpenWith(Main()->helpButton, [&](QWidget* modal) {
            focusedOnHelp = QApplication::focusWidget();
            modal->close();  // the close button
        });
        QCOMPARE(focusedOnHelp, static_cast<QWidget*>(Texts()->HelpMemo()));
    }

    void aboutWindowKeys() {
        bool escClosed = true, enterClosed = false, spaceClosed = false, altOClosed = false;
        QWidget* focused = nullptr;
        OpenWith(Main()->aboutButton, [&](QWidget* modal) {
            focused = QApplication::focusWidget();
            escClosed = KeyCloses(modal, Qt::Key_Escape);
            enterClosed = KeyCloses(modal, Qt::Key_Return);
            if (modal->isVisible()) modal->close();
        });
        OpenWith(Main()->aboutButton, [&](QWidget* modal) {
            spaceClosed = KeyCloses(modal, Qt::Key_Space);
            if (modal->isVisible()) modal->close();
        });
        OpenWith(Main()->aboutButton, [&](QWidget* modal) {
            altOClosed = KeyCloses(modal, Qt::Key_O, Qt::AltModifier);
            if (modal->isVisible()) modal->close();
        });
        QCOMPARE(focused, static_cast<QWidget*>(About()->okButton));
        QVERIFY(!escClosed);
        QVERIFY(enterClosed);
        QVERIFY(spaceClosed);
        QVERIFY(altOClosed);
    }

    void theAboutTexts() {
        // The labels as the shown window has them: texts, fonts and places
        // from the layout, each sized to its text and ending inside the
        // panel, so nothing is clipped.
        struct Expected {
            QLabel* label;
            const char* text;
            int left;
            int top;
            int fontHeight;
            bool bold;
        };
        const Expected expected[] = {
            {About()->creditLabel, "2026 Quantivo", 30, 39, 28, true},
            {About()->addressLabel, "quantivo@example.org", 59, 79, 20, true},
            {About()->blankLabel1, "", 79, 108, 20, true},
            {About()->blankLabel2, "", 49, 138, 20, true},
            {About()->blankLabel3, " ", 59, 167, 20, true},
            {About()->blankLabel4, "", 69, 197, 20, true},
            {About()->greetingLabel, "TO ALL LAMERZ:", 77, 256, 20, true},
            {About()->blankLabel5, "", 49, 286, 17, false},
            {About()->blankLabel6, "", 30, 305, 17, false},
            {About()->versionLabel, "Version 1.0", 126, 353, 17, false},
        };
        struct Seen {
            QString text;
            QRect geometry;
            int widthNeeded;
            QFont font;
            QColor colour;
        };
        std::vector<Seen> seen;
        int panelInside = 0;
        OpenWith(Main()->aboutButton, [&](QWidget* modal) {
            for (const Expected& e : expected) {
                seen.push_back({e.label->text(), e.label->geometry(), e.label->sizeHint().width(), e.label->font(),
                                e.label->palette().color(QPalette::WindowText)});
            }
            panelInside = About()->panel->width() - About()->panel->BevelWidth() * 2;
            modal->close();
        });
        QCOMPARE(seen.size(), std::size(expected));
        QCOMPARE(About()->panel->findChildren<QLabel*>().size(), static_cast<qsizetype>(std::size(expected)));

        const toolkit::DesignScale& scale = About()->Scale();
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const Expected& e = expected[i];
            const Seen& s = seen[i];
            QCOMPARE(s.text, QString::fromUtf8(e.text));
            QCOMPARE(s.geometry.topLeft(), QPoint(scale.Px(e.left), scale.Px(e.top)));
            QCOMPARE(s.font.bold(), e.bold);
            QCOMPARE(s.font.pointSizeF(), e.fontHeight * 72.0 / 120.0);  // pixels at 120 per inch
            QCOMPARE(s.colour, QColor(Qt::white));
            QVERIFY2(s.geometry.right() < panelInside, qPrintable(s.text));
            QVERIFY2(s.geometry.width() >= s.widthNeeded, qPrintable(s.text));
        }
    }

    void theMemosAreDrawnAsAPlainTextEditOnABlackPanel() {
        // Each memo beside a stock read-only plain-text edit of the same
        // size, font and text on a black panel, in the same style: the
        // same pixels, scroll bars and the corner between them included.
        struct Drawn {
            QImage ours;
            QImage stock;
        };
        std::vector<Drawn> drawn;
        for (QPushButton* button : {Main()->constantsButton, Main()->helpButton}) {
            OpenWith(button, [&](QWidget* modal) {
                QPlainTextEdit* memo = Texts()->ConstantsMemo()->isVisible() ? Texts()->ConstantsMemo() : Texts()->HelpMemo();
                QWidget panel;
                QPalette black = panel.palette();
                black.setColor(QPalette::Window, Qt::black);
                panel.setPalette(black);
                panel.setAutoFillBackground(true);
                panel.resize(memo->size());
                auto* stock = new QPlainTextEdit(&panel);
                stock->setReadOnly(true);
                stock->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                stock->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                stock->setFont(memo->font());
                stock->setPlainText(memo->toPlainText());
                stock->setGeometry(QRect(QPoint(0, 0), memo->size()));
                panel.show();
                memo->clearFocus();  // no caret in either
                drawn.push_back({memo->grab().toImage(), stock->grab().toImage()});
                modal->close();
            });
        }
        QCOMPARE(drawn.size(), std::size_t{2});
        for (const Drawn& d : drawn) {
            QCOMPARE(d.ours.size(), d.stock.size());
            int differing = 0;
            for (int y = 0; y < d.ours.height(); ++y)
                for (int x = 0; x < d.ours.width(); ++x)
                    if (d.ours.pixel(x, y) != d.stock.pixel(x, y)) ++differing;
            QCOMPARE(differing, 0);
        }
    }

    void theAboutPanelShowsNoCaptionOnAnyPalette() {
        // The panel is black whatever the palette; a caption drawn in the
        // window's text colour would show on a dark or high-contrast one.
        struct Case {
            const char* name;
            QColor window;
            QColor windowText;
        };
        const Case cases[] = {
            {"light", QColor(0xef, 0xef, 0xef), Qt::black},
            {"dark", QColor(0x2d, 0x2d, 0x2d), QColor(0xee, 0xee, 0xee)},
            {"high contrast", Qt::black, Qt::yellow},
        };
        const QPalette before = QApplication::palette();
        for (const Case& c : cases) {
            QPalette palette = before;
            palette.setColor(QPalette::Window, c.window);
            palette.setColor(QPalette::WindowText, c.windowText);
            palette.setColor(QPalette::Text, c.windowText);
            QApplication::setPalette(palette);
            QImage drawn;
            int bevels = 0;
            OpenWith(Main()->aboutButton, [&](QWidget* modal) {
                // Without the labels, whose white text lies over the panel.
                const QList<QLabel*> labels = About()->panel->findChildren<QLabel*>();
                for (QLabel* label : labels) label->hide();
                drawn = About()->panel->grab().toImage();
                for (QLabel* label : labels) label->show();
                bevels = About()->panel->BevelWidth() * 2;
                modal->close();
            });
            QApplication::setPalette(before);
            QVERIFY(!drawn.isNull());
            // The bevels' lines, and at a fractional scale the device pixel
            // that their last one smears into.
            const int edge = qCeil(bevels * drawn.devicePixelRatio()) + 1;
            const QRect inside = QRect(QPoint(0, 0), drawn.size()).adjusted(edge, edge, -edge, -edge);
            int notBlack = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (drawn.pixelColor(x, y) != QColor(Qt::black)) ++notBlack;
            QVERIFY2(notBlack == 0, c.name);
        }
    }

    void theAboutWindowKeepsTheLayoutsSize() {
        // 347 x 447 at 120 dpi, in proportion at any other: the credit line
        // fits its label's place in the fonts at hand, so nothing grows.
        QSize shown;
        int creditNeeds = 0;
        OpenWith(Main()->aboutButton, [&](QWidget* modal) {
            shown = modal->size();
            creditNeeds = About()->creditLabel->sizeHint().width();
            modal->close();
        });
        const toolkit::DesignScale base = toolkit::DesignScale::ForScreenOf(About());
        QCOMPARE(shown, QSize(base.Px(347), base.Px(447)));
        QVERIFY2(creditNeeds <= base.Px(258), qPrintable(About()->creditLabel->text()));
        // In the screen's own pixels, whatever share of the scaling Qt does.
        const double devicePixelsPerDesignPixel =
            About()->screen()->logicalDotsPerInchY() * About()->devicePixelRatioF() / 120.0;
        QVERIFY(qAbs(shown.width() * About()->devicePixelRatioF() - 347 * devicePixelsPerDesignPixel) <= 1.0);
        QVERIFY(qAbs(shown.height() * About()->devicePixelRatioF() - 447 * devicePixelsPerDesignPixel) <= 1.0);
    }

    void aWiderCreditLineGrowsTheAboutWindow() {
        // Where a font is wider than the layout allows, the window grows in
        // proportion until the line ends inside the panel.
        About()->creditLabel->setText(QStringLiteral("A much longer credit line than fits"));
        QSize shown;
        int creditEnds = 0, panelInside = 0;
        OpenWith(Main()->aboutButton, [&](QWidget* modal) {
            shown = modal->size();
            creditEnds = About()->creditLabel->geometry().right();
            panelInside = About()->panel->width() - About()->panel->BevelWidth() * 2;
            modal->close();
        });
        const toolkit::DesignScale base = toolkit::DesignScale::ForScreenOf(About());
        QVERIFY(shown.width() > base.Px(347));
        QVERIFY(qAbs(shown.height() / 447.0 - shown.width() / 347.0) < 0.01);
        QVERIFY(creditEnds < panelInside);
    }

    void opensCentredThenWhereItWasLeft() {
        QPoint first, moved(40, 30), second;
        OpenWith(Main()->aboutButton, [&](QWidget* modal) {
            first = modal->frameGeometry().topLeft();
            modal->move(moved);
            modal->close();
        });
        OpenWith(Main()->aboutButton, [&](QWidget* modal) {
            second = modal->frameGeometry().topLeft();
            modal->close();
        });
        const QRect screen = About()->screen()->geometry();
        QCOMPARE(first.x(), std::max(0, (screen.width() - About()->frameGeometry().width()) / 2));
        QCOMPARE(first.y(), std::max(0, (screen.height() - About()->frameGeometry().height()) / 2));
        QCOMPARE(second, moved);
    }

    void theMainWindowTakesNoInputMeanwhile() {
        Main()->numberBox->setText(QStringLiteral("5"));
        Main()->resultBox->setText(QStringLiteral("before"));
        bool blocked = false;
        OpenWith(Main()->aboutButton, [&](QWidget* modal) {
            // Through the window system, as a user's key press comes.
            QTest::keyClick(Main()->windowHandle(), Qt::Key_C, Qt::AltModifier);
            QTest::keyClick(Main()->windowHandle(), Qt::Key_Return);
            blocked = QApplication::activeModalWidget() == modal && Main()->resultBox->text() == QStringLiteral("before");
            modal->close();
        });
        QVERIFY(blocked);
    }
};

QUANTIVO_WINDOW_TEST_MAIN(SecondaryWindowsTest)

#include "secondary_windows_test.moc"
