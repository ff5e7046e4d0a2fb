#include "engine/searcher.h"

#include "engine/log_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

TSearcher::TSearcher(int hashSizeK, const TLogSettings& logs) {
    Mode.Logs = logs;
    static constexpr int values[6] = {0, 100, 300, 300, 500, 900};
    for (int type = 1; type <= 5; ++type) {
        PieceValue[type] = PieceValue[type + BlackOffset] = values[type];
        PieceValueTenth[type] = PieceValueTenth[type + BlackOffset] = values[type] / 10;
    }
    SizeHashTable(hashSizeK);
}

TSearcher::~TSearcher() = default;

// Everything a search reads from its settings; the logs, the host and random move order stay off, since a
// helper's thread must touch nothing outside its own searcher and the table.
void TSearcher::FollowSettingsOf(const TSearcher& main) {
    UseHistory = main.UseHistory;
    UseNullMove = main.UseNullMove;
    UseFailHighReductions = main.UseFailHighReductions;
    Contempt = main.Contempt;
    UseMinimalWindow = main.UseMinimalWindow;
    UseRecaptureExtensions = main.UseRecaptureExtensions;
    UseCheckExtensions = main.UseCheckExtensions;
    UsePawnPushExtensions = main.UsePawnPushExtensions;
    UseSingleReplyExtensions = main.UseSingleReplyExtensions;
    NullMoveReduceDepth = main.NullMoveReduceDepth;
    MaxExtensions = main.MaxExtensions;
    AspireWindow = main.AspireWindow;
    NullMoveStopMaterial = main.NullMoveStopMaterial;
    HashReadReduce = main.HashReadReduce;
    HashWriteReduce = main.HashWriteReduce;
    MaxDepth = main.MaxDepth;
    MaxQuiesceDepth = main.MaxQuiesceDepth;
    Features = main.Features;
    EvalWeights = main.EvalWeights;
    std::copy(std::begin(main.EvaluationParameters), std::end(main.EvaluationParameters),
              EvaluationParameters);
    MinimumMate = main.MinimumMate;
    LastMoveSeen = main.LastMoveSeen;
    Limits = main.Limits;
    RootMoves = main.RootMoves;
    PrintPV = 0;
    RandomMoveOrder = 0;
    Mode = TSearchMode{};
    Mode.Logs = NoLogs;
    Host = nullptr;
}

void TSearcher::SetMaxQuiesceDepth(int d) {
    MaxQuiesceDepth = d;
    if (MaxQuiesceDepth + MaxDepth > 99) MaxQuiesceDepth = 99 - MaxDepth;
}

void TSearcher::SetEvaluationParameters(const int* params) {
    std::copy(params, params + 8, EvaluationParameters);
}

int TSearcher::UseAllMovesOnQuiesce(unsigned int*) {
    return 0;
}

int TSearcher::WinnerWhenNoMoves(unsigned int* pos) {
    return IsCheck(pos) ? -1 : 0;
}

void TSearcher::TranslateMove(TMove move, char* out) {
    std::snprintf(out, 6, "%c%c%c%c ", 'a' + move.From / 10 - 1, '0' + move.From % 10, 'a' + move.To / 10 - 1,
                  '0' + move.To % 10);
}

int TSearcher::MaterialBalance(const unsigned int* pos) {
    auto side = [pos](int pawns, int knights, int bishops, int rooks, int queens) {
        return 1000 * static_cast<int>(pos[pawns]) + 3000 * static_cast<int>(pos[knights] + pos[bishops]) +
               5000 * static_cast<int>(pos[rooks]) + 9000 * static_cast<int>(pos[queens]);
    };
    return side(WhitePawnList, WhiteKnightList, WhiteBishopList, WhiteRookList, WhiteQueenList) -
           side(BlackPawnList, BlackKnightList, BlackBishopList, BlackRookList, BlackQueenList);
}

