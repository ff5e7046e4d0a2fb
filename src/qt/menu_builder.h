#pragma once
#include "app/resource_model.h"

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class TWindowEvents;

// Menus built from their resource: every command is a QAction that carries its id (ActionCommand) and
// shows its shortcut text in the shortcut column. The shown text is only a label; the keys that work
// come from the accelerator table.
void FillMenuBar(QMenuBar& bar, const TMenuResource& menu);
void FillMenu(QMenu& target, const std::vector<TMenuEntry>& entries);

// The label, then a tab and the shortcut text when there is one (Qt shows it right-aligned).
QString ActionText(const TMenuEntry& entry);
// The command id of an action made here, 0 for any other.
int ActionCommand(const QAction* action);

// Greys and ticks the commands of a menu (not its submenus) as the window says, the way an enabler
// runs each time a menu opens. A command is shown with a tick only while it is ticked.
void UpdateCommandStates(QMenu& menu, TWindowEvents& events);
