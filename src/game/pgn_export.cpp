#include "game/pgn_export.h"

#include "game/fen_export.h"

#include <algorithm>

namespace {

// Collects tokens into lines no longer than the export format allows; a token longer than a line stands on
// a line of its own.
class TMoveTextLines {
  public:
    void Add(std::string_view token) {
        if (!Current.empty() && Current.size() + 1 + token.size() > MaxMoveTextLine) {
            // A line that begins with '%' is an escape line, which readers pass over: a comment's word that
            // begins so takes the word before it to the new line.
            std::string carried;
            if (const std::size_t space = Current.rfind(' ');
                token.starts_with('%') && space != std::string::npos) {
                carried = Current.substr(space + 1);
                Current.resize(space);
            }
            Done += Current + "\n";
            Current = std::move(carried);
        }
        if (!Current.empty()) Current += ' ';
        Current += token;
    }
    // A comment may break between its words.
    void AddWords(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = std::min(text.find(' ', start), text.size());
            if (end > start) Add(text.substr(start, end - start));
            start = end + 1;
        }
    }
    std::string Text() const { return Done + Current + "\n"; }

  private:
    std::string Done;
    std::string Current;
};

bool IsMate(TChessBoard& board) {
    TMoveList list;
    return board.GetMoveList(list) == 0 && board.IsCheck();
}

// The notation's move in PGN's own form: castling as O-O and O-O-O, mate as '#'. The board stands after
// the move.
std::string PGNMoveWord(std::string text, TChessBoard& board) {
    if (text.starts_with("o-o"))
        for (char& c : text)
            if (c == 'o') c = 'O';
    if (text.ends_with('+') && IsMate(board)) text.back() = '#';
    return text;
}

} // namespace

std::string ExportTagSection(const TChessBoard& board, const TGameTags& tags, const std::string& result) {
    const TGameTags all = ExportedTags(tags, result);
    const std::vector<TGameTag>& exported = all.All();
    std::string text;
    for (std::size_t i = 0; i < SevenTagRoster.size(); ++i) text += TagLine(exported[i]) + "\n";
    if (!board.IsOriginalPosition())
        text += TagLine({"SetUp", "1"}) + "\n" + TagLine({"FEN", ExportFEN(board)}) + "\n";
    text += TagLine({"Variant", board.VariantName()}) + "\n";
    for (std::size_t i = SevenTagRoster.size(); i < exported.size(); ++i) text += TagLine(exported[i]) + "\n";
    return text + "\n";
}

std::string ExportMoveText(TChessBoard& board, const std::string& result) {
    board.TakeBackAllMoves();
    const TGameRecord& record = board.Record();
    TMoveTextLines lines;
    bool numberBlackMove = true;
    auto addNotes = [&](int move) {
        for (const std::string& note : record.NotesAfter(move)) {
            lines.AddWords(note);
            numberBlackMove |= note.starts_with('{');
        }
    };
    addNotes(0);
    for (int i = 1; i <= board.TotalMovesMade(); ++i) {
        const std::string number = std::to_string(board.GetPosition()[FullMovesPlayed] + 1);
        if (board.GetMover() == 0)
            lines.Add(number + ".");
        else if (numberBlackMove)
            lines.Add(number + "...");
        std::string san = board.TranslateMoveToAlgebraic(board.GetMove(i));
        board.ReplayMove();
        lines.Add(PGNMoveWord(std::move(san), board));
        numberBlackMove = false;
        addNotes(i);
    }
    lines.Add(result);
    return lines.Text();
}
