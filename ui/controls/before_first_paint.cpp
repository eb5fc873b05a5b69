#include "ui/controls/before_first_paint.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace toolkit {
namespace {

// Watches the window's first expose. An event filter sees the expose before
// the window does, and the window paints its first frame while it handles
// that event: what the job changes is in that frame.
class FirstExposeWatch : public QObject {
public:
    FirstExposeWatch(QWidget* window, std::function<void()> job) : QObject(window), job_(std::move(job)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            const std::function<void()> job = std::move(job_);
            deleteLater();
            job();
        }
        return false;
    }

private:
    std::function<void()> job_;
};

}  // namespace

void BeforeFirstPaint(QWidget* window, std::function<void()> job) {
    QWindow* handle = window->windowHandle();
    if (handle == nullptr || handle->isExposed()) {
        job();
        return;
    }
    handle->installEventFilter(new FirstExposeWatch(window, std::move(job)));
}

}  // namespace toolkit
