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

// What made a change, which decides what it runs on with.
enum class EditKind {
    Typing,     // characters typed, over the selection or not
    Backspace,  // one character before the cursor, nothing selected
    Delete,     // one character after the cursor, nothing selected
    Cut,        // the selection removed and nothing put in its place
    Other,      // a paste, a replacement: an undo step of its own
};

// The undo and redo list of an edit box, grouped as a line edit groups
// it: characters typed one after the other make one step, and so do
// Backspaces one after the other, or Deletes; the removal of a selection
// runs on with the typing, Backspaces or Deletes that follow it. A cursor
// move (Separate) ends a step.
class EditHistory {
public:
    void Record(TextChange change, EditKind kind);
    void Separate() { separate_ = true; }
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The change to take back, or to make again; each moves the list on.
    const TextChange& Undo();
    const TextChange& Redo();

private:
    struct Step {
        TextChange change;
        EditKind kind;       // what made the change's last part
        bool separate;       // whether a cursor move or the like came before it
    };
    static bool RunOn(Step& last, const TextChange& change, EditKind kind);

    std::vector<Step> steps_;
    std::size_t done_ = 0;
    bool separate_ = true;  // set until the next change
};

}  // namespace toolkit
