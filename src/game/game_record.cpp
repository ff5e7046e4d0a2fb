/*
 * Keeps a game's tags and move notes, and converts single tags to and from their text lines.
 * Lookups scan the tag list in order, and Set updates in place before it appends, which keeps
 * names unique. ExportedTags builds on Get, Has and Set to put the roster first. ReadTagLine
 * undoes the escaping that TagLine applies, though line breaks do not survive the trip.
 */
#include "game/game_record.h"

#include <algorithm>

const std::string& TGameTags::Get(std::string_view name) const {
    // Static, so the reference returned for a missing name stays valid after the call.
    static const std::string none;
    // The reference points into the list, so a later Set or Erase can invalidate it.
    for (const TGameTag& tag : Tags)
        if (tag.Name == name) return tag.Value;
    return none;
}

bool TGameTags::Has(std::string_view name) const {
    return std::any_of(Tags.begin(), Tags.end(), [name](const TGameTag& tag) { return tag.Name == name; });
}

void TGameTags::Set(std::string_view name, std::string value) {
    for (TGameTag& tag : Tags)
        if (tag.Name == name) {
            tag.Value = std::move(value);
            return;
        }
    Tags.push_back({std::string(name), std::move(value)});
}

void TGameTags::Erase(std::string_view name) {
    std::erase_if(Tags, [name](const TGameTag& tag) { return tag.Name == name; });
}

std::string_view UnknownTagValue(std::string_view name) {
    if (name == "Date") return "????.??.??";
    if (name == "Result") return "*";
    return "?";
}

TGameTags ExportedTags(const TGameTags& tags, const std::string& result) {
    TGameTags exported;
    for (std::string_view name : SevenTagRoster) {
        // The game's own Result tag is ignored: the argument wins, and an empty one becomes "*".
        std::string value = name == "Result" ? result : tags.Get(name);
        exported.Set(name, value.empty() ? std::string(UnknownTagValue(name)) : std::move(value));
    }
    // Roster names are already in 'exported', so Has keeps their values from being overwritten
    // here.
    for (const TGameTag& tag : tags.All())
        if (!exported.Has(tag.Name) && tag.Name != "SetUp" && tag.Name != "FEN" && tag.Name != "Variant")
            exported.Set(tag.Name, tag.Value);
    return exported;
}

namespace {

// The value between the quote at 'open' and the next unescaped quote; npos as the end when there is none.
std::string EscapedValue(std::string_view line, std::size_t open, std::size_t& end) {
    std::string value;
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            end = i;
            return value;
        }
        // Stepping over the backslash adds the escaped character itself and keeps an escaped quote
        // from ending the value.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        value += line[i];
    }
    end = std::string_view::npos;
    return value;
}

bool IsNameChar(char c) {
    return c != ' ' && c != '\t' && c != '"' && c != ']';
}

} // namespace

bool ReadTagLine(std::string_view line, TGameTag& tag) {
    const std::size_t bracket = line.find('[');
    const std::size_t open = line.find('"');
    if (bracket == std::string_view::npos || open == std::string_view::npos || open < bracket) return false;
    std::size_t end = 0;
    std::string value = EscapedValue(line, open, end);
    if (end == std::string_view::npos) {
        // An older writer did not escape: a value ending in a backslash then seems to run on. The last
        // quote of the line closes it.
        const std::size_t last = line.rfind('"');
        if (last == open) return false;
        value = std::string(line.substr(open + 1, last - open - 1));
    }
    std::size_t nameEnd = bracket + 1;
    while (nameEnd < open && IsNameChar(line[nameEnd])) ++nameEnd;
    tag.Name = std::string(line.substr(bracket + 1, nameEnd - bracket - 1));
    tag.Value = std::move(value);
    return true;
}

std::string TagLine(const TGameTag& tag) {
    std::string line = "[" + tag.Name + " \"";
    for (char c : tag.Value) {
        if (c == '"' || c == '\\') line += '\\';
        line += c == '\n' || c == '\r' ? ' ' : c;
    }
    return line + "\"]";
}

const std::vector<std::string>& TGameRecord::NotesAfter(int move) const {
    static const std::vector<std::string> none;
    return move >= 0 && static_cast<std::size_t>(move) < Notes.size() ? Notes[static_cast<std::size_t>(move)]
                                                                      : none;
}

void TGameRecord::AddNote(int move, std::string note) {
    if (move < 0) return;
    // Moves in between get empty lists: a first note after move 3 grows Notes to four entries.
    if (Notes.size() <= static_cast<std::size_t>(move)) Notes.resize(static_cast<std::size_t>(move) + 1);
    Notes[static_cast<std::size_t>(move)].push_back(std::move(note));
}

void TGameRecord::MoveReplaced(int move) {
    // Entries 0 to move - 1 stay: replacing move 3 keeps the notes after moves 0, 1 and 2.
    if (move >= 0 && Notes.size() > static_cast<std::size_t>(move))
        Notes.resize(static_cast<std::size_t>(move));
    LoadedResult.clear();
}
