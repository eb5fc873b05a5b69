#pragma once

#include "ui/controls/controls.h"
#include "ui/controls/form.h"
#include "ui/edit_box/edit_box.h"
#include "units/catalogue.h"

class AboutWindow;
class TextsWindow;

// The main window: a category list, From and To lists, the input and
// result boxes, and Convert, Constants, About and Help.
class MainWindow : public toolkit::Window {
public:
    MainWindow();

    // The windows that Constants, Help and About show; they outlive this one's use of them.
    void SetSecondaryWindows(TextsWindow* texts, AboutWindow* about);

    toolkit::Panel* panel;
    toolkit::Label* categoriesLabel;
    toolkit::ListBox* categoryList;
    toolkit::Label* fromLabel;
    toolkit::Label* toLabel;
    toolkit::ComboBox* fromUnit;
    toolkit::ComboBox* toUnit;
    toolkit::EditBox* numberBox;
    toolkit::EditBox* resultBox;
    toolkit::Button* convertButton;
    toolkit::Button* constantsButton;
    toolkit::Button* aboutButton;
    toolkit::Button* helpButton;

    void FillCategoryList();
    void ShowFirstCategory();
    void ShowCategoryUnits();
    void Convert();
    void ShowConstants();
    void ShowAbout();
    void ShowHelp();

    // The category names, assigned when the window is created.
    const quantivo::CategoryNameArray& CategoryNames() const { return categoryNames_; }

protected:
    void ApplyLayout() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    double FitForFonts() const;

    quantivo::CategoryNameArray categoryNames_;
    bool labelsFitted_ = false;  // the labels sized to their texts, from the first frame on
    TextsWindow* texts_ = nullptr;
    AboutWindow* about_ = nullptr;
};
