#pragma once

#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

// Modal windows block the test inside their own event loop. A ModalWatch
// waits, from a timer that runs inside that loop, for a modal window to
// come up, records what it shows and closes it; if none comes up in time,
// the test fails instead of hanging.
struct SeenBox {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QStringList buttons;
    bool okIsDefault = false;
    bool okIsEscape = false;
    int textWidth = 0;    // of the label that shows the text
    int screenWidth = 0;
};

class ModalWatch {
public:
    // `close` is given the modal window once it is seen, and must close it.
    explicit ModalWatch(std::function<void(QWidget*)> close);
    ~ModalWatch();

    // A message box, closed by pressing `key` in it.
    explicit ModalWatch(Qt::Key key = Qt::Key_Return);

    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    bool Seen() const { return seenWidget_ != nullptr || box_.has_value(); }
    const std::optional<SeenBox>& Box() const { return box_; }
    QWidget* Window() const { return seenWidget_; }

private:
    std::function<void(QWidget*)> close_;
    std::unique_ptr<QTimer> timer_;
    std::optional<SeenBox> box_;
    QWidget* seenWidget_ = nullptr;
    int ticks_ = 0;
};
