// The evaluation's terms by themselves: pawn forms, piece activity and king attack, the rule of the square
// and the material that cannot win.
#include "engine/eval_parts.h"
#include "engine/square_rays.h"
#include "engine/variants/shatranj_searcher.h"
#include "searcher_fixture.h"

namespace {

int EvaluateFen(const char* fen) {
    auto searcher = SearcherAt(fen);
    return searcher->Evaluate(searcher->RootPosition, -32000, 32000);
}

struct TPawnsOf {
    TPawnFiles White;
    TPawnFiles Black;
    explicit TPawnsOf(const unsigned int* pos) {
        for (unsigned int i = 1; i <= pos[WhitePawnList]; ++i)
            White.Add(static_cast<int>(pos[WhitePawnList + i]));
        for (unsigned int i = 1; i <= pos[BlackPawnList]; ++i)
            Black.Add(static_cast<int>(pos[BlackPawnList + i]));
    }
};

template <class Searcher = TChessSearcher> TTapered ActivityAt(const char* fen) {
    auto searcher = SearcherAt<Searcher>(fen);
    const unsigned int* pos = searcher->RootPosition;
    const TPawnsOf pawns(pos);
    return ActivityBalance(*searcher, pos, pawns.White, pawns.Black, TPawnAttacks(pos), Occupancy(pos));
}

TTapered FormAt(const char* fen) {
    auto searcher = SearcherAt(fen);
    const unsigned int* pos = searcher->RootPosition;
    const TPawnsOf pawns(pos);
    return PawnFormBalance(*searcher, pawns.White, pawns.Black, TPawnAttacks(pos));
}

struct TFormCase {
    const char* Fen;
    int BackwardWhite;  // White's backward pawns less Black's
    int CandidateRanks; // ranks come of White's candidates less Black's, each counted from its second rank
};

TEST(PawnForm, BackwardAndCandidatePawnsAsTheirNeighboursStand) {
    const TEvalWeights w;
    const TFormCase cases[] = {
        // d3 behind c4 and e4, its stop square d4 guarded by e5: backward; e5 is isolated and blocked.
        {"4k3/8/8/4p3/2P1P3/3P4/8/4K3 w - - 0 1", 1, 0},
        // The same without the guard: nothing; d3 has no enemy pawn ahead on its side files, so it is passed.
        {"4k3/8/8/8/2P1P3/3P4/8/4K3 w - - 0 1", 0, 0},
        // c4 beside b4 (helper) faced by d6 (guard) on an open file: a candidate of rank 4.
        {"4k3/8/3p4/8/1PP5/8/8/4K3 w - - 0 1", 0, 3},
        // The same candidate with a second guard on b6: outnumbered, no candidate.
        {"4k3/8/1p1p4/8/1PP5/8/8/4K3 w - - 0 1", 0, 0},
        // Black's mirror of the first: Black's backward pawn counts against Black.
        {"4k3/8/3p4/2p1p3/4P3/8/8/4K3 w - - 0 1", -1, 0},
    };
    for (const TFormCase& c : cases) {
        const TTapered form = FormAt(c.Fen);
        EXPECT_EQ(form.Mg, -c.BackwardWhite * w.BackwardPawn.Mg + c.CandidateRanks * w.CandidatePasser.Mg)
            << c.Fen;
        EXPECT_EQ(form.Eg, -c.BackwardWhite * w.BackwardPawn.Eg + c.CandidateRanks * w.CandidatePasser.Eg)
            << c.Fen;
    }
}

TEST(Activity, KnightOutpostsAndMobility) {
    const TEvalWeights w;
    // Knight d5 guarded by e4, no black pawn on c or e to drive it away; 8 squares, none held or guarded
    // by a pawn but e4... its squares: b4 b6 c3 c7 e3 e7 f4 f6, all free: 8 - 4 = 4 over the count.
    const TTapered guarded = ActivityAt("4k3/8/8/3N4/4P3/8/8/4K3 w - - 0 1");
    EXPECT_EQ(guarded.Mg, w.KnightOutpost.Mg + w.OutpostGuarded.Mg + 4 * w.KnightMobility.Mg);
    // A black pawn on c7 can come to c6: no outpost; it also guards b6, one square fewer.
    const TTapered driven = ActivityAt("4k3/2p5/8/3N4/4P3/8/8/4K3 w - - 0 1");
    EXPECT_EQ(driven.Mg, 3 * w.KnightMobility.Mg);
}

TEST(Activity, KingAttackNeedsTwoAttackers) {
    const TEvalWeights w;
    // Queen h5 and knight g5 against the king on g8 with pawns f7 g7 h7: both reach squares next to it.
    const TTapered two = ActivityAt("6k1/5ppp/8/6NQ/8/8/8/6K1 w - - 0 1");
    const TTapered queenAlone = ActivityAt("6k1/5ppp/8/7Q/8/8/8/6K1 w - - 0 1");
    const TTapered knightAlone = ActivityAt("6k1/5ppp/8/6N1/8/8/8/6K1 w - - 0 1");
    const int knightMobility = knightAlone.Mg;
    EXPECT_GT(two.Mg - knightMobility, w.KingDanger * 4 * 4 / 16);
    EXPECT_EQ(queenAlone.Mg, 0);
}

TEST(Activity, ShatranjElephantsAndCounsellorsAttackNoKing) {
    // The same men under shatranj: the counsellor (queen's place) and the elephant step differently, so
    // only the knight is scored, and one attacker is no attack.
    const char* fen = "6k1/5ppp/8/6NQ/8/8/8/6K1 w - - 0 1";
    const TTapered shatranj = ActivityAt<TShatranjSearcher>(fen);
    const TTapered chessKnight = ActivityAt("6k1/5ppp/8/6N1/8/8/8/6K1 w - - 0 1");
    EXPECT_EQ(shatranj.Mg, chessKnight.Mg);
}

int StormAt(const char* fen) {
    auto searcher = SearcherAt(fen);
    const unsigned int* pos = searcher->RootPosition;
    const TPawnsOf pawns(pos);
    return PawnStormBalance(searcher->EvalWeights, pos, pawns.White, pawns.Black);
}

TEST(PawnStorm, PawnsComingAtAKingOnAWing) {
    const TEvalWeights w;
    struct TCase {
        const char* Fen;
        int Expected;
    };
    const TCase cases[] = {
        // Black's g4 and h5 against the king on g1: ranks 5 and 4 come, from Black's home.
        {"4k3/8/8/7p/6p1/8/5PPP/6K1 w - - 0 1", -(w.StormPawn[5] + w.StormPawn[4])},
        // g4 stopped by g3: the lesser penalty.
        {"4k3/8/8/8/6p1/6P1/5P1P/6K1 w - - 0 1", -w.StoppedStormPawn},
        // Pawns at home storm nothing, nor do pawns far from the king.
        {"4k3/5ppp/8/8/p7/8/5PPP/6K1 w - - 0 1", 0},
        // A king in the centre is no storm's target.
        {"4k3/8/8/8/4p3/8/8/4K3 w - - 0 1", 0},
        // White's h4 against the black king on h8, counted for White.
        {"7k/6pp/8/8/7P/8/8/4K3 w - - 0 1", w.StormPawn[4]},
    };
    for (const TCase& c : cases) EXPECT_EQ(StormAt(c.Fen), c.Expected) << c.Fen;
}

TEST(RuleOfTheSquare, KingCatchesThePawnOrNot) {
    struct TCase {
        int Pawn, King;
        bool White, PawnToMove, Outruns;
    };
    const TCase cases[] = {
        {15, 24, true, true, true},   // a5, king b4, White to move: the king is one step short
        {15, 24, true, false, false}, // ... Black to move: b5, b6, b7 in time
        {15, 48, true, false, false}, // king d8 stands in the square
        {12, 88, true, true, true},   // a2 with its double step against the king on h8
        {12, 78, true, false, false}, // ... the king on g8, Black to move, reaches a8 in time
        {84, 11, false, true, true},  // Black's h4 against the king on a1
        {84, 51, false, true, false}, // ... on e1, three steps from h1 as the pawn is
        {87, 55, false, true, false}, // Black's h7 with its double step, the king on e5 inside the square
    };
    for (const TCase& c : cases)
        EXPECT_EQ(OutrunsKing(c.Pawn, c.King, c.White, c.PawnToMove), c.Outruns) << c.Pawn << " " << c.King;
}

TEST(DrawnMaterial, MaterialThatCannotWinScoresNearLevel) {
    const char* fens[] = {
        "8/8/p7/4k3/8/8/8/4K1N1 w - - 0 1", // a knight against a pawn: the knight cannot win
        "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1",  // king and pawn, the king in front holds
        "7k/8/8/8/8/8/7P/7K w - - 0 1",     // rook's pawn, the king in the corner
        "8/8/4k3/8/8/8/8/3RK1b1 w - - 0 1", // rook against bishop, no pawns
    };
    for (const char* fen : fens) EXPECT_LE(std::abs(EvaluateFen(fen)), 80) << fen;
    // The attacking king on a key square wins: the score keeps the pawn.
    EXPECT_GE(EvaluateFen("4k3/8/4K3/8/4P3/8/8/8 w - - 0 1"), 80);
}

TEST(DrawnMaterial, OppositeBishopsHalveTheScore) {
    const int same = EvaluateFen("4k3/8/8/4b3/8/2PPP3/8/2B1K3 w - - 0 1");
    const int opposite = EvaluateFen("4k3/8/8/3b4/8/2PPP3/8/2B1K3 w - - 0 1");
    EXPECT_GT(same, 150);
    EXPECT_LT(opposite, same * 2 / 3);
}

} // namespace
