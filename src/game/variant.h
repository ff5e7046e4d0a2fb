#pragma once

// The games the program plays, as the options file, the native game file and the searchers number them.
enum GameVariant : int { ChessVariant = 1, KingletVariant = 2, ShatranjVariant = 3, SelfTakeVariant = 4 };
