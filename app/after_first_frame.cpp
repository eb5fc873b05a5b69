#include "app/after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace toolkit {
namespace {

// Watches the window's first expose. Qt paints an exposed window and sends
// the picture to the display while it handles that event, so a timer of
// no delay started here fires only after the frame is out.
class FirstExposeWatch : public QObject {
public:
    FirstExposeWatch(QWidget* window, std::function<void()> job)
        : QObject(window), window_(window), job_(std::move(job)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, window_, std::move(job_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> job_;
};

}  // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> job) {
    QWindow* handle = window->windowHandle();
    if (handle == nullptr || handle->isExposed()) {
        QTimer::singleShot(0, window, std::move(job));
        return;
    }
    handle->installEventFilter(new FirstExposeWatch(window, std::move(job)));
}

}  // namespace toolkit
