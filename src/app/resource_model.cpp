/*
 * Searches accelerator, dialog and menu resources by key, id or name. Lists are scanned in order
 * and the first match wins; a failed search gives 0 or null. The pointers handed out lead into the
 * resource itself, so they hold only while it exists unchanged.
 */
#include "app/resource_model.h"

#include <charconv>

// The modifiers must match exactly: Ctrl+Shift+S does not run a command set for Ctrl+S.
int TAcceleratorTable::CommandFor(unsigned int key, bool ctrl, bool shift, bool alt) const {
    for (const TAccelerator& accelerator : Keys) {
        if (accelerator.Key == key && accelerator.Ctrl == ctrl && accelerator.Shift == shift &&
            accelerator.Alt == alt)
            return accelerator.Command;
    }
    return 0;
}

const TControlResource* TDialogResource::Find(int id) const {
    for (const TControlResource& control : Controls) {
        if (control.Id == id) return &control;
    }
    return nullptr;
}

const TDialogResource* TResourceSet::FindDialog(const std::string& name) const {
    int id = 0;
    const char* end = name.data() + name.size();
    auto [last, error] = std::from_chars(name.data(), end, id);
    // The whole name must be a number: "1099" is looked up, while "1099a" or an empty name gives
    // null.
    if (error != std::errc{} || last != end) return nullptr;
    auto found = Dialogs.find(id);
    return found == Dialogs.end() ? nullptr : &found->second;
}

namespace {
// Goes depth first, so a submenu's commands stand where the submenu does among its neighbours.
void CollectCommands(const std::vector<TMenuEntry>& entries, std::vector<const TMenuEntry*>& into) {
    for (const TMenuEntry& entry : entries) {
        if (entry.Kind == TMenuEntry::TKind::Command) into.push_back(&entry);
        if (entry.Kind == TMenuEntry::TKind::Submenu) CollectCommands(entry.Entries, into);
    }
}
} // namespace

std::vector<const TMenuEntry*> CommandEntries(const TMenuResource& menu) {
    std::vector<const TMenuEntry*> commands;
    CollectCommands(menu.Entries, commands);
    return commands;
}
