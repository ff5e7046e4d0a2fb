#include "app/yarvo_window.h"

#include <map>

namespace {

using TPlainCommand = void (TYarvoWindow::*)();
using TIdCommand = void (TYarvoWindow::*)(unsigned int);
using TEnabler = void (TYarvoWindow::*)(TCommandEnabler&);

// A command's handler (with or without its id) and the enabler that greys or ticks its menu item.
struct TCommandEntry {
    TPlainCommand Plain = nullptr;
    TIdCommand WithId = nullptr;
    TEnabler Enabler = nullptr;
};

TCommandEntry Plain(TPlainCommand handler, TEnabler enabler = nullptr) {
    return {handler, nullptr, enabler};
}
TCommandEntry WithId(TIdCommand handler, TEnabler enabler = nullptr) {
    return {nullptr, handler, enabler};
}

using W = TYarvoWindow;

std::map<unsigned int, TCommandEntry> BuildCommands() {
    std::map<unsigned int, TCommandEntry> commands{
        {CmIdNewGame, Plain(&W::CmNewGame)},
        {CmIdLoadGame, Plain(&W::CmLoadGame)},
        {CmIdSaveGame, Plain(&W::CmSaveGame, &W::CeSaveEnabler)},
        {CmIdSaveGameAsPGN, Plain(&W::CmSaveGameAsPGN, &W::CeSaveEnabler)},
        {CmIdLoadPosition, Plain(&W::CmLoadPosition)},
        {CmIdSavePosition, Plain(&W::CmSavePosition)},
        {CmIdExit, Plain(&W::CmExit)},
        {CmIdTakeBackOneMove, Plain(&W::CmTakeBackOneMove, &W::CeTakeBackOneMove)},
        {CmIdReplayOneMove, Plain(&W::CmReplayOneMove, &W::CeReplayOneMove)},
        {CmIdTakeBackAll, Plain(&W::CmTakeBackAllMoves, &W::CeTakeBackAllMoves)},
        {CmIdReplayAll, Plain(&W::CmReplayAllMoves, &W::CeReplayAllMoves)},
        {CmIdResign, Plain(&W::CmResign, &W::CeResignOrOfferDraw)},
        {CmIdOfferDraw, Plain(&W::CmOfferDraw, &W::CeResignOrOfferDraw)},
        {CmIdPlayBest, Plain(&W::CmPlayBest, &W::CeIsSearching)},
        {CmIdStopSearch, Plain(&W::CmStopSearch, &W::CeIsSearching)},
        {CmIdPieceSlide, WithId(&W::CmOptionToggler, &W::CePieceSlide)},
        {CmIdAllMessages, WithId(&W::CmOptionToggler, &W::CeMessages)},
        {CmIdShowAnalysis, WithId(&W::CmOptionToggler, &W::CeShowAnalysis)},
        {CmIdAutoSave, WithId(&W::CmOptionToggler, &W::CeAutoSave)},
        {CmIdAutoFlag, WithId(&W::CmOptionToggler, &W::CeFlag)},
        {CmIdComputerWhite, WithId(&W::CmOptionToggler, &W::CeComputerWhite)},
        {CmIdComputerBlack, WithId(&W::CmOptionToggler, &W::CeComputerBlack)},
        {CmIdSwitchSides, WithId(&W::CmOptionToggler)},
        {CmIdComputerOptions, Plain(&W::CmComputerOptions, &W::CeIsNotSearching)},
        {CmIdSaveOptions, WithId(&W::CmOptionToggler)},
        {CmIdRestoreDefaults, WithId(&W::CmOptionToggler)},
        {CmIdInvertBoard, WithId(&W::CmDisplayChangeToggler, &W::CeInvertBoard)},
        {CmIdVerboseLog, WithId(&W::CmLogsToggler, &W::CeVerbose)},
        {CmIdTimingsLog, WithId(&W::CmLogsToggler, &W::CeTimings)},
        {CmIdPrincipalVariationLog, WithId(&W::CmLogsToggler, &W::CePV)},
        {CmIdChess, WithId(&W::CmVariantSelect, &W::CeChess)},
        {CmIdShatranj, WithId(&W::CmVariantSelect, &W::CeShatranj)},
        {CmIdKinglet, WithId(&W::CmVariantSelect, &W::CeKinglet)},
        {CmIdSelfTake, WithId(&W::CmVariantSelect, &W::CeSelfTake)},
        {CmIdSetupBoard, Plain(&W::CmSetupBoard, &W::CeSetup)},
        {CmIdAnalyseLog, Plain(&W::CmAnalysePGN)},
        {CmIdCreateOpeningBook, Plain(&W::CmCreateOpeningBook)},
        {CmIdRunTestSuite, Plain(&W::CmRunTestSuite)},
        {CmIdAbout, WithId(&W::CmHelp)},
    };
    for (unsigned int id : {CmIdChangePieces, CmIdChangeChessboard, CmIdBackgroundStyle, CmIdWhiteColour,
                            CmIdBlackColour, CmIdAnalysisBoxColour, CmIdMoveBoxColour, CmIdBackgroundColour,
                            CmIdAnalysisTextColour, CmIdMoveBoxTextColour, CmIdDefaultStyle})
        commands[id] = WithId(&W::CmDisplayChangeToggler);
    for (unsigned int id = CmIdBlackPawn; id <= CmIdAbortSetup; ++id) commands[id] = WithId(&W::CmAddPiece);
    return commands;
}

const std::map<unsigned int, TCommandEntry>& Commands() {
    static const std::map<unsigned int, TCommandEntry> commands = BuildCommands();
    return commands;
}

} // namespace

// An unknown id is greyed, so a menu never offers what nothing handles.
TCommandEnabler TYarvoWindow::CommandState(unsigned int id) {
    TCommandEnabler state(id);
    auto entry = Commands().find(id);
    if (entry == Commands().end())
        state.Enable(false);
    else if (entry->second.Enabler)
        (this->*entry->second.Enabler)(state);
    return state;
}

void TYarvoWindow::EvCommand(unsigned int id) {
    auto entry = Commands().find(id);
    if (entry == Commands().end() || !CommandState(id).Enabled) return;
    if (entry->second.Plain)
        (this->*entry->second.Plain)();
    else
        (this->*entry->second.WithId)(id);
}
