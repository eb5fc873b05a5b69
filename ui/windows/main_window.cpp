/*
 * Turns a category, two units and a typed number into a converted result, and opens the constants,
 * help and about windows. The constructor creates the controls, measures texts to set the window's
 * fit and fills the category list; showing the window then selects the first category. From there
 * the controls hold the state: a click on a category refills both unit lists, and Convert reads
 * the three selected indexes and the typed text and acts on the status it gets back.
 * SetSecondaryWindows has to run before Constants, Help or About is used.
 */
#include "ui/windows/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <clocale>
#include <vector>

#include "number/decimal_separator.h"
#include "number/errors.h"
#include "ui/accessibility/announce.h"
#include "ui/controls/before_first_paint.h"
#include "ui/controls/guarded.h"
#include "ui/controls/message_boxes.h"
#include "ui/controls/widest_text.h"
#include "ui/windows/about_window.h"
#include "ui/windows/engine_text.h"
#include "ui/windows/texts_window.h"
#include "ui/windows/unit_lists.h"
#include "units/convert.h"
#include "units/messages.h"

namespace {

constexpr int kClientWidth = 359;
constexpr int kClientHeight = 459;
constexpr int kItemHeight = 16;  // of the category list's and the unit lists' rows

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The font and the controls must be in place before FitForFonts measures with them. The category
// list may still be empty then, because the widths are taken from the catalogue's texts.
MainWindow::MainWindow() : Window(kClientWidth, kClientHeight) {
    setFont(toolkit::DesignFont(14));
    CreateControls();
    SetFit(FitForFonts());
    FillCategoryList();
}

void MainWindow::CreateControls() {
    panel = new toolkit::Panel(this, toolkit::Panel::Bevel::Lowered, 3);

    const QFont labelFont = toolkit::DesignFont(15, true);
    auto makeLabel = [&](const char* text) {
        return new toolkit::Label(QString::fromLatin1(text), labelFont, panel);
    };
    categoriesLabel = makeLabel("Show me the units of:");
    categoryList = new toolkit::ListBox(panel);
    fromLabel = makeLabel("From:");
    toLabel = makeLabel("To:");
    fromUnit = new toolkit::ComboBox(panel);
    toUnit = new toolkit::ComboBox(panel);
    numberBox = new toolkit::EditBox(panel);
    resultBox = new toolkit::EditBox(panel);
    resultBox->setReadOnly(true);
    convertButton = new toolkit::Button(QStringLiteral("&Convert --->"), panel);
    constantsButton = new toolkit::Button(QStringLiteral("&Constants"), panel);
    aboutButton = new toolkit::Button(QStringLiteral("&About"), panel);
    helpButton = new toolkit::Button(QStringLiteral("&Help"), panel);
    convertButton->setDefault(true);

    categoryList->setAccessibleName(QStringLiteral("Categories"));
    fromUnit->setAccessibleName(QStringLiteral("From unit"));
    toUnit->setAccessibleName(QStringLiteral("To unit"));
    numberBox->setAccessibleName(QStringLiteral("Number to convert"));
    resultBox->setAccessibleName(QStringLiteral("Result"));
    convertButton->setAccessibleName(QStringLiteral("Convert"));
    constantsButton->setAccessibleName(QStringLiteral("Constants"));
    aboutButton->setAccessibleName(QStringLiteral("About"));
    helpButton->setAccessibleName(QStringLiteral("Help"));
    fromLabel->setBuddy(fromUnit);
    toLabel->setBuddy(toUnit);

    QWidget* const tabOrder[] = {categoryList, fromUnit, toUnit, numberBox, resultBox, convertButton, constantsButton, aboutButton, helpButton};
    // setTabOrder links one pair at a time, so each control is chained to the one before it: nine
    // controls, eight links, starting at index 1.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(categoryList, &toolkit::ListBox::Click, this, toolkit::Guarded([this] { ShowCategoryUnits(); }));
    connect(convertButton, &QPushButton::clicked, this, toolkit::Guarded([this] { Convert(); }));
    connect(constantsButton, &QPushButton::clicked, this, toolkit::Guarded([this] { ShowConstants(); }));
    connect(aboutButton, &QPushButton::clicked, this, toolkit::Guarded([this] { ShowAbout(); }));
    connect(helpButton, &QPushButton::clicked, this, toolkit::Guarded([this] { ShowHelp(); }));
}

void MainWindow::ApplyLayout() {
    const toolkit::DesignScale& s = Scale();
    // The window's real size is used, not a scaled design size, so rounding cannot leave a strip
    // uncovered. With the panel at 0, 0 its children's positions are also positions in the window.
    panel->setGeometry(0, 0, width(), height());
    // A small scale could round the bevel to nothing; one pixel is the least it gets.
    panel->SetBevelWidth(std::max(1, s.Px(3)));
    categoriesLabel->move(s.Px(20), s.Px(20));
    fromLabel->move(s.Px(10), s.Px(276));
    toLabel->move(s.Px(187), s.Px(276));
    // Until the first frame the labels keep a size of no account (a size
    // given, lest showing them measure them): measuring their bold texts
    // loads the bold face, which only their first paint needs, so it is
    // loaded just before that paint, not before the window is mapped.
    if (labelsFitted_) {
        for (toolkit::Label* label : {categoriesLabel, fromLabel, toLabel}) label->adjustSize();
    } else {
        for (toolkit::Label* label : {categoriesLabel, fromLabel, toLabel}) label->resize(1, 1);
    }
    categoryList->setGeometry(s.Rect(10, 39, 336, 228));
    categoryList->SetItemHeight(s.Px(kItemHeight));
    fromUnit->setGeometry(s.Rect(10, 295, 159, 24));
    toUnit->setGeometry(s.Rect(187, 295, 159, 24));
    for (toolkit::ComboBox* box : {fromUnit, toUnit}) box->SetItemHeight(s.Px(kItemHeight));
    numberBox->setGeometry(s.Rect(10, 335, 159, 24));
    resultBox->setGeometry(s.Rect(187, 335, 159, 24));
    convertButton->setGeometry(s.Rect(10, 374, 159, 31));
    constantsButton->setGeometry(s.Rect(187, 374, 159, 31));
    aboutButton->setGeometry(s.Rect(10, 414, 159, 30));
    helpButton->setGeometry(s.Rect(187, 414, 159, 30));
}

double MainWindow::FitForFonts() const {
    // How much larger than the screen's scale the layout must be for every
    // caption, category and unit to fit its control at this window's fonts.
    const toolkit::DesignScale base = toolkit::DesignScale::ForScreenOf(this);
    const QFontMetrics metrics(font());
    double fit = 1.0;
    // Keeps the largest ratio of needed to available pixels. A button that wants 200 pixels where
    // 159 units give 159 raises the fit to about 1.26; one that wants 120 changes nothing.
    auto need = [&](int neededPixels, int designWidth) {
        fit = std::max(fit, static_cast<double>(neededPixels) / base.Px(designWidth));
    };
    for (const toolkit::Button* button : {convertButton, constantsButton, aboutButton, helpButton}) need(button->sizeHint().width(), 159);

    std::vector<std::string_view> categoryNames, unitTexts;
    for (const quantivo::Category& category : quantivo::Categories()) {
        categoryNames.push_back(category.name);
        // From and To texts are pooled because both combo boxes are 159 units wide, so the widest
        // text of either decides for both.
        unitTexts.insert(unitTexts.end(), category.fromTexts.begin(), category.fromTexts.end());
        unitTexts.insert(unitTexts.end(), category.toTexts.begin(), category.toTexts.end());
    }
    const int widestCategory = toolkit::WidestLatin1TextWidth(font(), categoryNames);
    const int widestUnit = toolkit::WidestLatin1TextWidth(font(), unitTexts);
    QStyleOptionComboBox option;
    option.initFrom(fromUnit);
    // The style adds its frame and arrow to the widest text. The box's own size hint would not do,
    // since it holds no units yet when the constructor asks for the fit.
    const QSize comboNeeds = fromUnit->style()->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(widestUnit, metrics.height()), fromUnit);
    need(comboNeeds.width(), 159);
    // The scroll bar is counted because the list needs it: 25 rows of 16 units make 400, and the
    // list is 228 high.
    const int listFrame = 2 * categoryList->frameWidth() + categoryList->verticalScrollBar()->sizeHint().width();
    need(widestCategory + listFrame + 8, 336);
    return fit;
}

