#pragma once
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the next modal window or popup menu once it is up, the way a user would answer it. The
// dialogs under test run their own event loop, so the answer comes from a timer.
inline void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act,
                      QWidget* ignore = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, find, act, ignore] {
        QWidget* shown = find();
        if (!shown || shown == ignore || !shown->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(shown);
    });
    timer->start();
}

inline void WhenModalShown(std::function<void(QWidget*)> act, QWidget* ignore = nullptr) {
    WhenShown([] { return QApplication::activeModalWidget(); }, std::move(act), ignore);
}

inline void WhenPopupShown(std::function<void(QWidget*)> act) {
    WhenShown([] { return QApplication::activePopupWidget(); }, std::move(act));
}
