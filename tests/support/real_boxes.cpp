/*
 * Handles real modal message boxes from within their own event loop. A zero-interval timer spots
 * the box, runs the input and clicks a button. Separately, an application-wide event filter counts
 * shows and rejects a second box.
 */
#include "support/real_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

namespace drive {

QMessageBox* boxUp() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

void answer(QMessageBox& box, QMessageBox::StandardButton button) {
    QAbstractButton* b = box.button(button);
    if (!b) b = box.defaultButton();
    QTest::mouseClick(b, Qt::LeftButton);
}

void letEventsRun(int ms) {
    QElapsedTimer clock;
    clock.start();
    do QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (clock.elapsed() < ms);
}

void letTurnsRun(int turns) {
    for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
}

BoxWatch::BoxWatch() { qApp->installEventFilter(this); }

BoxWatch::~BoxWatch() { qApp->removeEventFilter(this); }

bool BoxWatch::eventFilter(QObject* object, QEvent* e) {
    auto* box = qobject_cast<QMessageBox*>(object);
    // Spontaneous shows and hides come from the window system, as on minimising, and would
    // unbalance up_.
    if (!box || e->spontaneous()) return false;
    if (e->type() == QEvent::Show) {
        shown.push_back(box->windowTitle().toStdString());
        // Queued, so the box finishes showing before it is rejected.
        if (++up_ > 1) QMetaObject::invokeMethod(box, [box] { box->reject(); }, Qt::QueuedConnection);
    } else if (e->type() == QEvent::Hide) {
        --up_;
    }
    return false;
}

WhileTheNextBoxIsUp::WhileTheNextBoxIsUp(std::function<void()> input, QMessageBox::StandardButton button)
    : input_(std::move(input)), button_(button) {
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, [this] { check(); });
    poll_.start();
}

WhileTheNextBoxIsUp::~WhileTheNextBoxIsUp() { poll_.stop(); }

void WhileTheNextBoxIsUp::check() {
    QMessageBox* box = boxUp();
    if (!box || !box->isVisible()) return;
    // Stopped first, since letEventsRun below turns the event loop and the timer would enter check
    // again.
    poll_.stop();
    ran_ = true;
    input_();
    letEventsRun(150);
    // Looked up again, as the input may already have closed the box.
    if (QMessageBox* still = boxUp()) answer(*still, button_);
}

}  // namespace drive
