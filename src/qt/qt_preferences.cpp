/*
 * Keeps switches and texts under string keys in one QSettings store; an empty optional tells the
 * caller that a key holds no usable value.
 */
#include "qt/qt_preferences.h"

TQtPreferences::TQtPreferences()
    : Store(QSettings::NativeFormat, QSettings::UserScope, "Yarvo", "Yarvo Chess") {}

std::optional<bool> TQtPreferences::ReadSwitch(const std::string& key) const {
    // Going through text accepts hand-edited values too: " TRUE " becomes "true". A missing key
    // gives an empty string and ends as nullopt.
    const QString text = Store.value(QString::fromStdString(key)).toString().trimmed().toLower();
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

void TQtPreferences::WriteSwitch(const std::string& key, bool on) {
    Store.setValue(QString::fromStdString(key), on);
    Store.sync();
}

std::optional<std::string> TQtPreferences::ReadText(const std::string& key) const {
    const QVariant value = Store.value(QString::fromStdString(key));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void TQtPreferences::WriteText(const std::string& key, const std::string& text) {
    // An empty text removes the key, so ReadText then returns nullopt.
    if (text.empty())
        Store.remove(QString::fromStdString(key));
    else
        Store.setValue(QString::fromStdString(key), QString::fromStdString(text));
    Store.sync();
}
