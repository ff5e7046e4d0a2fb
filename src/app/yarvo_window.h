#pragma once
#include "app/command_ids.h"
#include "app/window_events.h"
#include "control/game_controller.h"
#include "control/platform.h"

// The main window: menus and their enablers, mouse and keys, the file commands, board setup, the option
// and display toggles and the dialogs. It owns the game controller and hands the play commands on to it;
// it reaches the windowing system only through its platform, so it runs the same in the Qt window and
// under the scripted platform of the tests. Members live in the file of their concern:
// app/window_lifecycle.cpp, app/command_table.cpp, app/command_enablers.cpp, app/mouse_input.cpp,
// app/option_toggles.cpp, app/variant_switch.cpp, app/polyglot_commands.cpp,
// app/computer_options_command.cpp, app/level_commands.cpp, app/file_commands.cpp,
// app/clipboard_commands.cpp, app/board_setup.cpp, app/setup_checks.cpp, app/move_list_commands.cpp,
// app/logs.cpp, app/window_game_events.cpp.
class TYarvoWindow : public TGameEvents {
  public:
    TYarvoWindow(TPlatform& platform, TSession& session);
    ~TYarvoWindow() override;
    TYarvoWindow(const TYarvoWindow&) = delete;
    TYarvoWindow& operator=(const TYarvoWindow&) = delete;

    // Life cycle: the game's, which offers this window's Save Game on closing; the Polyglot book of the
    // user's preferences is opened first.
    void SetupWindow() {
        UsePreferredPolyglotBook();
        UsePreferredStrengthLevel();
        Game.Start();
    }
    bool CanClose() { return Game.CanClose(); }
    // Asks the window to close: closes it when CanClose allows.
    void CloseWindow() { Game.CloseWindow(); }
    void CmExit() { CloseWindow(); }
    bool IsClosed() const { return Game.IsClosed(); }

    // The Logs menu.
    void CmLogsToggler(unsigned int command);

    // Menu commands, accelerators and context-menu choices by id (app/command_table.cpp); a greyed
    // command does nothing.
    void EvCommand(unsigned int id);
    TCommandEnabler CommandState(unsigned int id);

    // Mouse and keys (app/mouse_input.cpp).
    void EvLButtonDown(int x, int y);
    void EvRButtonDown(int x, int y);
    void EvKeyDown(unsigned int key);
    int SelectedSquareIndex(int file, int rank) const;
    // A move picked in the move list: the position after that many half-moves, reached as take-back and
    // replay reach it (app/move_list_commands.cpp).
    void GoToMove(int halfMove);
    // Opens the right button's menus; null where the window has none (scripted tests).
    TContextMenus* ContextMenus = nullptr;

    // Option and display toggles, the variant switch, help (app/option_toggles.cpp,
    // app/variant_switch.cpp).
    void CmOptionToggler(unsigned int id);
    void CmDisplayChangeToggler(unsigned int id);
    // The marks on the board: flips one, keeps it in the user's preferences and redraws.
    void CmBoardMarkToggler(unsigned int id);
    void CmVariantSelect(unsigned int id);
    void CmHelp(unsigned int id);
    // The Polyglot book (app/polyglot_commands.cpp): chosen, cleared, and written from PGN files. The
    // book chosen is kept in the user's preferences; a book that is refused is named with its fault.
    void UsePreferredPolyglotBook();
    void CmChoosePolyglotBook();
    void CmClearPolyglotBook();
    void CmCreatePolyglotBook();
    // Ticks Choose while a Polyglot book is in use; greys Clear while none is.
    void CePolyglotBook(TCommandEnabler& ce);
    // Turns analysis mode on or off.
    void CmAnalysisMode() { Game.SetAnalysing(!Game.Analysing()); }
    // Analyse Game (app/analyse_game_command.cpp): the time per move from a dialog, then the
    // controller's analysis; greyed while a search, a long job or the setup runs, or the game has no move.
    void CmAnalyseGame();
    void CeAnalyseGame(TCommandEnabler& ce);
    // The computer-play options dialogs (app/computer_options_command.cpp), and the strongest settings
    // as one choice, ticked while they are in use and greyed while the computer thinks.
    void CmComputerOptions();
    void CmStrongestSettings();
    void CeStrongestSettings(TCommandEnabler& ce);
    // The Level menu (app/level_commands.cpp): the computer's strength level, kept in the user's
    // preferences and ticked while in use.
    void UsePreferredStrengthLevel();
    void CmStrengthLevel(unsigned int id);
    void CeStrengthLevel(TCommandEnabler& ce);

