#include "tests/ui/modal_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {
constexpr int kPollMilliseconds = 10;
constexpr int kGiveUpTicks = 500;  // five seconds
}  // namespace

ModalWatch::ModalWatch(std::function<void(QWidget*)> close)
    : close_(std::move(close)), timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            if (++ticks_ > kGiveUpTicks) timer_->stop();
            return;
        }
        timer_->stop();
        seenWidget_ = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            SeenBox seen;
            seen.title = box->windowTitle();
            seen.icon = box->icon();
            seen.text = box->text();
            for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            seen.okIsDefault = ok != nullptr && box->defaultButton() == ok;
            seen.okIsEscape = ok != nullptr && box->escapeButton() == ok;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) seen.textWidth = label->width();
            seen.screenWidth = box->screen()->geometry().width();
            box_ = seen;
        }
        close_(modal);
    });
    timer_->start(kPollMilliseconds);
}

ModalWatch::~ModalWatch() = default;

ModalWatch::ModalWatch(Qt::Key key)
    : ModalWatch([key](QWidget* modal) {
          QWidget* target = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
          QTest::keyClick(target, key);
      }) {}
