#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// What a game file says about a game besides its moves: the tag pairs, and the comments and numeric
// annotation glyphs of the main line. The board keeps it with the game (TChessBoard::Record), so it follows
// the game wherever the board goes; the native saved game has no room for it and drops it.

struct TGameTag {
    std::string Name;
    std::string Value;
    bool operator==(const TGameTag&) const = default;
};

// The tags of a game in the order they were read or set; a name appears at most once.
class TGameTags {
  public:
    // The tag's value; empty when the game has no such tag.
    const std::string& Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    // A tag the game has keeps its place; a new one goes to the end.
    void Set(std::string_view name, std::string value);
    void Erase(std::string_view name);
    const std::vector<TGameTag>& All() const { return Tags; }
    bool operator==(const TGameTags&) const = default;

  private:
    std::vector<TGameTag> Tags;
};

// The seven tags every exported game carries, in the order they are written.
inline constexpr std::array<std::string_view, 7> SevenTagRoster{"Event", "Site",  "Date",  "Round",
                                                                "White", "Black", "Result"};

// What a roster tag holds when nothing is known: "????.??.??" for the date, "*" for the result, "?"
// otherwise.
std::string_view UnknownTagValue(std::string_view name);

// The tags as a game file gives them: the roster first, in its order, each with its value or the unknown
// one and 'result' as the Result; then the other tags in their order, without SetUp, FEN and Variant,
// which the board gives.
TGameTags ExportedTags(const TGameTags& tags, const std::string& result);

// The name and value of a tag line such as [White "Tal, M."], the value's \" and \\ read as " and \ (a
// backslash before anything else stays as it is, as older files wrote it). False when the line holds no
// pair of quotes.
bool ReadTagLine(std::string_view line, TGameTag& tag);

// The tag line as the export format writes it: [Name "value"], with " and \ escaped and a line break in the
// value turned into a space.
std::string TagLine(const TGameTag& tag);

// The comments and glyphs of the main line, and what the file had that the game does not keep.
struct TGameRecord {
    TGameTags Tags;
    // Notes[i] follows move i (Notes[0] comes before the first move), in the order read: "$n" for a glyph,
    // a comment in its braces ("{text}", on one line).
    std::vector<std::vector<std::string>> Notes;
    // The game's result as its file gave it, kept while the game holds the moves it was loaded with.
    std::string LoadedResult;
    // The file held side lines (variations), which the game does not keep.
    bool SideLinesDropped = false;
    // The user has been told that saving over the file the game came from loses them.
    bool SideLinesToldAbout = false;
    // The file the game was loaded from; empty for a game begun here or pasted.
    std::string SourceFile;
    // A game begun here: its players are the sides of the computer and the user, its Date the day it began.
    bool BegunHere = false;

    // The notes that follow move i; none when there are none.
    const std::vector<std::string>& NotesAfter(int move) const;
    void AddNote(int move, std::string note);
    // A move recorded as move 'move' replaces what stood from there on: the notes of the replaced moves go,
    // and the loaded result no longer describes the game.
    void MoveReplaced(int move);
    bool operator==(const TGameRecord&) const = default;
};
