#pragma once
// A game whose own writes fail while it is played, for the tests of what the user or the host is told.
#include "support/game_harness.h"

#include <initializer_list>
#include <string>

class TWriteFailureTest : public TGameTest {
  protected:
    // Plays moves written as "e2e4", each of them legal.
    void Play(std::initializer_list<const char*> moves) {
        for (const char* text : moves) {
            ASSERT_EQ(Game->VerifyMove(Move(text)), 0) << text;
            Game->MakeMove(Move(text));
        }
    }

    // What is told of the auto-saved game of that number when the disk is full.
    std::string AutoSaveText(int number) const {
        return "The auto-saved game could not be written to " +
               Directory.File("AutoSave" + std::to_string(number) + ".yar") + ": File too large.";
    }
};
