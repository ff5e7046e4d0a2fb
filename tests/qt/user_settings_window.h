#pragma once
// The program's window on real widgets with the user's settings file in a fresh folder of its own, and
// the menu items found by their commands.
#include "program_window.h"
#include "qt/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <string>

class TUserSettingsWindowTest : public TProgramWindowTest {
  protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(Config.Path));
    }
    QAction* Item(int id) {
        for (QMenu* menu : Shown().menuBar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (ActionCommand(action) == id) return action;
        return nullptr;
    }
    std::string SettingsText() const { return ReadWholeFile(Config.File("Yarvo/Yarvo Chess.conf")); }

    TTempDirectory Config;
};
