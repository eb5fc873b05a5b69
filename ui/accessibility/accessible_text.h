#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace toolkit {

enum class TextQuestion { At, Before, After };

// Answers Qt's textAtOffset, textBeforeOffset or textAfterOffset for a
// control showing `text` with its cursor at `cursor`, looking at the text
// near the offset only (the defaults lay out the whole text and, in Qt 6.4,
// never return at its end). An offset of -1 stands for the text's length,
// -2 for the cursor. Sets `start` and `end` to -1 when there is no piece.
// `segmentedLocally` is IsSegmentedLocally(text), which a control can keep
// while its text is unchanged.
QString AnswerTextQuestion(TextQuestion question, const QString& text, bool segmentedLocally, int cursor, int offset,
                           QAccessible::TextBoundaryType boundary, int* start, int* end);

// An editable text control as a screen reader sees it: its text and
// editable-text interfaces, whose pieces around an offset are its Answer
// and whose text is one run without attributes.
class AccessibleTextWidget : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextWidget(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface, its offsets in characters
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Asked as the caret moves: Qt's defaults lay out the whole text and,
    // in Qt 6.4, never return at the end of it.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
        return Answer(TextQuestion::At, offset, boundary, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return Answer(TextQuestion::Before, offset, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return Answer(TextQuestion::After, offset, boundary, start, end);
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    // The piece asked for, counted in characters, as AnswerTextQuestion.
    virtual QString Answer(TextQuestion question, int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const = 0;
};

// AT-SPI counts a text's offsets in characters, Qt in UTF-16 units, of
// which a character beyond the Basic Multilingual Plane takes two. In a
// text without such pairs (`hasPairs` is HasSurrogatePairs(text), which a
// control can keep while its text is unchanged) both are the same. Past
// the text's end, one unit is one character; negative offsets, which stand
// for the end or the cursor, stay as they are.
bool HasSurrogatePairs(QStringView text);
int UnitsToCharacters(QStringView text, bool hasPairs, qsizetype units);
qsizetype CharactersToUnits(QStringView text, bool hasPairs, int characters);

// The text as AT-SPI carries it: a D-Bus string ends at a NUL, so each is
// given as the symbol for null (U+2400), one character for one.
QString Carried(QString text);

}  // namespace toolkit