void TSearcher::SetupTropism() {
    for (int i = 0; i < 89; ++i) {
        FileOf[i] = i / 10;
        RankOf[i] = i % 10;
        for (int j = 0; j < 89; ++j) {
            int df = std::abs(i / 10 - j / 10);
            int dr = std::abs(i % 10 - j % 10);
            int m = std::min(df, dr);
            QueenTropism[i][j] = BishopTropism[i][j] = RookTropism[i][j] = 8 * m;
            KnightTropism[i][j] = 12 * (5 - df - dr);
            // Kings a king's step apart are closest: the strong king must come near to help the mate.
            KingCloseness[i][j] = 7 - std::max(df, dr);
        }
    }
    // Pawn placement by file (rows a..h) and rank (columns 1..8), for White.
    static constexpr int pawnTable[8][8] = {
        {0, 0, 7, 15, 22, 30, 37, 0},      {0, 0, 7, 15, 45, 60, 75, 0},
        {0, 0, 30, 45, 135, 165, 202, 0},  {0, 0, 52, 120, 180, 225, 270, 0},
        {0, 0, 52, 120, 180, 225, 270, 0}, {0, 0, 30, 45, 135, 165, 202, 0},
        {0, 0, 7, 15, 45, 60, 75, 0},      {0, 0, 7, 15, 22, 30, 37, 0}};
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            WhitePawnTable[file * 10 + rank] = pawnTable[file - 1][rank - 1];
            // Black sees the board turned half a turn.
            BlackPawnTable[file * 10 + rank] = pawnTable[8 - file][8 - rank];
        }
}

std::unique_ptr<TChessBoard> TSearcher::NewBoard(const TPosition& position) const {
    return std::make_unique<TChessBoard>(position);
}

// A mate found by the last search holds only if exactly one move of each side was played since.
void TSearcher::KeepMinimumMate(const TChessBoard& board) {
    if (MinimumMate > 9000) {
        if (board.LastMoveMade() - LastMoveSeen != 2) {
            if (Mode.Logs.Verbose) {
                writeMessage(Mode.Logs.VerbosePath, "Not correct move.  Last move was", LastMoveSeen);
                writeMessage(Mode.Logs.VerbosePath, "Resetting minimum mate to 9000.  This move is",
                             board.LastMoveMade());
            }
            MinimumMate = 9000;
        } else if (Mode.Logs.Verbose) {
            writeMessage(Mode.Logs.VerbosePath, "Accepted Minimum mate requirement", MinimumMate);
        }
    }
    LastMoveSeen = board.LastMoveMade();
    if (Mode.Logs.Verbose) writeMessage(Mode.Logs.VerbosePath, "Set last move made as", LastMoveSeen);
}

int TSearcher::SetInitialPosition(const TChessBoard& board) {
    KeepMinimumMate(board);
    return SetRoot(board);
}

int TSearcher::SetRoot(const TChessBoard& board, bool oneKingEach) {
    RootValid = BuildRoot(board, oneKingEach);
    for (int i = 0; i < 25; ++i) RepeatMoves[i] = RepeatPairMoves[i] = RepeatPairReplies[i] = TMove{};
    GamePositions.clear();
    if (RootValid) BuildRepetitionLists(board);
    for (int i = 0; i < PositionSize; ++i) BoardCopy[i] = static_cast<int>(RootPosition[i]);
    return RootValid ? 1 : 0;
}

namespace {

// Pieces on the board, squares and lists; false when the board holds something no list can keep.
bool FillPieceLists(unsigned int* pos) {
    int men[2] = {0, 0};
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            int square = file * 10 + rank;
            int code = static_cast<int>(pos[square]);
            if (code == Empty) continue;
            if (!IsPieceCode(code)) return false;
            // Pawns never stand on the first or last rank; a generator would step off the board.
            if (PieceType(code) == WPawn && (rank == 1 || rank == 8)) return false;
            int list = ListCellOf(code);
            if (static_cast<int>(pos[list]) >= ListRoomOf(code) || ++men[IsBlackPiece(code)] > 16)
                return false;
            pos[list + ++pos[list]] = static_cast<unsigned int>(square);
            if (code == WKing) pos[WhiteKingSquare] = static_cast<unsigned int>(square);
            if (code == BKing) pos[BlackKingSquare] = static_cast<unsigned int>(square);
        }
    return true;
}

