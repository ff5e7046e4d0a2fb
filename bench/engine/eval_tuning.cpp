// Fits the evaluation's positional weights to the results of master games: every quiet position of a game
// is scored by the evaluation, the score is turned into an expected result by a logistic curve, and each
// weight is moved while the mean squared difference to the games' results falls. Every tenth game is kept
// out of the fit, to show whether the gain holds on games the fit has not seen.
//   bench_eval_tuning [passes] [pgn files ...]   (default: 10 passes over ../shared/data/pgn/masters)
// bench/engine/selfplay_games.sh plays the engine against itself for more games to fit to.
#include "engine/chess_searcher.h"
#include "game/pgn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TSample {
    std::array<unsigned int, SearchPositionSize> Position;
    float Result; // White's: 1, 0.5 or 0
};

struct TSamples {
    std::vector<TSample> Fit;
    std::vector<TSample> Check;
};

// The reader delivers a result without its leading digit, as it strips move numbers: "-0" is 1-0.
bool ResultOf(const std::string& token, float& result) {
    if (token == "-0")
        result = 1.0f;
    else if (token == "-1")
        result = 0.0f;
    else if (token == "/2-1/2")
        result = 0.5f;
    else
        return false;
    return true;
}

// A position is quiet when its side is not in check and neither the move that led to it nor the move
// played from it takes a man or promotes; the opening's first moves are left out.
void AddGame(TChessBoard& game, float result, TChessSearcher& searcher, std::vector<TSample>& into) {
    game.TakeBackAllMoves();
    const int total = game.TotalMovesMade();
    bool lastQuiet = true;
    for (int ply = 0; ply < total; ++ply) {
        const TMove next = game.GetMove(ply + 1);
        const bool nextQuiet = next.Captured == Empty && next.Promote == 0;
        if (ply >= 16 && lastQuiet && nextQuiet && game.IsCheck() == 0 &&
            searcher.SetInitialPosition(TChessBoard(game.GetPosition())) == 1) {
            TSample sample;
            std::copy(searcher.RootPosition, searcher.RootPosition + SearchPositionSize,
                      sample.Position.begin());
            sample.Result = result;
            into.push_back(sample);
        }
        lastQuiet = nextQuiet;
        game.ReplayMove();
    }
}

void ReadGames(const std::string& path, TChessSearcher& searcher, TSamples& samples, int& games) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return;
    }
    TPGNReader reader;
    TChessBoard game;
    for (;;) {
        const TPGNLoadStop stop = LoadPGNGame(game, reader, file);
        float result;
        if (!stop.Refused && game.TotalMovesMade() > 0 && ResultOf(stop.Token, result))
            AddGame(game, result, searcher, ++games % 10 == 0 ? samples.Check : samples.Fit);
        if (stop.Code == PGNEndOfFile) break;
    }
    std::fclose(file);
}

double MeanError(TChessSearcher& searcher, std::vector<TSample>& samples, double scale) {
    double sum = 0;
    for (TSample& sample : samples) {
        int score = searcher.Evaluate(sample.Position.data(), -32000, 32000);
        if (sample.Position[SideToMove] != 0) score = -score;
        const double expected = 1.0 / (1.0 + std::pow(10.0, -scale * score / 400.0));
        sum += (sample.Result - expected) * (sample.Result - expected);
    }
    return sum / static_cast<double>(samples.size());
}

// The curve's steepness that best fits the weights as they stand.
double FitScale(TChessSearcher& searcher, std::vector<TSample>& samples) {
    double best = 1.0, bestError = 1e9;
    for (double scale = 0.3; scale <= 2.0; scale += 0.05) {
        const double error = MeanError(searcher, samples, scale);
        if (error < bestError) bestError = error, best = scale;
    }
    return best;
}

struct TWeight {
    std::string Name;
    int* Value;
    int Step;
    // Penalties that a fit could turn into rewards for what they punish stay at 0 or above.
    bool NeverBelowZero = false;
};

