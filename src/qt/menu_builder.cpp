/*
 * Turns menu entries from the resources into Qt menus and reads command ids back from them.
 * Submenus are filled by recursion, and each command's id travels on its QAction as a dynamic
 * property. That property is the one link between a chosen or updated action and the command the
 * window events know.
 */
#include "qt/menu_builder.h"

#include "app/window_events.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
constexpr const char* CommandProperty = "yarvoCommand";

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void AddEntry(QMenu& target, const TMenuEntry& entry) {
    switch (entry.Kind) {
    case TMenuEntry::TKind::Separator: target.addSeparator(); break;
    case TMenuEntry::TKind::Submenu: FillMenu(*target.addMenu(FromUtf8(entry.Label)), entry.Entries); break;
    case TMenuEntry::TKind::Command:
        target.addAction(ActionText(entry))->setProperty(CommandProperty, entry.Id);
        break;
    }
}
} // namespace

QString ActionText(const TMenuEntry& entry) {
    QString text = FromUtf8(entry.Label);
    if (!entry.Shortcut.empty()) text += '\t' + FromUtf8(entry.Shortcut);
    return text;
}

int ActionCommand(const QAction* action) {
    // An action without the property yields an invalid QVariant, which converts to 0, so
    // separators and submenu titles count as no command.
    return action ? action->property(CommandProperty).toInt() : 0;
}

void FillMenu(QMenu& target, const std::vector<TMenuEntry>& entries) {
    for (const TMenuEntry& entry : entries) AddEntry(target, entry);
}

void FillMenuBar(QMenuBar& bar, const TMenuResource& menu) {
    // Separators at the top level are passed over; only submenus and commands reach the bar.
    for (const TMenuEntry& entry : menu.Entries) {
        if (entry.Kind == TMenuEntry::TKind::Submenu) {
            FillMenu(*bar.addMenu(FromUtf8(entry.Label)), entry.Entries);
        } else if (entry.Kind == TMenuEntry::TKind::Command) {
            bar.addAction(ActionText(entry))->setProperty(CommandProperty, entry.Id);
        }
    }
}

void UpdateCommandStates(QMenu& menu, TWindowEvents& events) {
    for (QAction* action : menu.actions()) {
        int id = ActionCommand(action);
        // Skips separators and submenu titles, for which the events have no command to judge.
        if (id == 0) continue;
        action->setEnabled(events.CommandEnabled(id));
        bool ticked = events.CommandChecked(id);
        action->setCheckable(ticked);
        action->setChecked(ticked);
    }
}