// Both pointers are borrowed, and null until this call; ShowConstants, ShowHelp and ShowAbout use
// them directly.
void MainWindow::SetSecondaryWindows(TextsWindow* texts, AboutWindow* about) {
    texts_ = texts;
    about_ = about;
}

// The names are appended without clearing the list, so this is for an empty list; a second call
// would show every category twice.
void MainWindow::FillCategoryList() { quantivo::LoadCategoryList(categoryNames_, *categoryList); }

void MainWindow::ShowFirstCategory() {
    categoryList->Select(0);
    // The units are looked up by the list's current selection, so the category has to be selected
    // first.
    ShowCategoryUnits();
    numberBox->setFocus();
}

void MainWindow::ShowCategoryUnits() { quantivo::LoadUnitLists(*categoryList, *fromUnit, *toUnit); }

// Only a converted number replaces the result, and only a bad number clears it. After an empty
// text, NoCell or an overflow, the result box keeps what it showed before.
void MainWindow::Convert() {
    const std::string typed = EngineText(numberBox->text());
    const quantivo::ConvertOutcome outcome =
        quantivo::ConvertText(categoryList->SelectedIndex(), fromUnit->SelectedIndex(), toUnit->SelectedIndex(), typed);
    using Status = quantivo::ConvertStatus;
    switch (outcome.status) {
        case Status::EmptyText:
            toolkit::ShowWarning(this, FromLatin1(quantivo::kEmptyTextWarning));
            break;
        case Status::BadNumber:
            toolkit::ShowWarning(this, FromLatin1(quantivo::kBadNumberWarning));
            numberBox->clear();
            resultBox->clear();
            numberBox->setFocus();
            break;
        case Status::NoCell:
            numberBox->setFocus();
            break;
        case Status::Overflow:
            // A failure of the conversion, shown as every handler's failure is.
            toolkit::ShowFailure(quantivo::EOverflow());
            break;
        case Status::Converted:
            // An identity result is the typed text: an accepted number is
            // ASCII and the separator, which come back as they were typed.
            resultBox->setText(WindowText(outcome.text));
            numberBox->setFocus();
            // A screen reader speaks only the focused control: tell it the
            // result box's new text, with the focus left in numberBox.
            toolkit::Announce(numberBox, resultBox->accessibleName() + QLatin1Char(' ') + resultBox->text());
            break;
    }
}

