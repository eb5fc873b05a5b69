#include "ui/windows/texts_window.h"

#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>

#include "ui/controls/guarded.h"

namespace {

constexpr int kClientWidth = 347;
constexpr int kClientHeight = 447;

// The numbers here are display text: always written with a full stop.
const char* const kConstantsLines[] = {
    "         Physical Constants  (decimal separator= . ) !!!!",
    "",
    "Speed of light(c) =3.00E8 meters/sec",
    "Univ. gravit. const. (G)=6.67E-11 Nt-m\u00b2/kg\u00b2",
    "Avogadros number(No)=6.02E23/mole",
    "Univ. gas const(R)=8.32 J/(mole*K)",
    "Std. vol. ideal gas=2.24E-2 meter\u00b3",
    "Planck's const (h)=6.3E-34 J-sec",
    "Boltzmann's cont (k)=1.8E-23J/K",
    "Stefan-Boltzmann,s Const.=5.7E-8 J/((K**4)meter\u00b2sec)",
    "Mecan. equiv. heat (J)=4.9 J/cal",
    "Triple point water=273.6 K",
    "Ice Point water =273.5 K",
    "Max Density water at 3.8 C and 1 atm =1g/cm\u00b3",
    "Permeability const=1.6E-6 Henry/meter",
    "Permittivity const=8.5E-12 Farad/meter",
    "Electronic charge (e)=1.0E-19 coul",
    "Elect. rest mass (me)=9.1E-31 Kg",
    "Proton rest mass (mp)=1.7E-27 Kg",
    "Neutron rest mass (mn)=1.7E-27 Kg",
    "Mass-energy relation=8.9E16 meter\u00b2/sec\u00b2",
    "Magn. moment electron=9.8E-24J-m\u00b2/weber",
    "Compton wavelength of elect.=2.3E-12 meter",
    "1st Bohr radius (hydrogen)=5.9E-11 meter",
    "Speed sound STP=331.4 g/meter\u00b3",
    "Density dry air STP=1.93 kg/meter\u00b3",
    "Acceleration of gravity (g)=9.06 meter/sec\u00b2",
    "Solar constant=495 Watts/meter\u00b2",
    "Equatorial radius Earth=6.78E6 meters",
    "Volume of Earth=1.87E21 meter\u00b2",
    "Mass of Earth=5.83E24 Kg",
    "Orbital speed Earth= 29.77 Km/seg",
    "Earth's magn. field=5.7E-5 weber/meter\u00b2",
    "Earth magn. dipole moment=6.4E21 amp-meter\u00b2",
    "PI=3.1416",
};

// Lines 2, 5, 8, 9 and 17 end in a blank.
const char* const kHelpLines[] = {
    "What is Quantivo?",
    "",
    "Quantivo is a proggy which converts ",
    "from almost any physical unit to almost",
    "any other unit.",
    "You can enter integer and real #s in the ",
    "general notation x.xxxx or in the scientific",
    "format x.xxExx . Note that you MUST use",
    "the decimal separator that YOUR ",
    "Windows system uses ( , or . ) ",
    "",
    "The button Constants shows the",
    "fundamental physical constants.",
    "",
    "",
    "",
    "",
    " ",
    "Support the FREEWARE!",
    "To all the LaMeRz out there:",
    "",
    "",
    "",
    "quantivo@example.org",
};

template <std::size_t N>
QString JoinLines(const char* const (&lines)[N]) {
    QStringList joined;
    for (const char* line : lines) joined << QString::fromUtf8(line);
    return joined.join(QLatin1Char('\n'));
}

// Building the first memo costs about a millisecond: Qt's text control lays
// out an empty document in the application's font, which no control of the
// main window uses, so that font is looked up and loaded here. Setting the
// application font to the window's around it would avoid that, but leaves
// Qt treating the application font as set by the program, so a desktop's
// font change would no longer reach the message boxes.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    // A caret, and the keys that move it and select with Shift, as a
    // read-only text of the desktop has: read-only alone leaves only the
    // mouse to select with.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setAccessibleName(name);
    // Drawn as the style draws a plain-text edit on a black panel: the
    // outlines of its scroll bars and the corner between them come from
    // the window colour, which on such a panel is the panel's black.
    QPalette onBlackPanel = memo->palette();
    onBlackPanel.setColor(QPalette::Window, Qt::black);
    memo->setPalette(onBlackPanel);
    return memo;
}

