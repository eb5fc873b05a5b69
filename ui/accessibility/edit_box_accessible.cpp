/*
 * Lets assistive technology read, select, scroll and edit an edit box through the box's public
 * methods. Offsets arrive in characters while the box works in UTF-16 units, so they pass through
 * Units on the way in and Characters on the way out. Both need to know whether the text holds
 * surrogate pairs; that answer and the one about segmentation are kept until the box's textChanged
 * signal clears them.
 */
#include "ui/accessibility/edit_box_accessible.h"

#include <QAccessibleWidget>
#include <algorithm>
#include <optional>

#include "ui/accessibility/accessible_text.h"
#include "ui/accessibility/text_boundaries.h"
#include "ui/edit_box/edit_box.h"

namespace toolkit {

namespace {

// The edit box as an editable text: its value is the text, and the text
// interfaces reach every character of it, not only the part in view.
class EditBoxAccessible : public AccessibleTextWidget {
public:
    // The lambda writes to this object, but its connection lasts as long as the box, so the handle
    // is kept for the destructor to cut.
    explicit EditBoxAccessible(EditBox* edit)
        : AccessibleTextWidget(edit),
          textChange_(QObject::connect(edit, &EditBox::textChanged, edit, [this] {
              segmentedLocally_.reset();
              hasPairs_.reset();
          })) {}
    // The box can outlive this object; without the disconnect, its next textChanged would write to
    // freed memory.
    ~EditBoxAccessible() override { QObject::disconnect(textChange_); }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Carried(Edit()->text()) : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        // Only the value is the box's text. It is replaced whole, and left alone while the box is
        // read-only.
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
        } else if (!Edit()->isReadOnly()) {
            Edit()->setText(text);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface, its offsets in characters
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Edit()->hasSelectedText()) {
            *start = Characters(Edit()->selectionStart());
            *end = Characters(Edit()->selectionEnd());
        }
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void removeSelection(int index) override {
        if (index == 0) Edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            const qsizetype from = Units(std::max(start, 0));
            // The box takes a start and a length. In "a", an emoji and "b", characters 1 to 2
            // become start 1 and length 2; an end before the start makes the length negative.
            Edit()->setSelection(from, Units(std::max(end, 0)) - from);
        }
    }
    int cursorPosition() const override { return Characters(Edit()->cursorPosition()); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(Units(std::max(position, 0))); }
    QString text(int start, int end) const override {
        const qsizetype from = Units(std::max(start, 0));
        const qsizetype to = Units(std::max(end, 0));
        return Carried(Edit()->text().mid(from, std::max<qsizetype>(0, to - from)));
    }
    int characterCount() const override { return Characters(Edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect local = Edit()->CharacterRect(Units(std::max(offset, 0)));
        // A null rectangle is answered with a null one, since mapping its corner would give it a
        // place on the screen.
        return local.isNull() ? QRect() : QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = Edit()->mapFromGlobal(point);
        // The bounds are checked first, so a point outside the box gives -1 rather than some
        // position in the text.
        return Edit()->rect().contains(local) ? Characters(Edit()->PositionAt(local)) : -1;
    }
    void scrollToSubstring(int start, int end) override {
        // The end goes first and the start has the last word, so that a range too wide for the box
        // is shown from its start.
        Edit()->ScrollTo(Units(std::max(end, 0)));
        Edit()->ScrollTo(Units(std::max(start, 0)));
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        // deleteText and insertText come through here as well, so this one check covers all three.
        if (Edit()->isReadOnly()) return;
        const qsizetype from = Units(std::max(start, 0));
        // The range is selected so that insert() puts the text in its place. insertText passes an
        // empty range, which marks just the place to insert at; deleteText passes an empty text,
        // which leaves nothing where the range was.
        Edit()->setSelection(from, Units(std::max(end, 0)) - from);
        Edit()->insert(text);
    }

private:
    EditBox* Edit() const { return static_cast<EditBox*>(widget()); }
    bool HasPairs() const {
        // Scanned once for each state of the text, as each conversion of an offset asks for it.
        if (!hasPairs_) hasPairs_ = HasSurrogatePairs(Edit()->text());
        return *hasPairs_;
    }
    int Characters(qsizetype units) const { return UnitsToCharacters(Edit()->text(), HasPairs(), units); }
    qsizetype Units(int characters) const { return CharactersToUnits(Edit()->text(), HasPairs(), characters); }
    QString Answer(TextQuestion question, int offset, QAccessible::TextBoundaryType boundary, int* start,
                   int* end) const override {
        const QString text = Edit()->text();
        if (!segmentedLocally_) segmentedLocally_ = IsSegmentedLocally(text);
        // The offset, the cursor and the start and end set here are in units. Offsets of -1 and -2
        // are passed on as they are, to be resolved against the text's length and the cursor.
        const QString piece =
            AnswerTextQuestion(question, text, *segmentedLocally_, static_cast<int>(Edit()->cursorPosition()),
                               offset < 0 ? offset : static_cast<int>(Units(offset)), boundary, start, end);
        *start = Characters(*start);
        *end = Characters(*end);
        return Carried(piece);
    }

    // Whether the text is segmented locally, known from the first question
    // after each change of the text: a pass over all of it.
    mutable std::optional<bool> segmentedLocally_;
    // Whether it holds surrogate pairs, known likewise.
    mutable std::optional<bool> hasPairs_;
    QMetaObject::Connection textChange_;
};

}  // namespace

QAccessibleInterface* MakeEditBoxAccessible(EditBox* box) { return new EditBoxAccessible(box); }

}  // namespace toolkit