    // Enablers of the menu items (app/command_enablers.cpp).
    void CeSaveEnabler(TCommandEnabler& ce);
    void CeTakeBackOneMove(TCommandEnabler& ce);
    void CeReplayOneMove(TCommandEnabler& ce);
    void CeTakeBackAllMoves(TCommandEnabler& ce);
    void CeReplayAllMoves(TCommandEnabler& ce);
    void CeResignOrOfferDraw(TCommandEnabler& ce);
    void CeIsSearching(TCommandEnabler& ce);
    void CePlayBest(TCommandEnabler& ce);
    void CeAnalysisMode(TCommandEnabler& ce);
    void CeHint(TCommandEnabler& ce);
    void CeIsNotSearching(TCommandEnabler& ce);
    void CePieceSlide(TCommandEnabler& ce);
    void CeMessages(TCommandEnabler& ce);
    void CeShowAnalysis(TCommandEnabler& ce);
    void CeAutoSave(TCommandEnabler& ce);
    void CeFlag(TCommandEnabler& ce);
    void CeComputerWhite(TCommandEnabler& ce);
    void CeComputerBlack(TCommandEnabler& ce);
    void CeInvertBoard(TCommandEnabler& ce);
    // Ticks a mark of the board that is on.
    void CeBoardMark(TCommandEnabler& ce);
    void CeVerbose(TCommandEnabler& ce);
    void CeTimings(TCommandEnabler& ce);
    void CePV(TCommandEnabler& ce);
    void CeChess(TCommandEnabler& ce);
    void CeShatranj(TCommandEnabler& ce);
    void CeKinglet(TCommandEnabler& ce);
    void CeSelfTake(TCommandEnabler& ce);
    void CeSetup(TCommandEnabler& ce);

    // File commands (app/file_commands.cpp).
    void CmSaveGame();
    void CmSaveGameAsPGN();
    void CmSavePosition();
    void CmLoadGame();
    void CmLoadPosition();

    // The Edit menu: the position as FEN and the game as PGN to the clipboard, and a FEN or a PGN game
    // from it (app/clipboard_commands.cpp).
    void CmCopyPosition();
    void CmCopyGame();
    void CmPaste();

    // Board setup (app/board_setup.cpp, app/setup_checks.cpp).
    void CmSetupBoard();
    void CmAddPiece(unsigned int id);
    // Non-zero when SetupPosition is acceptable for the variant; a refusal has been shown.
    int VerifySetupPosition(int variant);
    // The setup palette's piece (Empty for the eraser, 0 for none): in setup mode the left button puts
    // it on the square under the point (app/mouse_input.cpp).
    void PlaceSetupPiece(int x, int y);
    int SetupPiece = 0;

    // Shows the variant, the computer's sides and the game's file in the title when they changed
    // (app/window_title.cpp); the window calls it after every command, click and key.
    void RefreshTitle();
    // The game now belongs to this file: it was loaded from or saved to it.
    void NameGameFile(const std::string& path);

    // What the game tells its listener (app/window_game_events.cpp): the title follows the game as the
    // computer plays and as results are announced (the game shows its "Game Over" box itself).
    void MovePlayed(TMove move) override;
    void GameEnded(int status) override;
    void DrawOffered() override;
    // A failed write of the game's own is shown in a box; the game offers this window's Save Game when
    // the program closes on an unsaved game.
    void WriteFailed(const TWriteFailure& failure) override;
    void SaveGameAsked() override;

    TPlatform& Platform;
    TSession& Session;
    TGameController Game;
    // The square of the set-up board the setup menu acts on.
    int SetupFile = 0;
    int SetupRank = 0;

  private:
    std::string GameFile;
    int GameFileNumber = -1;
    std::string ShownTitle;
    // Steps of CmOptionToggler: one side given to or taken from the computer, and both sides exchanged.
    void ToggleComputerSide(int& computerPlays, int side);
    void SwitchSides();
    // The switch of the board marks that the command flips; null for another command.
    bool* BoardMarkOf(unsigned int id);
};
