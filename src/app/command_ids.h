#pragma once

// The numbers of the menu, accelerator and context-menu commands, as the resources name them.
enum TCommandId : unsigned int {
    CmIdNewGame = 101,
    CmIdTakeBackOneMove = 102,
    CmIdReplayOneMove = 103,
    CmIdTakeBackAll = 104,
    CmIdReplayAll = 105,
    CmIdSaveGame = 106,
    CmIdLoadGame = 107,
    CmIdPieceSlide = 108,
    CmIdComputerWhite = 109,
    CmIdComputerBlack = 110,
    CmIdComputerOptions = 111,
    CmIdPlayBest = 112,
    CmIdStopSearch = 113,
    CmIdDefaultStyle = 114,
    CmIdAllMessages = 115,
    CmIdShowAnalysis = 116,
    CmIdAutoSave = 117,
    CmIdSwitchSides = 118,
    CmIdChangePieces = 119,
    CmIdChangeChessboard = 120,
    CmIdAnalysisBoxColour = 121,
    CmIdWhiteColour = 122,
    CmIdBlackColour = 123,
    CmIdBackgroundColour = 124,
    CmIdChess = 125,
    CmIdMoveBoxColour = 126,
    CmIdBackgroundStyle = 127,
    CmIdAnalysisTextColour = 128,
    CmIdMoveBoxTextColour = 129,
    CmIdShatranj = 130,
    CmIdAbout = 131,
    CmIdKinglet = 132,
    CmIdSetupBoard = 133,
    CmIdSaveOptions = 134,
    CmIdAnalyseLog = 135,
    CmIdSelfTake = 136,
    CmIdExit = 139,
    CmIdBlackPawn = 1101,
    CmIdWhitePawn = 1102,
    CmIdWhiteKnight = 1103,
    CmIdWhiteBishop = 1104,
    CmIdWhiteRook = 1105,
    CmIdWhiteQueen = 1106,
    CmIdWhiteKing = 1107,
    CmIdBlackKnight = 1108,
    CmIdBlackBishop = 1109,
    CmIdBlackRook = 1110,
    CmIdBlackQueen = 1111,
    CmIdBlackKing = 1112,
    CmIdClearBoard = 1113,
    CmIdExitSetup = 1114,
    CmIdClearSquare = 1115,
    CmIdAbortSetup = 1116,
    CmIdCreateOpeningBook = 40001,
    CmIdInvertBoard = 40002,
    CmIdSaveGameAsPGN = 40003,
    CmIdSavePosition = 40004,
    CmIdVerboseLog = 40005,
    CmIdTimingsLog = 40006,
    CmIdPrincipalVariationLog = 40007,
    CmIdResign = 40008,
    CmIdOfferDraw = 40009,
    CmIdAutoFlag = 40010,
    CmIdLoadPosition = 40011,
    CmIdRestoreDefaults = 40013,
    CmIdRunTestSuite = 40015,
    CmIdCopyPosition = 40020,
    CmIdCopyGame = 40021,
    CmIdPaste = 40022,
    // The Display menu's marks on the board, kept in the user's preferences.
    CmIdMarkLastMove = 40023,
    CmIdShowCoordinates = 40024,
    CmIdBrightSelection = 40025,
    // The Display menu's switches of the window around the picture, which the Qt window answers itself:
    // the move list panel, and a smooth scale of the picture between whole factors.
    CmIdMoveList = 40026,
    CmIdSmoothScaling = 40027,
    // Book moves from a Polyglot book named in the user's preferences, and writing one from PGN files.
    CmIdChoosePolyglotBook = 40050,
    CmIdClearPolyglotBook = 40051,
    CmIdCreatePolyglotBook = 40052,
    // The computer thinking on the board's position for either side, and its move for the player.
    CmIdAnalysisMode = 40060,
    CmIdHint = 40061,
    // The searcher's score of every position of the game, shown as a graph beside the move list.
    CmIdAnalyseGame = 40053,
    // Null move and history on in the computer-play settings, at one stroke.
    CmIdStrongestSettings = 40080,
    // The human strength levels, kept in the user's preferences: Off (full strength), then level 1 to
    // 10 at CmIdLevelOff + the level.
    CmIdLevelOff = 40090,
    CmIdLevelLast = 40100,
};

// What a menu item shows: greyed or not, ticked or not. Enablers set it each time the menu opens.
struct TCommandEnabler {
    explicit TCommandEnabler(unsigned int id) : Id(id) {}
    void Enable(bool on) { Enabled = on; }
    void SetCheck(bool on) { Checked = on; }

    // Fixed at construction, so a handler shared by several items can look up which one it is
    // answering for.
    const unsigned int Id;
    // Stays true for handlers that only set a tick.
    bool Enabled = true;
    bool Checked = false;
};
