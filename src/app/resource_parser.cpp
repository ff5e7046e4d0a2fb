/*
 * Turns resource text into the records of a TResourceSet, line by line. NextLine splits off the
 * tokens of one line; ReadStatement picks a block reader by the first word, and the readers of
 * menus, accelerator tables and dialogs pull their further lines through NextLine until 'end'.
 * They all move one shared cursor, Position, and one LineNumber. A fault is thrown by Fail and
 * caught in Read, which adds the line reached. A menu, table or dialog is stored after its 'end'
 * has been read, so a half-read one never enters the set.
 */
#include "app/resource_parser.h"

#include "app/window_events.h"

#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// A word or a quoted text of a line. Quoted tells them apart once the quotes are gone: a quoted
// end is a text and does not close a block, and a quoted 12 is not accepted as a number.
struct TToken {
    std::string Text;
    bool Quoted = false;
};

// Submenus deeper than this are refused, so a crafted text cannot exhaust the stack.
constexpr int MaxMenuDepth = 8;
// Coordinates and sizes beyond this are typing errors, not dialogs.
constexpr int MaxExtent = 4096;

// Carries no line number: LineNumber still holds the line last fetched when Read catches it.
struct TParseFault {
    std::string Message;
};

// A single pass over one text. The text is viewed, not copied, so it must outlive the reader.
class TResourceReader {
  public:
    explicit TResourceReader(std::string_view text) : Text(text) {}

    std::optional<TResourceError> Read(TResourceSet& into);

  private:
    bool NextLine(std::vector<TToken>& tokens);
    std::vector<TToken> Tokenise(std::string_view line) const;
    void ReadStatement(const std::vector<TToken>& tokens, TResourceSet& into);
    void ReadWindow(const std::vector<TToken>& tokens, TResourceSet& into) const;
    TMenuResource ReadMenu(const std::vector<TToken>& tokens, bool named);
    std::vector<TMenuEntry> ReadEntries(int depth);
    TMenuEntry ReadEntry(const std::vector<TToken>& tokens, int depth);
    TAcceleratorTable ReadAccelerators(const std::vector<TToken>& tokens);
    TAccelerator ReadAccelerator(const std::vector<TToken>& tokens) const;
    TDialogResource ReadDialog(const std::vector<TToken>& tokens);
    TControlResource ReadControl(const std::vector<TToken>& tokens) const;

    std::string_view Text;
    size_t Position = 0;
    // Counts blank and comment lines too, so that an error names the line an editor would show.
    int LineNumber = 0;
};

[[noreturn]] void Fail(std::string message) {
    throw TParseFault{std::move(message)};
}

// The whole token must be a decimal number within low to high, both included; "12x" and "+5" are
// refused. A number too large for an int, such as 99999999999, makes from_chars fail and is
// reported as not a number rather than as out of range.
int ToInteger(const TToken& token, int low, int high) {
    int value = 0;
    const char* begin = token.Text.data();
    const char* end = begin + token.Text.size();
    auto [last, error] = std::from_chars(begin, end, value);
    if (token.Quoted || error != std::errc{} || last != end) Fail("'" + token.Text + "' is not a number");
    if (value < low || value > high) Fail("'" + token.Text + "' is out of range");
    return value;
}

// The reference points into the token, so callers copy the text before the token list goes away.
const std::string& ToText(const TToken& token) {
    if (!token.Quoted) Fail("expected a quoted text, found '" + token.Text + "'");
    return token.Text;
}

// The limits count the keyword as well, while the message leaves it out: a menu line needs 2
// tokens, and "menu 1 2" is reported as having 2 arguments. The list must not be empty, which
// NextLine ensures.
void ExpectCount(const std::vector<TToken>& tokens, size_t low, size_t high) {
    if (tokens.size() < low || tokens.size() > high)
        Fail("'" + tokens.front().Text + "' has " + std::to_string(tokens.size() - 1) + " arguments");
}

bool IsWord(const std::vector<TToken>& tokens, std::string_view word) {
    return !tokens.empty() && !tokens.front().Quoted && tokens.front().Text == word;
}

std::optional<TControlKind> ControlKindFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, TControlKind>, 8> kinds{{
        {"edit", TControlKind::Edit},
        {"check", TControlKind::CheckBox},
        {"radio", TControlKind::RadioButton},
        {"combo", TControlKind::ComboBox},
        {"text", TControlKind::Text},
        {"group", TControlKind::GroupBox},
        {"button", TControlKind::Button},
        {"picture", TControlKind::Picture},
    }};
    for (const auto& [word, kind] : kinds) {
        if (word == name) return kind;
    }
    return std::nullopt;
}

