#pragma once

#include <QPointer>
#include <QWidget>

namespace toolkit {

// Held across a modal window or box: remembers the window that was active
// before it and, on leaving scope, gives that window its activation back,
// and with it the focus, also where no window manager does so.
class ActiveWindowRestorer {
public:
    ActiveWindowRestorer();
    ~ActiveWindowRestorer();
    ActiveWindowRestorer(const ActiveWindowRestorer&) = delete;
    ActiveWindowRestorer& operator=(const ActiveWindowRestorer&) = delete;

private:
    const QPointer<QWidget> active_;
};

}  // namespace toolkit
