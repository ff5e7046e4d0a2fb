/*
 * Keeps on/off switches in a QSettings store under the caller's key, flushing after each write and
 * reading any text it does not recognise as absent.
 */
#include "ui/qt/qt_preferences.h"

TQtPreferences::TQtPreferences()
    : Store(QSettings::NativeFormat, QSettings::UserScope, "Yarvo", "Yarvo Chess") {}

std::optional<bool> TQtPreferences::ReadSwitch(const std::string& key) const {
    // A missing key yields empty text, so it too ends as nullopt.
    const QString text = Store.value(QString::fromStdString(key)).toString().trimmed().toLower();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

void TQtPreferences::WriteSwitch(const std::string& key, bool on) {
    Store.setValue(QString::fromStdString(key), on);
    Store.sync();
}
