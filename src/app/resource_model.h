#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// The menus, accelerators, context menus and dialogs of the program as data, the way a resource script
// holds them. The Qt layer builds widgets from these records; the play code only needs the ids.

// One entry of a menu: a command, a separator, or a submenu with its own entries.
struct TMenuEntry {
    enum class TKind { Command, Separator, Submenu };
    TKind Kind = TKind::Command;
    int Id = 0;
    std::string Label;    // with '&' before the underlined letter
    std::string Shortcut; // the text shown beside the label; not necessarily the key that works
    std::vector<TMenuEntry> Entries;
};

struct TMenuResource {
    int Id = 0;
    std::string Name;
    std::vector<TMenuEntry> Entries;
};

// One key of an accelerator table. Key is a Windows virtual-key code (see app/window_events.h).
struct TAccelerator {
    unsigned int Key = 0;
    bool Ctrl = false;
    bool Shift = false;
    bool Alt = false;
    int Command = 0;
    bool operator==(const TAccelerator&) const = default;
};

struct TAcceleratorTable {
    int Id = 0;
    std::vector<TAccelerator> Keys;
    // The command of a key, or 0 when the table does not map it.
    int CommandFor(unsigned int key, bool ctrl, bool shift, bool alt) const;
};

enum class TControlKind { Edit, CheckBox, RadioButton, ComboBox, Text, GroupBox, Button, Picture };

// Static texts that nothing refers to share this id.
constexpr int UnnamedControl = -1;

// One control of a dialog, placed in logical pixels from the dialog's top-left corner. For a picture,
// Text holds the number of the bitmap it shows.
struct TControlResource {
    TControlKind Kind = TControlKind::Text;
    int Id = UnnamedControl;
    std::string Text;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool Disabled = false;
    std::vector<std::string> Items; // list entries of a combo box
};

struct TDialogResource {
    int Id = 0;
    std::string Caption;
    int Width = 0;
    int Height = 0;
    std::vector<TControlResource> Controls;
    const TControlResource* Find(int id) const;
};

struct TResourceSet {
    std::string WindowCaption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    std::map<int, TMenuResource> Menus;
    std::map<int, TMenuResource> ContextMenus;
    std::map<int, TAcceleratorTable> Accelerators;
    std::map<int, TDialogResource> Dialogs;

    // A dialog by its resource name: the decimal id ("5005").
    const TDialogResource* FindDialog(const std::string& name) const;
};

// Every command entry of a menu, depth first, in menu order.
std::vector<const TMenuEntry*> CommandEntries(const TMenuResource& menu);
