#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace tabulon::test {

// Runs `act` on the next modal window of type T once it is up, so a test can drive a window
// that exec() is about to show. Gives up (and leaves the window to the test's own checks) when
// none appears within a few seconds.
template <typename T> void whenModal(std::function<void(T&)> act) {
    auto* poll = new QTimer(qApp);
    auto* clock = new QElapsedTimer();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, act] {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            act(*window);
        } else if (clock->elapsed() > 5000) {
            poll->stop();
            poll->deleteLater();
            delete clock;
        }
    });
    poll->start(0);
}

} // namespace tabulon::test
