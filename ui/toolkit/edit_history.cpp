#include "ui/toolkit/edit_history.h"

namespace toolkit {

void EditHistory::Record(TextChange change, bool typed) {
    changes_.resize(done_);  // a new change drops what could be redone
    if (typed && typing_ && !changes_.empty()) {
        TextChange& last = changes_.back();
        if (change.removed.isEmpty() && change.position == last.position + last.inserted.size()) {
            last.inserted += change.inserted;
            return;
        }
    }
    changes_.push_back(std::move(change));
    done_ = changes_.size();
    typing_ = typed;
}

void EditHistory::Clear() {
    changes_.clear();
    done_ = 0;
    typing_ = false;
}

const TextChange& EditHistory::Undo() {
    typing_ = false;
    return changes_[--done_];
}

const TextChange& EditHistory::Redo() {
    typing_ = false;
    return changes_[done_++];
}

}  // namespace toolkit
