/*
 * Maps a command id to the member function that carries it out and to the enabler that sets the
 * state of its menu item. BuildCommands fills the table, Commands keeps one copy of it, and the
 * two TYarvoWindow methods look ids up there. CommandState works out whether an item can be used,
 * and EvCommand asks it before running the handler, so a menu item and its command follow the same
 * rule.
 */
#include "app/yarvo_window.h"

#include <map>

namespace {

using TPlainCommand = void (TYarvoWindow::*)();
using TIdCommand = void (TYarvoWindow::*)(unsigned int);
using TEnabler = void (TYarvoWindow::*)(TCommandEnabler&);
using TPlayCommand = void (TGameController::*)();

// A command's handler (the window's, with or without its id, or a play command the game handles) and the
// enabler that greys or ticks its menu item.
struct TCommandEntry {
    // An entry has exactly one of the three handlers set, which the helpers below ensure.
    // EvCommand tests Plain, then Play, and otherwise calls WithId untested, so an entry with no
    // handler would call through a null pointer.
    TPlainCommand Plain = nullptr;
    TIdCommand WithId = nullptr;
    TPlayCommand Play = nullptr;
    // Null for a command with no condition of its own; CommandState then returns the state just as
    // it was constructed.
    TEnabler Enabler = nullptr;
};

// The braces fill the fields by position, so reordering TCommandEntry means changing this helper
// and the two after it.
TCommandEntry Plain(TPlainCommand handler, TEnabler enabler = nullptr) {
    return {handler, nullptr, nullptr, enabler};
}
TCommandEntry WithId(TIdCommand handler, TEnabler enabler = nullptr) {
    return {nullptr, handler, nullptr, enabler};
}
TCommandEntry Play(TPlayCommand handler, TEnabler enabler = nullptr) {
    return {nullptr, nullptr, handler, enabler};
}

using W = TYarvoWindow;
using G = TGameController;

// The list holds the commands written out singly, and the loops after it add the groups that share
// a handler. Those loops assign through the index operator, so an id that is already in the table
// would have its entry replaced without notice.
std::map<unsigned int, TCommandEntry> BuildCommands() {
    std::map<unsigned int, TCommandEntry> commands{
        {CmIdNewGame, Play(&G::CmNewGame)},
        {CmIdLoadGame, Plain(&W::CmLoadGame)},
        {CmIdSaveGame, Plain(&W::CmSaveGame, &W::CeSaveEnabler)},
        {CmIdSaveGameAsPGN, Plain(&W::CmSaveGameAsPGN, &W::CeSaveEnabler)},
        {CmIdLoadPosition, Plain(&W::CmLoadPosition)},
        {CmIdSavePosition, Plain(&W::CmSavePosition)},
        {CmIdCopyPosition, Plain(&W::CmCopyPosition)},
        {CmIdCopyGame, Plain(&W::CmCopyGame, &W::CeSaveEnabler)},
        {CmIdPaste, Plain(&W::CmPaste)},
        {CmIdExit, Plain(&W::CmExit)},
        {CmIdTakeBackOneMove, Play(&G::CmTakeBackOneMove, &W::CeTakeBackOneMove)},
        {CmIdReplayOneMove, Play(&G::CmReplayOneMove, &W::CeReplayOneMove)},
        {CmIdTakeBackAll, Play(&G::CmTakeBackAllMoves, &W::CeTakeBackAllMoves)},
        {CmIdReplayAll, Play(&G::CmReplayAllMoves, &W::CeReplayAllMoves)},
        {CmIdResign, Play(&G::CmResign, &W::CeResignOrOfferDraw)},
        {CmIdOfferDraw, Play(&G::CmOfferDraw, &W::CeResignOrOfferDraw)},
        {CmIdPlayBest, Play(&G::CmPlayBest, &W::CePlayBest)},
        {CmIdStopSearch, Play(&G::CmStopSearch, &W::CeIsSearching)},
        {CmIdAnalysisMode, Plain(&W::CmAnalysisMode, &W::CeAnalysisMode)},
        {CmIdHint, Play(&G::RequestHint, &W::CeHint)},
        {CmIdPieceSlide, WithId(&W::CmOptionToggler, &W::CePieceSlide)},
        {CmIdAllMessages, WithId(&W::CmOptionToggler, &W::CeMessages)},
        {CmIdShowAnalysis, WithId(&W::CmOptionToggler, &W::CeShowAnalysis)},
        {CmIdAutoSave, WithId(&W::CmOptionToggler, &W::CeAutoSave)},
        {CmIdAutoFlag, WithId(&W::CmOptionToggler, &W::CeFlag)},
        {CmIdComputerWhite, WithId(&W::CmOptionToggler, &W::CeComputerWhite)},
        {CmIdComputerBlack, WithId(&W::CmOptionToggler, &W::CeComputerBlack)},
        {CmIdSwitchSides, WithId(&W::CmOptionToggler)},
        {CmIdComputerOptions, Plain(&W::CmComputerOptions, &W::CeIsNotSearching)},
        {CmIdStrongestSettings, Plain(&W::CmStrongestSettings, &W::CeStrongestSettings)},
        {CmIdSaveOptions, WithId(&W::CmOptionToggler)},
        {CmIdRestoreDefaults, WithId(&W::CmOptionToggler)},
        {CmIdInvertBoard, WithId(&W::CmDisplayChangeToggler, &W::CeInvertBoard)},
        {CmIdMarkLastMove, WithId(&W::CmBoardMarkToggler, &W::CeBoardMark)},
        {CmIdShowCoordinates, WithId(&W::CmBoardMarkToggler, &W::CeBoardMark)},
        {CmIdBrightSelection, WithId(&W::CmBoardMarkToggler, &W::CeBoardMark)},
        {CmIdVerboseLog, WithId(&W::CmLogsToggler, &W::CeVerbose)},
        {CmIdTimingsLog, WithId(&W::CmLogsToggler, &W::CeTimings)},
        {CmIdPrincipalVariationLog, WithId(&W::CmLogsToggler, &W::CePV)},
        {CmIdChess, WithId(&W::CmVariantSelect, &W::CeChess)},
        {CmIdShatranj, WithId(&W::CmVariantSelect, &W::CeShatranj)},
        {CmIdKinglet, WithId(&W::CmVariantSelect, &W::CeKinglet)},
        {CmIdSelfTake, WithId(&W::CmVariantSelect, &W::CeSelfTake)},
        {CmIdSetupBoard, Plain(&W::CmSetupBoard, &W::CeSetup)},
        {CmIdAnalyseLog, Play(&G::CmAnalysePGN)},
        {CmIdCreateOpeningBook, Play(&G::CmCreateOpeningBook)},
        {CmIdCreatePolyglotBook, Plain(&W::CmCreatePolyglotBook)},
        {CmIdChoosePolyglotBook, Plain(&W::CmChoosePolyglotBook, &W::CePolyglotBook)},
        {CmIdClearPolyglotBook, Plain(&W::CmClearPolyglotBook, &W::CePolyglotBook)},
        {CmIdRunTestSuite, Play(&G::CmRunTestSuite)},
        {CmIdAnalyseGame, Plain(&W::CmAnalyseGame, &W::CeAnalyseGame)},
        {CmIdAbout, WithId(&W::CmHelp)},
    };
    // These ids need not be consecutive, so they are named one by one. They share a handler that
    // tells them apart by the id it receives, and they have no enabler.
    for (unsigned int id : {CmIdChangePieces, CmIdChangeChessboard, CmIdBackgroundStyle, CmIdWhiteColour,
                            CmIdBlackColour, CmIdAnalysisBoxColour, CmIdMoveBoxColour, CmIdBackgroundColour,
                            CmIdAnalysisTextColour, CmIdMoveBoxTextColour, CmIdDefaultStyle})
        commands[id] = WithId(&W::CmDisplayChangeToggler);
    // Both ends are included, so the level ids must stay consecutive: an unrelated command
    // numbered between them would be sent to CmStrengthLevel.
    for (unsigned int id = CmIdLevelOff; id <= CmIdLevelLast; ++id)
        commands[id] = WithId(&W::CmStrengthLevel, &W::CeStrengthLevel);
    // The same holds from CmIdBlackPawn to CmIdAbortSetup. The range takes in the command that
    // aborts the setup, so CmAddPiece receives that id as well as the pieces.
    for (unsigned int id = CmIdBlackPawn; id <= CmIdAbortSetup; ++id) commands[id] = WithId(&W::CmAddPiece);
    return commands;
}

// The table is built on the first call and shared by later ones. It is const and lives until the
// program ends, so the iterators the callers hold stay valid.
const std::map<unsigned int, TCommandEntry>& Commands() {
    static const std::map<unsigned int, TCommandEntry> commands = BuildCommands();
    return commands;
}

} // namespace

// An unknown id is greyed, so a menu never offers what nothing handles.
TCommandEnabler TYarvoWindow::CommandState(unsigned int id) {
    // The state carries the id because an enabler receives nothing else: CeBoardMark, for one,
    // serves three menu items.
    TCommandEnabler state(id);
    auto entry = Commands().find(id);
    if (entry == Commands().end())
        state.Enable(false);
    else if (entry->second.Enabler)
        (this->*entry->second.Enabler)(state);
    return state;
}

// The enabler runs again at the moment of the command, so one that arrives while its item would be
// greyed does nothing. The test for an unknown id comes first and keeps the end iterator from
// being dereferenced below.
void TYarvoWindow::EvCommand(unsigned int id) {
    auto entry = Commands().find(id);
    if (entry == Commands().end() || !CommandState(id).Enabled) return;
    if (entry->second.Plain)
        (this->*entry->second.Plain)();
    else if (entry->second.Play)
        (Game.*entry->second.Play)();
    else
        (this->*entry->second.WithId)(id);
}
