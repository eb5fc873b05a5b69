#pragma once

#include <QAbstractItemDelegate>
#include <QPointer>

namespace toolkit {

// Gives every row of an item view one height, the list controls' item
// height, and draws the rows as the view's own delegate `drawer` does.
// A height of 0 leaves the rows as high as `drawer` makes them.
class FixedRowHeight : public QAbstractItemDelegate {
public:
    FixedRowHeight(QAbstractItemDelegate* drawer, int height, QObject* parent);

    // Lays the view's rows out again at the new height.
    void SetHeight(int height);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<QAbstractItemDelegate> drawer_;
    int height_;
};

}  // namespace toolkit
