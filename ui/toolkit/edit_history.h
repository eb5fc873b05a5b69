#pragma once

#include <QString>
#include <vector>

namespace toolkit {

// One change of an edit box's text: at `position`, `removed` gave way to
// `inserted`; the cursor and selection anchor were where they stood before.
struct TextChange {
    qsizetype position = 0;
    QString removed;
    QString inserted;
    qsizetype cursorBefore = 0;
    qsizetype anchorBefore = 0;
};

// The undo and redo list of an edit box. Characters typed one after the
// other make one change, as in a line edit; any other change or a cursor
// move starts the next.
class EditHistory {
public:
    void Record(TextChange change, bool typed);
    void Separate() { typing_ = false; }
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < changes_.size(); }
    // The change to take back, or to make again; each moves the list on.
    const TextChange& Undo();
    const TextChange& Redo();

private:
    std::vector<TextChange> changes_;
    std::size_t done_ = 0;
    bool typing_ = false;
};

}  // namespace toolkit
