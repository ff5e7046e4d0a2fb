#pragma once

// Where play for a host differs from play in the window: the front end hands the controller one of these,
// and each field names one difference.
struct TPlayRules {
    // The clocks are what the host last said: no increment or new period is added when a move is played,
    // and the computer's move starts from the clock as it stands, not the one recorded for its ply.
    bool HostSetsClocks = false;
    // The search keeps its own time (the host's commands arrive between moves, not through a window timer).
    bool SearchKeepsOwnTime = false;
    // A new game is chess with the computer as Black, without a dialog; the options file keeps its variant.
    bool NewGameIsChessAsBlack = false;
    // The user picks the piece a pawn of theirs promotes to.
    bool UserChoosesPromotion = true;
    // The computer's moves slide across the picture.
    bool SlidesComputerMoves = true;
    // A finished game and the draw offer with bare kings go to the listener instead of a Game Over box.
    bool ResultsToListener = false;
    // Closing needs no saved game: nobody can choose a file, and the host's quit must end the program.
    bool ClosesUnsaved = false;
    // The options file is read at start; a host that sets everything itself reads none.
    bool ReadsOptionsFile = true;
    // A position repeats only with the same castling and en-passant rights too: a host forfeits a draw
    // claimed for men that stood alike with other rights, and a game that is not over must go on.
    bool RepetitionNeedsSameRights = false;

    static TPlayRules Window() { return {}; }
    static TPlayRules Engine() {
        TPlayRules rules;
        rules.HostSetsClocks = true;
        rules.SearchKeepsOwnTime = true;
        rules.NewGameIsChessAsBlack = true;
        rules.UserChoosesPromotion = false;
        rules.SlidesComputerMoves = false;
        rules.ResultsToListener = true;
        rules.ClosesUnsaved = true;
        rules.RepetitionNeedsSameRights = true;
        return rules;
    }
};
