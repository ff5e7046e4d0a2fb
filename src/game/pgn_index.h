#pragma once
#include "game/pgn_reader.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// One game of a PGN collection as a list shows it: where it begins in the file and its main tags.
struct TPGNGameEntry {
    long Offset = 0;
    std::string White;
    std::string Black;
    std::string Result;
    std::string Event;
    std::string Date;
    // The value of the game's Variant tag, empty when it has none.
    std::string Variant;
    // Half-moves of the move text, counted without playing them; a game that holds an illegal move loads
    // only the moves before it.
    int HalfMoves = 0;
};

// Reads a PGN file into a list of its games, a slice at a time so that a caller can show its progress
// and stay responsive on a large collection. Games are split where the loader splits them: a tag after
// move text begins the next game, so each offset loads the game listed there.
class TPGNIndexer {
  public:
    explicit TPGNIndexer(const std::string& fileName);
    bool IsOpen() const { return File != nullptr; }
    // Reads on for at most this many tags and moves; false once the whole file has been read.
    bool Step(int tokens);
    // How far the reading has come, in bytes, and the size of the file.
    long BytesDone() const;
    long FileSize() const { return Size; }
    const std::vector<TPGNGameEntry>& Games() const { return Entries; }
    std::vector<TPGNGameEntry> TakeGames() { return std::move(Entries); }

  private:
    void BeginGame(long offset);
    void ReadTag(const std::string& line);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> File;
    long Size = 0;
    TPGNReader Reader;
    std::vector<TPGNGameEntry> Entries;
    bool MoveTextSeen = true; // so the first tag or move begins the first game
    bool Finished = false;
};

// The whole file at once; empty when it cannot be read.
std::vector<TPGNGameEntry> IndexPGNFile(const std::string& fileName);