// Every promotion adds a man to a list, so each list must keep room for all the pawns of its side (kings
// too: a variant promotes to them).
bool PromotionsFit(const unsigned int* pos) {
    for (int pawns : {WhitePawnList, BlackPawnList}) {
        int colour = pawns == WhitePawnList ? 0 : BlackOffset;
        for (int type = WKnight; type <= WKing; ++type)
            if (pos[pawns] + pos[ListCellOf(type + colour)] > static_cast<unsigned>(ListRoomOf(type)))
                return false;
    }
    return true;
}

// Castling and en-passant cells must agree with the men on the board, or the moves they allow would move
// men that are not there.
void ClearImpossibleRights(unsigned int* pos) {
    auto require = [pos](int cell, int square, int code) {
        if (pos[square] != static_cast<unsigned>(code)) pos[cell] = 1;
    };
    require(WhiteKingMoved, 51, WKing);
    require(WhiteQueenRookMoved, 11, WRook);
    require(WhiteKingRookMoved, 81, WRook);
    require(BlackKingMoved, 58, BKing);
    require(BlackQueenRookMoved, 18, BRook);
    require(BlackKingRookMoved, 88, BRook);
    int file = static_cast<int>(pos[EnPassantFile]);
    if (file == 0) return;
    bool white = pos[SideToMove] == 0;
    int victim = file * 10 + (white ? 5 : 4);
    int passed = file * 10 + (white ? 6 : 3);
    int start = file * 10 + (white ? 7 : 2);
    if (file > 8 || pos[victim] != static_cast<unsigned>(white ? BPawn : WPawn) || pos[passed] != Empty ||
        pos[start] != Empty)
        pos[EnPassantFile] = 0;
}

} // namespace

void TSearcher::CopyBoardCells(const TChessBoard& board, unsigned int* pos) const {
    std::fill(pos, pos + SearchPositionSize, 0u);
    for (int i = 0; i < PositionSize; ++i) {
        int cell = board.GetSquare(i);
        bool square = OnBoard(i);
        // Off-board cells hold nothing; state cells are flags, a side or a file.
        if (i >= 9 && !square) cell = Empty;
        if (i <= 6 || i == EnPassantFile) cell = std::clamp(cell, 0, i == EnPassantFile ? 8 : 1);
        pos[i] = static_cast<unsigned int>(cell);
    }
}

bool TSearcher::BuildRoot(const TChessBoard& board, bool oneKingEach) {
    unsigned int* pos = RootPosition;
    CopyBoardCells(board, pos);
    if (!FillPieceLists(pos) || !PromotionsFit(pos)) return false;
    if (oneKingEach && (pos[WhiteKingList] != 1 || pos[BlackKingList] != 1)) return false;
    ClearImpossibleRights(pos);
    pos[LastToSquare] = 0;
    pos[WhiteCastled] = pos[BlackCastled] = 0;
    TMoveList history = board.GetPreviousMoves();
    for (int i = 1; i <= history.GetCount(); ++i) {
        TMove move = history.Get(i);
        if (move.From == 51 && (move.To == 71 || move.To == 31)) pos[WhiteCastled] = 1;
        if (move.From == 58 && (move.To == 78 || move.To == 38)) pos[BlackCastled] = 1;
    }
    pos[HashIndexCell] = static_cast<unsigned int>(ComputeHashKey(pos));
    pos[HashLockCell] = EncodePosition(pos);
    // The side that has just moved must not be in check: its king could be taken.
    unsigned int other[SearchPositionSize];
    std::copy(pos, pos + SearchPositionSize, other);
    other[SideToMove] ^= 1u;
    return IsCheck(other) == 0;
}

