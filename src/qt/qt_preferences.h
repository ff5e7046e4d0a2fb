#pragma once
#include "control/user_preferences.h"

#include <QSettings>

// The user's preferences in Qt's per-user settings file, on Linux "~/.config/Yarvo/Yarvo Chess.conf" (an
// INI file; XDG_CONFIG_HOME moves it). Each change is written at once; a file that cannot be written
// keeps the change for this run only.
class TQtPreferences : public TUserPreferences {
  public:
    TQtPreferences();

    // A value other than true or false (1 or 0) counts as absent.
    std::optional<bool> ReadSwitch(const std::string& key) const override;
    void WriteSwitch(const std::string& key, bool on) override;
    std::optional<std::string> ReadText(const std::string& key) const override;
    void WriteText(const std::string& key, const std::string& text) override;
    QString FileName() const { return Store.fileName(); }
    // The same file for the window's own settings: its size and its panel.
    QSettings& Settings() { return Store; }

  private:
    QSettings Store;
};
