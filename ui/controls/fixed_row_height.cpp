#include "ui/controls/fixed_row_height.h"

namespace toolkit {

FixedRowHeight::FixedRowHeight(QAbstractItemDelegate* drawer, int height, QObject* parent)
    : QAbstractItemDelegate(parent), drawer_(drawer), height_(height) {}

void FixedRowHeight::SetHeight(int height) {
    if (height == height_) return;
    height_ = height;
    emit sizeHintChanged(QModelIndex());  // the view lays all its rows out again
}

void FixedRowHeight::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (drawer_ != nullptr) drawer_->paint(painter, option, index);
}

QSize FixedRowHeight::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize drawn = drawer_ != nullptr ? drawer_->sizeHint(option, index) : QSize();
    return height_ > 0 ? QSize(drawn.width(), height_) : drawn;
}

}  // namespace toolkit