std::optional<TResourceError> TResourceReader::Read(TResourceSet& into) {
    try {
        std::vector<TToken> tokens;
        while (NextLine(tokens)) ReadStatement(tokens, into);
    } catch (const TParseFault& fault) {
        return TResourceError{LineNumber, fault.Message};
    }
    return std::nullopt;
}

// The tokens of the next line that holds any; false at the end of the text.
bool TResourceReader::NextLine(std::vector<TToken>& tokens) {
    while (Position < Text.size()) {
        size_t end = Text.find('\n', Position);
        if (end == std::string_view::npos) end = Text.size();
        std::string_view line = Text.substr(Position, end - Position);
        // Steps over the newline. After a last line without one, Position is Text.size() + 1,
        // which still ends the loop.
        Position = end + 1;
        // Counted before the line is split, so that an unclosed quote is reported on its own line.
        ++LineNumber;
        tokens = Tokenise(line);
        if (!tokens.empty()) return true;
    }
    return false;
}

// Splits one line into words and quoted texts. A quoted text cannot run on into the next line,
// because only this line is seen here.
std::vector<TToken> TResourceReader::Tokenise(std::string_view line) const {
    std::vector<TToken> tokens;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // The '\r' counts as a blank, so lines ending in "\r\n" read like those ending in '\n'.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // Reached only where a token could start: a '#' inside quotes or within a word, as in
            // a#b, is kept as text.
            break;
        } else if (c == '"') {
            TToken token{"", true};
            for (++i;; ++i) {
                if (i >= line.size()) Fail("a quoted text is not closed");
                if (line[i] == '"') break;
                // A backslash drops out and the character after it is taken as it is, so \" does
                // not end the text and \n gives the letter n.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                token.Text += line[i];
            }
            ++i;
            tokens.push_back(std::move(token));
        } else {
            size_t start = i;
            // A quote also ends a word: item"New" gives the word item and the text New, even with
            // no blank between them.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"')
                ++i;
            tokens.push_back({std::string(line.substr(start, i - start)), false});
        }
    }
    return tokens;
}

// Refuses a second resource with the same id and keeps the first. Each kind has its own map, so
// menu 1 and contextmenu 1 can coexist. The block has been read to its 'end' by now, so the error
// names that line, not the line that opened it.
template <typename TResource>
void AddUnique(std::map<int, TResource>& map, TResource resource, std::string_view kind) {
    // Taken before the move, because the message below needs the id after the resource has been
    // given away.
    int id = resource.Id;
    if (!map.emplace(id, std::move(resource)).second)
        Fail(std::string(kind) + " " + std::to_string(id) + " is defined twice");
}

void TResourceReader::ReadStatement(const std::vector<TToken>& tokens, TResourceSet& into) {
    if (IsWord(tokens, "window")) {
        ReadWindow(tokens, into);
    } else if (IsWord(tokens, "menu")) {
        AddUnique(into.Menus, ReadMenu(tokens, false), "menu");
    } else if (IsWord(tokens, "contextmenu")) {
        AddUnique(into.ContextMenus, ReadMenu(tokens, true), "contextmenu");
    } else if (IsWord(tokens, "accelerators")) {
        AddUnique(into.Accelerators, ReadAccelerators(tokens), "accelerators");
    } else if (IsWord(tokens, "dialog")) {
        AddUnique(into.Dialogs, ReadDialog(tokens), "dialog");
    } else {
        Fail("unknown block '" + tokens.front().Text + "'");
    }
}

// The window line is a block of its own without an 'end'. It has no id to check for duplicates, so
// a later window line replaces the values of an earlier one.
void TResourceReader::ReadWindow(const std::vector<TToken>& tokens, TResourceSet& into) const {
    ExpectCount(tokens, 4, 4);
    into.WindowCaption = ToText(tokens[1]);
    into.ClientWidth = ToInteger(tokens[2], 0, MaxExtent);
    into.ClientHeight = ToInteger(tokens[3], 0, MaxExtent);
}

