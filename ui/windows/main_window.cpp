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

#include "units/convert.h"
#include "number/decimal_separator.h"
#include "units/messages.h"
#include "ui/windows/texts_window.h"
#include "ui/windows/about_window.h"
#include "ui/windows/engine_text.h"
#include "ui/accessibility/announce.h"
#include "ui/controls/guarded.h"
#include "ui/controls/message_boxes.h"
#include "ui/controls/widest_text.h"

TForm1* Form1 = nullptr;
quantivo::CategoryNameArray CategoryNames;

namespace {

constexpr int kClientWidth = 359;
constexpr int kClientHeight = 459;
constexpr int kItemHeight = 16;  // of the category list's and the unit lists' rows

QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1() : TForm(kClientWidth, kClientHeight) {
    setFont(toolkit::DesignFont(14));
    CreateControls();
    SetFit(FitForFonts());
    FormCreate(this);
}

void TForm1::CreateControls() {
    Panel1 = new toolkit::TPanel(this, toolkit::TPanel::Bevel::Lowered, 3);

    const QFont labelFont = toolkit::DesignFont(15, true);
    auto makeLabel = [&](const char* text) {
        return new toolkit::TLabel(QString::fromLatin1(text), labelFont, Panel1);
    };
    Label1 = makeLabel("Show me the units of:");
    ListBox1 = new toolkit::TListBox(Panel1);
    Label2 = makeLabel("From:");
    Label3 = makeLabel("To:");
    ComboBox1 = new toolkit::TComboBox(Panel1);
    ComboBox2 = new toolkit::TComboBox(Panel1);
    Edit1 = new toolkit::TEdit(Panel1);
    Edit2 = new toolkit::TEdit(Panel1);
    Edit2->setReadOnly(true);
    Button1 = new toolkit::TButton(QStringLiteral("&Convert --->"), Panel1);
    Button2 = new toolkit::TButton(QStringLiteral("&Constants"), Panel1);
    Button3 = new toolkit::TButton(QStringLiteral("&About"), Panel1);
    Button4 = new toolkit::TButton(QStringLiteral("&Help"), Panel1);
    Button1->setDefault(true);

    ListBox1->setAccessibleName(QStringLiteral("Categories"));
    ComboBox1->setAccessibleName(QStringLiteral("From unit"));
    ComboBox2->setAccessibleName(QStringLiteral("To unit"));
    Edit1->setAccessibleName(QStringLiteral("Number to convert"));
    Edit2->setAccessibleName(QStringLiteral("Result"));
    Button1->setAccessibleName(QStringLiteral("Convert"));
    Button2->setAccessibleName(QStringLiteral("Constants"));
    Button3->setAccessibleName(QStringLiteral("About"));
    Button4->setAccessibleName(QStringLiteral("Help"));
    Label2->setBuddy(ComboBox1);
    Label3->setBuddy(ComboBox2);

    QWidget* const tabOrder[] = {ListBox1, ComboBox1, ComboBox2, Edit1, Edit2, Button1, Button2, Button3, Button4};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(ListBox1, &toolkit::TListBox::Click, this, toolkit::Guarded([this] { ListBox1Click(ListBox1); }));
    connect(Button1, &QPushButton::clicked, this, toolkit::Guarded([this] { Button1Click(Button1); }));
    connect(Button2, &QPushButton::clicked, this, toolkit::Guarded([this] { Button2Click(Button2); }));
    connect(Button3, &QPushButton::clicked, this, toolkit::Guarded([this] { Button3Click(Button3); }));
    connect(Button4, &QPushButton::clicked, this, toolkit::Guarded([this] { Button4Click(Button4); }));
}

void TForm1::ApplyLayout() {
    const toolkit::DesignScale& s = Scale();
    Panel1->setGeometry(0, 0, width(), height());
    Panel1->SetBevelWidth(std::max(1, s.Px(3)));
    Label1->move(s.Px(20), s.Px(20));
    Label2->move(s.Px(10), s.Px(276));
    Label3->move(s.Px(187), s.Px(276));
    for (toolkit::TLabel* label : {Label1, Label2, Label3}) label->adjustSize();
    ListBox1->setGeometry(s.Rect(10, 39, 336, 228));
    ListBox1->SetItemHeight(s.Px(kItemHeight));
    ComboBox1->setGeometry(s.Rect(10, 295, 159, 24));
    ComboBox2->setGeometry(s.Rect(187, 295, 159, 24));
    for (toolkit::TComboBox* box : {ComboBox1, ComboBox2}) box->SetItemHeight(s.Px(kItemHeight));
    Edit1->setGeometry(s.Rect(10, 335, 159, 24));
    Edit2->setGeometry(s.Rect(187, 335, 159, 24));
    Button1->setGeometry(s.Rect(10, 374, 159, 31));
    Button2->setGeometry(s.Rect(187, 374, 159, 31));
    Button3->setGeometry(s.Rect(10, 414, 159, 30));
    Button4->setGeometry(s.Rect(187, 414, 159, 30));
}

double TForm1::FitForFonts() const {
    // How much larger than the screen's scale the layout must be for every
    // caption, category and unit to fit its control at this window's fonts.
    const toolkit::DesignScale base = toolkit::DesignScale::ForScreenOf(this);
    const QFontMetrics metrics(font());
    double fit = 1.0;
    auto need = [&](int neededPixels, int designWidth) {
        fit = std::max(fit, static_cast<double>(neededPixels) / base.Px(designWidth));
    };
    for (const toolkit::TButton* button : {Button1, Button2, Button3, Button4}) need(button->sizeHint().width(), 159);

    std::vector<std::string_view> categoryNames, unitTexts;
    for (const quantivo::Category& category : quantivo::Categories()) {
        categoryNames.push_back(category.name);
        unitTexts.insert(unitTexts.end(), category.fromTexts.begin(), category.fromTexts.end());
        unitTexts.insert(unitTexts.end(), category.toTexts.begin(), category.toTexts.end());
    }
    const int widestCategory = toolkit::WidestLatin1TextWidth(font(), categoryNames);
    const int widestUnit = toolkit::WidestLatin1TextWidth(font(), unitTexts);
    QStyleOptionComboBox option;
    option.initFrom(ComboBox1);
    const QSize comboNeeds = ComboBox1->style()->sizeFromContents(
        QStyle::CT_ComboBox, &option, QSize(widestUnit, metrics.height()), ComboBox1);
    need(comboNeeds.width(), 159);
    const int listFrame = 2 * ListBox1->frameWidth() + ListBox1->verticalScrollBar()->sizeHint().width();
    need(widestCategory + listFrame + 8, 336);
    return fit;
}

void TForm1::FormCreate(QObject*) { quantivo::LoadCategoryList(CategoryNames, *ListBox1); }

void TForm1::FormShow(QObject*) {
    ListBox1->Select(0);
    ListBox1Click(nullptr);
    Edit1->setFocus();
}

void TForm1::ListBox1Click(QObject*) { quantivo::LoadUnitLists(*ListBox1, *ComboBox1, *ComboBox2); }

void TForm1::Button1Click(QObject*) {
    const std::string typed = EngineText(Edit1->text());
    const quantivo::ConvertOutcome outcome =
        quantivo::ConvertText(ListBox1->SelectedIndex(), ComboBox1->SelectedIndex(), ComboBox2->SelectedIndex(), typed);
    using Kind = quantivo::ConvertOutcome::Kind;
    switch (outcome.kind) {
        case Kind::EmptyText:
            toolkit::ShowWarning(this, FromLatin1(quantivo::kEmptyTextWarning));
            break;
        case Kind::BadNumber:
            toolkit::ShowWarning(this, FromLatin1(quantivo::kBadNumberWarning));
            Edit1->clear();
            Edit2->clear();
            Edit1->setFocus();
            break;
        case Kind::NoCell:
            Edit1->setFocus();
            break;
        case Kind::Converted:
            // An identity result is the typed text: an accepted number is
            // ASCII and the separator, which come back as they were typed.
            Edit2->setText(WindowText(outcome.text));
            Edit1->setFocus();
            // A screen reader speaks only the focused control: tell it the
            // result box's new text, with the focus left in Edit1.
            toolkit::Announce(Edit1, Edit2->accessibleName() + QLatin1Char(' ') + Edit2->text());
            break;
    }
}

void TForm1::Button2Click(QObject*) {
    Form2->Memo1()->setVisible(true);
    Form2->Memo2()->setVisible(false);
    Form2->ShowModal();
}

void TForm1::Button3Click(QObject*) { Form3->ShowModal(); }

void TForm1::Button4Click(QObject*) {
    Form2->Memo1()->setVisible(false);
    Form2->Memo2()->setVisible(true);
    Form2->ShowModal();
}

void TForm1::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) toolkit::Guarded([this] { FormShow(this); })();
    TForm::showEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    // Qt's locale-change event is the system's announcement of changed
    // settings: go back to the environment's locale, then read it again.
    if (event->type() == QEvent::LocaleChange) {
        std::setlocale(LC_ALL, "");
        quantivo::ReadDecimalSeparatorFromLocale();
    }
    TForm::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    TForm::closeEvent(event);
    if (event->isAccepted()) QApplication::quit();
}
