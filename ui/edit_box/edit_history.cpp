#include "ui/edit_box/edit_history.h"

namespace toolkit {

// Adds `change` to the end of `last` where a line edit's undo would take
// both back at once and one change can say what both did.
bool EditHistory::RunOn(Step& last, const TextChange& change, EditKind kind) {
    TextChange& run = last.change;
    const bool afterCut = last.kind == EditKind::Cut;
    switch (kind) {
        case EditKind::Typing:
            if ((last.kind != EditKind::Typing && !afterCut) || !change.removed.isEmpty() ||
                change.position != run.position + run.inserted.size()) {
                return false;
            }
            run.inserted += change.inserted;
            break;
        case EditKind::Backspace:
            if ((last.kind != EditKind::Backspace && !afterCut) || !run.inserted.isEmpty() ||
                change.position + change.removed.size() != run.position) {
                return false;
            }
            run.position = change.position;
            run.removed.prepend(change.removed);
            break;
        case EditKind::Delete:
            if ((last.kind != EditKind::Delete && !afterCut) || !run.inserted.isEmpty() ||
                change.position != run.position) {
                return false;
            }
            run.removed += change.removed;
            break;
        case EditKind::Cut:
        case EditKind::Other:
            return false;
    }
    last.kind = kind;
    return true;
}

void EditHistory::Record(TextChange change, EditKind kind) {
    // What was undone goes; so does the run on with the step before it
    // when that step ended at a cursor move.
    const bool separated = separate_ || (done_ < steps_.size() && steps_[done_].separate);
    steps_.resize(done_);
    separate_ = false;
    if (!separated && !steps_.empty() && RunOn(steps_.back(), change, kind)) return;
    // Removing a selection, or a paste, is never part of the step before.
    const bool own = kind == EditKind::Cut || kind == EditKind::Other ||
                     (kind == EditKind::Typing && !change.removed.isEmpty());
    steps_.push_back({std::move(change), kind, separated || own});
    done_ = steps_.size();
    if (kind == EditKind::Other) separate_ = true;
}

void EditHistory::Clear() {
    steps_.clear();
    done_ = 0;
    separate_ = true;
}

const TextChange& EditHistory::Undo() { return steps_[--done_].change; }

const TextChange& EditHistory::Redo() { return steps_[done_++].change; }

}  // namespace toolkit