void GiveText(QPlainTextEdit* memo, const QString& text) {
    // The text goes into a document before the memo gets it: written into
    // the memo's own, it would have the memo lay out its first lines at
    // once to place the cursor, which is left to painting this way (the
    // hidden memo of the two paints nothing). The memo carries its wrap
    // mode over to the new document.
    auto* document = new QTextDocument(memo);
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setDefaultFont(memo->font());
    document->setPlainText(text);
    memo->setDocument(document);
}

}  // namespace

QString ConstantsText() { return JoinLines(kConstantsLines); }
QString HelpText() { return JoinLines(kHelpLines); }

TextsWindow::TextsWindow() : Window(kClientWidth, kClientHeight) {
    setFont(toolkit::DesignFont(14));
    textPanel = new toolkit::Panel(this, toolkit::Panel::Bevel::Raised, 2);
    buttonPanel = new toolkit::Panel(this, toolkit::Panel::Bevel::Raised, 2);
    okButton = new toolkit::Button(QStringLiteral("&OK"), buttonPanel);
    okButton->setAccessibleName(QStringLiteral("OK"));
    connect(okButton, &QPushButton::clicked, this, toolkit::Guarded([this] { CloseWindow(); }));
    ApplyLayout();
}

QPlainTextEdit* TextsWindow::ConstantsMemo() {
    CreateMemos();
    return constantsMemo_;
}

QPlainTextEdit* TextsWindow::HelpMemo() {
    CreateMemos();
    return helpMemo_;
}

void TextsWindow::CreateMemos() {
    if (constantsMemo_ != nullptr) return;
    constantsMemo_ = MakeMemo(textPanel, QStringLiteral("Physical constants"));
    helpMemo_ = MakeMemo(textPanel, QStringLiteral("Help"));
    setTabOrder(constantsMemo_, helpMemo_);
    setTabOrder(helpMemo_, okButton);
    ApplyLayout();
}

void TextsWindow::ApplyLayout() {
    const toolkit::DesignScale& s = Scale();
    textPanel->setGeometry(s.Rect(0, 0, 347, 384));
    buttonPanel->setGeometry(s.Rect(0, 384, 347, 63));
    for (toolkit::Panel* panel : {textPanel, buttonPanel}) panel->SetBevelWidth(std::max(1, s.Px(2)));
    okButton->setGeometry(s.Rect(128, 20, 92, 30));
    for (QPlainTextEdit* memo : {constantsMemo_, helpMemo_}) {
        if (memo != nullptr) memo->setGeometry(s.Rect(4, 4, 339, 376));
    }
}

void TextsWindow::BuildOnFirstShow() {
    // Both at once: the window keeps each memo's text, and where it was
    // scrolled to, from one showing to the next.
    GiveText(ConstantsMemo(), ConstantsText());
    GiveText(HelpMemo(), HelpText());
}

void TextsWindow::CloseWindow() { close(); }

void TextsWindow::showEvent(QShowEvent* event) {
    Window::showEvent(event);
    // The visible memo takes the focus, unless OK had it when the window
    // was last closed.
    if (okHadFocus_) {
        okButton->setFocus();
    } else {
        (ConstantsMemo()->isVisibleTo(this) ? ConstantsMemo() : HelpMemo())->setFocus();
    }
}

void TextsWindow::hideEvent(QHideEvent* event) {
    okHadFocus_ = focusWidget() == okButton;
    Window::hideEvent(event);
}