bool TSearcher::SamePosition(const TChessBoard& board, const unsigned int* pos) {
    for (int i = 0; i <= 6; ++i)
        if (board.GetSquare(i) != static_cast<int>(pos[i])) return false;
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank)
            if (board.GetSquare(file * 10 + rank) != static_cast<int>(pos[file * 10 + rank])) return false;
    return true;
}

void TSearcher::BuildRepetitionLists(TChessBoard board) {
    CurrentPly = 0;
    TMove roots[MaxMoveListSize];
    int rootCount = GetMoveList(RootPosition, roots);
    int last = board.LastMoveMade();
    int lastIrreversible = 0;
    for (int i = 1; i <= last; ++i) {
        TMove move = board.GetMove(i);
        if (move.Captured != Empty || move.Extra == 1) lastIrreversible = i;
    }
    int single = 0;
    int pairs = 0;
    unsigned int after[SearchPositionSize];
    for (int i = 1; i <= rootCount && lastIrreversible < last; ++i) {
        if (!MakeMove(after, roots[i], RootPosition)) continue;
        FindRepetitions(board, lastIrreversible, last, roots[i], after, single, pairs);
    }
    RepeatMoves[single] = TMove{};
    RepeatPairMoves[pairs] = RepeatPairReplies[pairs] = TMove{};
    if (lastIrreversible < last) CollectGamePositions(board, lastIrreversible, last);
}

// Each position keeps its squares, its rights and its hash index, all that a repetition is told by.
void TSearcher::CollectGamePositions(TChessBoard& board, int lastIrreversible, int lastMove) {
    board.TakeBackAllMoves();
    for (int i = 0; i < lastIrreversible; ++i) board.ReplayMove();
    GamePositions.resize(static_cast<std::size_t>(lastMove - lastIrreversible));
    for (auto& position : GamePositions) {
        CopyBoardCells(board, position.data());
        ClearImpossibleRights(position.data());
        position[HashIndexCell] = static_cast<unsigned int>(ComputeHashKey(position.data()));
        position[HashLockCell] = EncodePosition(position.data());
        board.ReplayMove();
    }
}

// Compares the position after a root move, and after each legal reply, with the positions of the game from
// its last irreversible move up to the one before the current position. The walk reads the board handed
// over, never the minimum-mate bookkeeping, which not every variant keeps. A list past 24 entries keeps
// overwriting its last slot.
void TSearcher::FindRepetitions(TChessBoard& board, int lastIrreversible, int lastMove, TMove rootMove,
                                unsigned int* after, int& single, int& pairs) {
    board.TakeBackAllMoves();
    for (int i = 0; i < lastIrreversible; ++i) board.ReplayMove();
    TMove replies[MaxMoveListSize];
    unsigned int reply[SearchPositionSize];
    for (int t = lastIrreversible; t < lastMove; ++t) {
        if (SamePosition(board, after)) {
            RepeatMoves[single] = rootMove;
            single = std::min(single + 1, 24);
            return;
        }
        int count = GetMoveList(after, replies);
        for (int i = 1; i <= count; ++i) {
            if (!MakeMove(reply, replies[i], after) || !SamePosition(board, reply)) continue;
            RepeatPairMoves[pairs] = rootMove;
            RepeatPairReplies[pairs] = replies[i];
            pairs = std::min(pairs + 1, 24);
            break;
        }
        board.ReplayMove();
    }
}

int TSearcher::PreviousPosition(TMove move) {
    if (CurrentPly == 0) {
        for (int i = 0; i < 25 && RepeatMoves[i].From != 0; ++i)
            if (RepeatMoves[i].SameSquares(move)) return 1;
    } else if (CurrentPly == 1) {
        for (int i = 0; i < 25 && RepeatPairMoves[i].From != 0; ++i)
            if (RepeatPairMoves[i].SameSquares(CurrentRootMove) && RepeatPairReplies[i].SameSquares(move))
                return 1;
    }
    return 0;
}