TMenuResource TResourceReader::ReadMenu(const std::vector<TToken>& tokens, bool named) {
    ExpectCount(tokens, named ? 3 : 2, named ? 3 : 2);
    TMenuResource menu;
    menu.Id = ToInteger(tokens[1], 0, 65535);
    if (named) menu.Name = ToText(tokens[2]);
    menu.Entries = ReadEntries(0);
    return menu;
}

// Reads entries up to the 'end' of this level. ReadEntry calls back here for a submenu, and that
// inner call consumes the submenu's own 'end', so the next 'end' seen here belongs to this level.
std::vector<TMenuEntry> TResourceReader::ReadEntries(int depth) {
    std::vector<TMenuEntry> entries;
    std::vector<TToken> tokens;
    while (NextLine(tokens)) {
        if (IsWord(tokens, "end")) return entries;
        entries.push_back(ReadEntry(tokens, depth));
    }
    // The text has run out, so the error carries the number of its last line.
    Fail("a menu is not closed with 'end'");
}

TMenuEntry TResourceReader::ReadEntry(const std::vector<TToken>& tokens, int depth) {
    TMenuEntry entry;
    if (IsWord(tokens, "separator")) {
        ExpectCount(tokens, 1, 1);
        entry.Kind = TMenuEntry::TKind::Separator;
    } else if (IsWord(tokens, "item")) {
        ExpectCount(tokens, 3, 4);
        entry.Id = ToInteger(tokens[1], 1, 65535);
        entry.Label = ToText(tokens[2]);
        if (tokens.size() == 4) entry.Shortcut = ToText(tokens[3]);
    } else if (IsWord(tokens, "popup")) {
        ExpectCount(tokens, 2, 2);
        // The entries of the menu itself are depth 0. With a limit of 8 the deepest entries are at
        // depth 7: a popup at depth 6 is accepted, one at depth 7 is refused.
        if (depth + 1 >= MaxMenuDepth) Fail("submenus are nested too deeply");
        entry.Kind = TMenuEntry::TKind::Submenu;
        entry.Label = ToText(tokens[1]);
        entry.Entries = ReadEntries(depth + 1);
    } else {
        Fail("expected item, separator, popup or end, found '" + tokens.front().Text + "'");
    }
    return entry;
}

TAcceleratorTable TResourceReader::ReadAccelerators(const std::vector<TToken>& tokens) {
    ExpectCount(tokens, 2, 2);
    TAcceleratorTable table;
    table.Id = ToInteger(tokens[1], 0, 65535);
    std::vector<TToken> line;
    while (NextLine(line)) {
        if (IsWord(line, "end")) return table;
        table.Keys.push_back(ReadAccelerator(line));
    }
    Fail("an accelerator table is not closed with 'end'");
}

// A line "Ctrl+Shift+Left 104": modifiers joined to the key name with '+'.
TAccelerator TResourceReader::ReadAccelerator(const std::vector<TToken>& tokens) const {
    ExpectCount(tokens, 2, 2);
    TAccelerator accelerator;
    std::string_view keys = tokens[0].Text;
    // Takes one modifier per round. "Ctrl+Shift+Left" sets Ctrl, then Shift, and leaves "Left" as
    // the key. A '+' at the very end is not a joint, so "Ctrl++" leaves "+" for the key lookup,
    // which does not know it.
    for (size_t plus = keys.find('+'); plus != std::string_view::npos && plus + 1 < keys.size();
         plus = keys.find('+')) {
        std::string_view modifier = keys.substr(0, plus);
        if (modifier == "Ctrl")
            accelerator.Ctrl = true;
        else if (modifier == "Shift")
            accelerator.Shift = true;
        else if (modifier == "Alt")
            accelerator.Alt = true;
        else
            Fail("unknown modifier '" + std::string(modifier) + "'");
        keys.remove_prefix(plus + 1);
    }
    accelerator.Key = KeyCodeFromName(keys);
    if (accelerator.Key == 0) Fail("unknown key '" + std::string(keys) + "'");
    accelerator.Command = ToInteger(tokens[1], 1, 65535);
    return accelerator;
}

