#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "ui/controls/fixed_row_height.h"
#include "ui/controls/text_list.h"

namespace toolkit {

// A black panel with a raised outer and a lowered or raised inner bevel.
// It draws no caption: black on black at best, it would show on a dark
// or high-contrast palette, whose window text is light.
class Panel : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { Raised, Lowered };

    Panel(QWidget* parent, Bevel inner, int bevelWidth);
    void SetBevelWidth(int width);
    int BevelWidth() const { return bevelWidth_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel inner_;
    int bevelWidth_;
};

// A label in `font`, white as every label on the black panels, that sizes
// itself to its text, so no text is ever clipped.
class Label : public QLabel {
public:
    Label(const QString& text, const QFont& font, QWidget* parent);
};

// A list box whose Click signal reports every selection made by the user,
// by mouse with any button (also of the entry already selected) or by
// keyboard, and never one made by code. Its rows are ItemHeight high.
class ListBox : public QListWidget, public quantivo::TextList {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent);

    void Clear() override;
    void Append(std::string_view text) override;
    void Select(int index) override;
    int SelectedIndex() const override;
    void SetItemHeight(int pixels);

signals:
    void Click();

protected:
    // A list box of one selection: a click or key on an entry selects it,
    // and Ctrl does not take the selection away as Qt's list would.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ReportSelectionChange();

    FixedRowHeight* rows_;
    bool selectingByCode_ = false;
    unsigned clicksRaised_ = 0;
};

// A drop-down list to pick from, without typing, whose rows are ItemHeight
// high. Its list is built when it first drops down, as Qt builds it.
class ComboBox : public QComboBox, public quantivo::TextList {
public:
    explicit ComboBox(QWidget* parent);

    void Clear() override;
    void Append(std::string_view text) override;
    void Select(int index) override;
    int SelectedIndex() const override;
    void SetItemHeight(int pixels);

    void showPopup() override;

private:
    int itemHeight_ = 0;  // 0: as high as Qt makes them
    FixedRowHeight* rows_ = nullptr;
};

// A push button whose accelerator presses it at once. Where several buttons
// of a window share an accelerator, the first of them in the tab order is
// pressed, instead of Qt's moving the focus between them. Enter presses a
// focused button; only a button made the default with setDefault is
// pressed by Enter elsewhere in its window (Qt would promote any). The
// default look goes with Enter: a focused button takes it from the
// window's default button and gives it back as the focus leaves.
class Button : public QPushButton {
    Q_OBJECT

public:
    Button(const QString& caption, QWidget* parent);

    // The accelerator that presses this button: the one its caption marks,
    // unless an earlier button of the window bears the same; else none.
    QKeySequence Accelerator() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The window's default button while this one holds the default look.
    QPointer<QPushButton> lentBy_;
    bool borrowed_ = false;
};

}  // namespace toolkit
