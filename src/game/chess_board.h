#pragma once
#include "game/game_record.h"
#include "game/move.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

using TPosition = std::array<int, PositionSize>;

// The standard start position with all state cells cleared.
TPosition StandardStartPosition();

// The game record and the rules of standard chess. The variants override the six virtual operations.
class TChessBoard {
  public:
    TChessBoard();
    explicit TChessBoard(const TPosition& position);
    virtual ~TChessBoard() = default;
    TChessBoard(const TChessBoard&) = default;
    TChessBoard& operator=(const TChessBoard&) = default;

    // The six variant slots.
    virtual void MakeMove(TMove move, int record);
    virtual int VerifyMove(TMove move);
    virtual int IsCheck();
    virtual int GameStatus();
    virtual std::string VariantName() const { return "Chess"; }
    virtual int GetMoveList(TMoveList& list);

    void Initialise();
    void ResetBoard();

    int GetMover() const { return Board[SideToMove]; }
    int GetSquare(int index) const { return index >= 0 && index < PositionSize ? Board[index] : Empty; }
    const TPosition& GetPosition() const { return Board; }
    const TPosition& GetInitialPosition() const { return InitialBoard; }
    TMove GetMove(int index) const;
    int TotalMovesMade() const { return TotalMoves; }
    int LastMoveMade() const { return CurrentMove; }
    TMove GetLastMoveDetails() const;
    int IsOriginalPosition() const { return OriginalPosition; }
    int IsGameSaved() const { return GameSaved; }
    void SetGameSaved(int saved) { GameSaved = saved; }

    void SetWhiteClock(long ms) { WhiteClock = ms; }
    void SetBlackClock(long ms) { BlackClock = ms; }
    long GetWhiteClock() const { return WhiteClock; }
    long GetBlackClock() const { return BlackClock; }
    void SetWhiteStart(long ms);
    void SetBlackStart(long ms);
    long GetWhiteClockHistory(int index) const;
    long GetBlackClockHistory(int index) const;

    void SetResigned(int side) { Resigned = side; }
    void SetDrawAgreed(int flag) { DrawAgreed = flag; }
    int GetResigned() const { return Resigned; }
    int GetDrawAgreed() const { return DrawAgreed; }

    // The tags, comments and glyphs the game came with or was given.
    TGameRecord& Record() { return GameRecord; }
    const TGameRecord& Record() const { return GameRecord; }

    static char ToPieceChar(int code);
    static int ToPieceValue(char letter);

    // Playing through the game.
    void BackUpBoard(int restore);
    void TakeBackMove();
    void ReplayMove();
    void TakeBackAllMoves();
    void ReplayAllMoves();
    int ThirdRepetition();
    // Whether a repetition also needs the same castling flags and en-passant file, as hosts that check a
    // draw claim require; by default the men and the side to move alone count.
    void SetRepetitionNeedsSameRights(bool needed) { RepetitionNeedsSameRights = needed; }
    TMoveList GetPreviousMoves() const;

    // Notation.
    std::string GetFEN(int zeroCounters, int compact) const;
    static int TranslateFenToBoard(std::string_view fen, TPosition& position);
    int TranslateAlgebraicMove(std::string_view text, TMove& move);
    std::string TranslateMoveToAlgebraic(TMove move);

  protected:
    bool BlackToMove() const { return Board[SideToMove] != 0; }
    void SwitchSide() { Board[SideToMove] = BlackToMove() ? 0 : 1; }
    bool IsEmpty(int square) const { return Board[square] == Empty; }
    // Plays a candidate on the position, keeps it when the mover's king is then safe, and restores.
    void AddCandidate(TMoveList& list, int from, int to);
    // Attack test for castling: the king stands on 'via' instead of 'home' while IsCheck asks.
    bool SquareAttackedForKing(int home, int via);
    // Common last step of every verification: does the move leave the mover's king attacked?
    int LeavesKingInCheck(TMove move);
    void RecordMove(const TMove& move);
    void RebuildToCurrentMove();

    TPosition Board{};
    std::vector<TMove> MoveHistory;      // index 0 unused, moves from 1
    std::vector<long> WhiteClockHistory; // entry 0 is the start value
    std::vector<long> BlackClockHistory;
    TPosition InitialBoard{};
    int GameSaved = 1;
    int CurrentMove = 0;
    int TotalMoves = 0;
    TPosition BackupBoard{};
    int Resigned = 2;
    int DrawAgreed = 0;
    long WhiteClock = 0;
    long BlackClock = 0;
    int OriginalPosition = 1;
    bool RepetitionNeedsSameRights = false;
    TGameRecord GameRecord;

  private:
    void AddMove(TMoveList& list, int fromFile, int fromRank, int toFile, int toRank);
    void AddCastlingMoves(TMoveList& list, int square);
};

// The sentence shown for a verification code.
std::string GetReason(int code);