std::vector<TWeight> WeightsOf(TEvalWeights& w) {
    std::vector<TWeight> list = {
        {"MinorAtHome", &w.MinorAtHome, 10, true},
        {"NothingDeveloped", &w.NothingDeveloped, 30},
        {"CentreOccupied", &w.CentreOccupied, 10},
        {"RookOpenSquare", &w.RookOpenSquare, 2},
        {"RooksOnFile", &w.RooksOnFile, 20},
        {"RooksOnRank", &w.RooksOnRank, 20},
        {"RookOnSeventh", &w.RookOnSeventh, 20},
        {"RookHalfOpenFile", &w.RookHalfOpenFile, 20},
        {"RookOpenFile", &w.RookOpenFile, 20},
        {"BishopOpenSquare", &w.BishopOpenSquare, 4},
        {"ShelterIntruder", &w.ShelterIntruder, 20},
        {"ShelterQueen", &w.ShelterQueen, 30},
        {"DoubledPawn", &w.DoubledPawn, 20},
        {"IsolatedPawn", &w.IsolatedPawn, 20},
        {"KingNearPasser", &w.KingNearPasser, 10},
        {"BishopPair", &w.BishopPair, 40},
        {"CentralKing", &w.CentralKing, 15},
        {"UncastledKingMoved", &w.UncastledKingMoved, 30},
        {"KingRookMoved", &w.KingRookMoved, 20, true},
        {"QueenRookMoved", &w.QueenRookMoved, 20, true},
        {"EndgamePawnPlacement", &w.EndgamePawnPlacement, 1},
        {"UnstoppablePasser", &w.UnstoppablePasser, 50},
        {"KnightAttackUnits", &w.KnightAttackUnits, 1},
        {"BishopAttackUnits", &w.BishopAttackUnits, 1},
        {"RookAttackUnits", &w.RookAttackUnits, 1},
        {"QueenAttackUnits", &w.QueenAttackUnits, 1},
        {"KingDanger", &w.KingDanger, 4},
    };
    const std::pair<const char*, TTaperedWeight*> tapered[] = {
        {"KnightMobility", &w.KnightMobility}, {"KnightOutpost", &w.KnightOutpost},
        {"BishopOutpost", &w.BishopOutpost},   {"OutpostGuarded", &w.OutpostGuarded},
        {"BackwardPawn", &w.BackwardPawn},     {"CandidatePasser", &w.CandidatePasser},
    };
    for (const auto& [name, weight] : tapered) {
        list.push_back({std::string(name) + ".Mg", &weight->Mg, 10});
        list.push_back({std::string(name) + ".Eg", &weight->Eg, 10});
    }
    static const char* passed[] = {"",
                                   "",
                                   "PassedPawn[2]",
                                   "PassedPawn[3]",
                                   "PassedPawn[4]",
                                   "PassedPawn[5]",
                                   "PassedPawn[6]",
                                   "PassedPawn[7]"};
    for (int rank = 2; rank <= 7; ++rank) list.push_back({passed[rank], &w.PassedPawn[rank], 50});
    for (int rank = 4; rank <= 7; ++rank)
        list.push_back({"StormPawn[" + std::to_string(rank) + "]", &w.StormPawn[rank], 50});
    list.push_back({"StoppedStormPawn", &w.StoppedStormPawn, 20});
    return list;
}

// Moves each weight by its step while that lowers the error; a pass that finds nothing halves the steps,
// down to 1. Prints the weights after each pass.
void Tune(TChessSearcher& searcher, TSamples& samples, double scale, int passes) {
    std::vector<TWeight> weights = WeightsOf(searcher.EvalWeights);
    double error = MeanError(searcher, samples.Fit, scale);
    for (int pass = 1; pass <= passes; ++pass) {
        bool improved = false;
        for (TWeight& weight : weights)
            for (int direction : {1, -1}) {
                *weight.Value += direction * weight.Step;
                if (weight.NeverBelowZero && *weight.Value < 0) {
                    *weight.Value -= direction * weight.Step;
                    continue;
                }
                const double tried = MeanError(searcher, samples.Fit, scale);
                if (tried < error) {
                    error = tried;
                    improved = true;
                    break;
                }
                *weight.Value -= direction * weight.Step;
            }
        std::printf("pass %d: fit %.6f, held out %.6f;", pass, error,
                    MeanError(searcher, samples.Check, scale));
        for (const TWeight& weight : weights) std::printf(" %s %d", weight.Name.c_str(), *weight.Value);
        std::printf("\n");
        std::fflush(stdout);
        if (improved) continue;
        bool finest = true;
        for (TWeight& weight : weights) {
            finest &= weight.Step == 1;
            weight.Step = std::max(weight.Step / 2, 1);
        }
        if (finest) break;
    }
}

} // namespace

int main(int argc, char** argv) {
    const int passes = argc > 1 ? std::atoi(argv[1]) : 10;
    std::vector<std::string> files(argv + std::min(argc, 2), argv + argc);
    if (files.empty()) {
        const std::filesystem::path masters = std::filesystem::path(YARVO_SHARED_DATA) / "pgn" / "masters";
        if (!std::filesystem::is_directory(masters)) {
            std::printf("no games: %s is absent\n", masters.c_str());
            return 0;
        }
        for (const auto& entry : std::filesystem::directory_iterator(masters))
            if (entry.path().extension() == ".pgn") files.push_back(entry.path());
    }
    TChessSearcher searcher(1);
    TSamples samples;
    int games = 0;
    for (const std::string& file : files) ReadGames(file, searcher, samples, games);
    if (samples.Fit.empty() || samples.Check.empty()) {
        std::printf("too few positions in %d games\n", games);
        return 1;
    }
    const double scale = FitScale(searcher, samples.Fit);
    std::printf("%d games, %zu positions to fit, %zu held out; curve scale %.2f\n", games, samples.Fit.size(),
                samples.Check.size(), scale);
    std::printf("start: fit %.6f, held out %.6f\n", MeanError(searcher, samples.Fit, scale),
                MeanError(searcher, samples.Check, scale));
    Tune(searcher, samples, scale, passes);
    return 0;
}