// Controls keep the order of the text.
TDialogResource TResourceReader::ReadDialog(const std::vector<TToken>& tokens) {
    ExpectCount(tokens, 5, 5);
    TDialogResource dialog;
    dialog.Id = ToInteger(tokens[1], 0, 65535);
    dialog.Caption = ToText(tokens[2]);
    dialog.Width = ToInteger(tokens[3], 1, MaxExtent);
    dialog.Height = ToInteger(tokens[4], 1, MaxExtent);
    std::vector<TToken> line;
    while (NextLine(line)) {
        if (IsWord(line, "end")) return dialog;
        TControlResource control = ReadControl(line);
        // Static texts may share the id -1; another id has to be unique in its dialog, since Find
        // looks a control up by it.
        if (control.Id != UnnamedControl && dialog.Find(control.Id))
            Fail("control " + std::to_string(control.Id) + " appears twice");
        dialog.Controls.push_back(std::move(control));
    }
    Fail("a dialog is not closed with 'end'");
}

// "kind id "text" x y w h [disabled] [items "a" "b" ...]"
TControlResource TResourceReader::ReadControl(const std::vector<TToken>& tokens) const {
    if (tokens.size() < 7) Fail("a control needs a kind, an id, a text and four numbers");
    std::optional<TControlKind> kind = tokens[0].Quoted ? std::nullopt : ControlKindFromName(tokens[0].Text);
    if (!kind) Fail("unknown control kind '" + tokens[0].Text + "'");
    TControlResource control;
    control.Kind = *kind;
    // The lower bound is -1 to let unnamed controls through.
    control.Id = ToInteger(tokens[1], UnnamedControl, 65535);
    control.Text = ToText(tokens[2]);
    control.X = ToInteger(tokens[3], 0, MaxExtent);
    control.Y = ToInteger(tokens[4], 0, MaxExtent);
    control.Width = ToInteger(tokens[5], 1, MaxExtent);
    control.Height = ToInteger(tokens[6], 1, MaxExtent);
    // The optional parts have a fixed order. In combo 13 "" 10 20 80 60 disabled items "a" "b",
    // token 7 is disabled, token 8 is items and the texts start at 9; with the two words swapped,
    // disabled would be refused as an unquoted list entry.
    size_t i = 7;
    if (i < tokens.size() && !tokens[i].Quoted && tokens[i].Text == "disabled") {
        control.Disabled = true;
        ++i;
    }
    if (i < tokens.size()) {
        if (tokens[i].Quoted || tokens[i].Text != "items") Fail("unexpected '" + tokens[i].Text + "'");
        if (control.Kind != TControlKind::ComboBox) Fail("only a combo box has items");
        for (++i; i < tokens.size(); ++i) control.Items.push_back(ToText(tokens[i]));
    }
    return control;
}

} // namespace

// Names are matched exactly, so "n" and "enter" are unknown. Zero serves as the failure value,
// which ReadAccelerator turns into an error.
unsigned int KeyCodeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, unsigned int>, 16> named{{
        {"Enter", VkReturn},
        {"Esc", VkEscape},
        {"Tab", VkTab},
        {"Backspace", VkBack},
        {"Space", VkSpace},
        {"PageUp", VkPrior},
        {"PageDown", VkNext},
        {"End", VkEnd},
        {"Home", VkHome},
        {"Left", VkLeft},
        {"Up", VkUp},
        {"Right", VkRight},
        {"Down", VkDown},
        {"Insert", VkInsert},
        {"Delete", VkDelete},
        {"F1", VkF1},
    }};
    for (const auto& [word, code] : named) {
        if (word == name) return code;
    }
    // The virtual-key codes of the letters and digits equal their ASCII codes, 'A' being 65.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<unsigned char>(name[0]);
    // Function keys have consecutive codes, so F5 is VkF1 + 4. F13 falls through to 0, and a lone
    // F was already taken as the letter.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int number = 0;
        auto [last, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        if (error == std::errc{} && last == name.data() + name.size() && number >= 1 && number <= 12)
            return VkF1 + static_cast<unsigned int>(number - 1);
    }
    return 0;
}

std::optional<TResourceError> ParseResources(std::string_view text, TResourceSet& into) {
    return TResourceReader(text).Read(into);
}

std::optional<TResourceError> LoadResourceFile(const std::string& path, TResourceSet& into) {
    // Binary mode leaves line ends as they are; Tokenise copes with both forms.
    std::ifstream file(path, std::ios::binary);
    if (!file) return TResourceError{0, "cannot open " + path};
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return TResourceError{0, "cannot read " + path};
    // The temporary string lives until this statement ends, long enough for the reader's view of
    // it; the records hold their own copies.
    return ParseResources(text.str(), into);
}
