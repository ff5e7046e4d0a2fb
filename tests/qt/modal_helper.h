#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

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
        QPointer<QWidget> answered(shown);
        act(shown);
        // An answer that failed half-way must not leave the test waiting on an open window forever.
        if (answered && answered->isVisible() && answered == find()) {
            ADD_FAILURE() << "the window was left open";
            if (auto* dialog = qobject_cast<QDialog*>(answered.data()))
                dialog->reject();
            else
                answered->hide();
        }
    });
    timer->start();
}

inline void WhenModalShown(std::function<void(QWidget*)> act, QWidget* ignore = nullptr) {
    WhenShown([] { return QApplication::activeModalWidget(); }, std::move(act), ignore);
}

inline void WhenPopupShown(std::function<void(QWidget*)> act) {
    WhenShown([] { return QApplication::activePopupWidget(); }, std::move(act));
}
