/*
 * Loads the resources, joins the platform to the window that the factory makes, and runs the
 * message loop. The platform comes first because the factory needs it, and the events are attached
 * before the main window is shown and SetupWindow runs.
 */
#include "qt/qt_program.h"

#include "app/window_drawing_events.h"
#include "gfx/window_drawing_adapter.h"
#include "qt/embedded_resources.h"
#include "qt/qt_platform.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

int RunQtProgram(int& argc, char** argv, const TWindowFactory& makeWindow) {
    // QApplication keeps references to argc and argv, so both must outlive it.
    QApplication application(argc, argv);
    return RunQtWindow(makeWindow);
}

int RunQtWindow(const TWindowFactory& makeWindow) {
    TResourceSet resources;
    if (auto error = LoadProgramResources(resources)) {
        QString text = QString("The program's resources are damaged (line %1: %2).")
                           .arg(error->Line)
                           .arg(QString::fromStdString(error->Message));
        std::cerr << text.toStdString() << '\n';
        QMessageBox::critical(nullptr, "Yarvo", text);
        return 1;
    }
    // The platform refers to resources and the window is made from the platform, so this order of
    // declaration destroys the window first and the resources last.
    TQtPlatform platform(resources);
    std::unique_ptr<TWindowEvents> window = makeWindow(platform);
    platform.SetEvents(window.get());
    // Placed by the window manager, frame and all; without one the window opens at the screen's corner.
    platform.Window().show();
    window->SetupWindow();
    int result = QApplication::exec();
    // Detached here because window is destroyed before platform.
    platform.SetEvents(nullptr);
    platform.SetTimerClient(nullptr);
    return result;
}

std::unique_ptr<TWindowEvents> MakeYarvoWindow(TPlatform& platform, TSession& session) {
    return std::make_unique<TYarvoWindowEvents>(platform, session, [](TGameController& game) {
        return std::make_unique<TWindowDrawingAdapter>(game);
    });
}

int RunYarvoProgram(int& argc, char** argv, TSession& session) {
    return RunQtProgram(argc, argv,
                        [&session](TPlatform& platform) { return MakeYarvoWindow(platform, session); });
}