// One memo is shown and the other hidden before ShowModal, because the texts window chooses which
// memo to focus by its visibility as it is shown. The accessors create the memos on first use, so
// this also works before the window's first showing.
void MainWindow::ShowConstants() {
    texts_->ConstantsMemo()->setVisible(true);
    texts_->HelpMemo()->setVisible(false);
    texts_->ShowModal();
}

void MainWindow::ShowAbout() { about_->ShowModal(); }

void MainWindow::ShowHelp() {
    texts_->ConstantsMemo()->setVisible(false);
    texts_->HelpMemo()->setVisible(true);
    texts_->ShowModal();
}

void MainWindow::showEvent(QShowEvent* event) {
    // A spontaneous show event comes from the window system, as when a minimised window is
    // restored; skipping it keeps the user's category and units. A show made by the program starts
    // again at the first category.
    if (!event->spontaneous()) toolkit::Guarded([this] { ShowFirstCategory(); })();
    Window::showEvent(event);
    if (!labelsFitted_) {
        toolkit::BeforeFirstPaint(this, [this] {
            // The flag is set here, not when the callback is registered, so an ApplyLayout that
            // runs before the first paint still gives the labels their 1 by 1 size and does not
            // load the bold face early.
            labelsFitted_ = true;
            for (toolkit::Label* label : {categoriesLabel, fromLabel, toLabel}) label->adjustSize();
        });
    }
}

void MainWindow::changeEvent(QEvent* event) {
    // Qt's locale-change event is the system's announcement of changed
    // settings: go back to the environment's locale, then read it again.
    if (event->type() == QEvent::LocaleChange) {
        std::setlocale(LC_ALL, "");
        quantivo::ReadDecimalSeparatorFromLocale();
    }
    Window::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Window::closeEvent(event);
    // The base class handles the event first and may refuse it; the program ends only when the
    // close was accepted.
    if (event->isAccepted()) QApplication::quit();
}
