/*
 * Checks the searcher's hash table: how a request in kilobytes becomes a power, an entry count and
 * a size in memory, and which entry survives when results compete for a place. The entry tests
 * write with StoreHashMoveDetails and read back with GetHashMoveDetails, with StaleHashTable or
 * ClearHashTable in between. The lock kept inside the position decides whether an entry is its
 * own, so a test that changes a state cell recomputes HashLockCell before it stores or probes.
 * Probing is not neutral: it makes a stale entry fresh, so the order of probes matters.
 */
#include "searcher_fixture.h"
#include "support/temp_directory.h"

namespace {

struct SizingCase {
    int Kilobytes;
    int Power;
    unsigned int Entries;
};

// Entries are the bytes asked divided by 13, rounded down, and the power is the smallest whose
// power of two is not below that count: 1024 KB is 1048576 bytes, so 80659 entries, between 2^16 =
// 65536 and 2^17 = 131072. A request of 0 is the exception, with one entry and power 1.
TEST(HashTable, SizingRule) {
    const SizingCase cases[] = {{1024, 17, 80659}, {0, 1, 1}, {8000, 20, 630153}, {1, 7, 78}};
    for (const SizingCase& c : cases) {
        auto searcher = NewSearcher(c.Kilobytes);
        EXPECT_EQ(searcher->HashPower, c.Power) << c.Kilobytes;
        EXPECT_EQ(searcher->HashEntries, c.Entries) << c.Kilobytes;
    }
    EXPECT_EQ(TSearcher::CalculateHashSize(0), 1);
    EXPECT_EQ(TSearcher::CalculateHashSize(17), 131072);
}

// The sizing rule counts 13 bytes an entry; the table itself takes the memory asked, not 16/13 of it.
TEST(HashTable, TakesTheMemoryAsked) {
    for (int kilobytes : {1, 1024, 8000, 65536}) {
        auto searcher = NewSearcher(kilobytes);
        const std::size_t asked = static_cast<std::size_t>(kilobytes) * 1024;
        EXPECT_LE(searcher->HashTableBytes(), asked) << kilobytes;
        // One more bucket would pass the request, so the table is the largest whole number of
        // buckets that fits.
        EXPECT_GT(searcher->HashTableBytes() + sizeof(THashBucket), asked) << kilobytes;
    }
    EXPECT_EQ(NewSearcher(0)->HashTableBytes(), sizeof(THashBucket));
}

TEST(HashTable, SizingIsLoggedWhenVerbose) {
    TTempDirectory dir;
    TLogSettings logs;
    logs.VerbosePath = dir.File("verbose.txt");
    logs.Verbose = 1;
    // The searcher is not kept, so it is gone before the log is read. The last line falls 9 bytes
    // short of the request, the remainder of the division by 13.
    NewSearcher(1024, logs);
    EXPECT_EQ(ReadWholeFile(logs.VerbosePath), "Requested Hash Size: 1048576\n"
                                               "Hash Power: 17 2^17=131072 (*13)=1703936\n"
                                               "Number of Hash Entries: 80659\n"
                                               "Hash Size: 80659*13=1048567\n");
}

TEST(HashTable, KeysStayWithinTheIndexRange) {
    auto searcher = NewSearcher(1024);
    // Numbers below a power of two stay below it when XORed, so keys under 2^17 cannot combine
    // into more than 17 bits.
    for (auto& row : searcher->HashIndexKeys)
        for (unsigned int key : row) EXPECT_LT(key, 1u << 17);
    for (auto& row : searcher->HashLockKeys)
        for (unsigned int key : row) EXPECT_LT(key, 2147483647u);
}

class HashEntryTest : public ::testing::Test {
  protected:
    // Must be declared before Pos, which points into it: members are initialised in order of
    // declaration.
    std::unique_ptr<TChessSearcher> Searcher =
        SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    unsigned int* Pos = Searcher->RootPosition;

    // The depth a probe reports, and the move it returns.
    int ProbeDepth(TMove* move = nullptr) {
        // A miss is reported as depth 0, so -1 would show that the probe wrote nothing.
        int depth = -1, bound = -1, value = 0;
        TMove found;
        Searcher->GetHashMoveDetails(Pos, depth, bound, found, value);
        if (move) *move = found;
        return depth;
    }
};

TEST_F(HashEntryTest, DeeperResultsStayUntilStale) {
    Searcher->StoreHashMoveDetails(Pos, 5, 0, MoveOf("e2e4"), 30);
    Searcher->StoreHashMoveDetails(Pos, 3, 1, MoveOf("d2d4"), 40);
    TMove move;
    EXPECT_EQ(ProbeDepth(&move), 5);
    EXPECT_EQ(MoveText(move), "e2e4");
    // Once stale, the deeper result loses its protection. No probe may come between this call and
    // the next store, or the entry would be fresh again and the depth 3 result refused.
    Searcher->StaleHashTable();
    Searcher->StoreHashMoveDetails(Pos, 3, 1, MoveOf("d2d4"), 40);
    int depth = 0, bound = 0, value = 0;
    Searcher->GetHashMoveDetails(Pos, depth, bound, move, value);
    EXPECT_EQ(depth, 3);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(value, 40);
    EXPECT_EQ(MoveText(move), "d2d4");
}

TEST_F(HashEntryTest, AProbeRefreshesAStaleEntry) {
    Searcher->StoreHashMoveDetails(Pos, 5, 0, MoveOf("e2e4"), 30);
    Searcher->StaleHashTable();
    EXPECT_EQ(ProbeDepth(), 5);
    Searcher->StoreHashMoveDetails(Pos, 3, 1, MoveOf("d2d4"), 40);
    EXPECT_EQ(ProbeDepth(), 5);
}

TEST_F(HashEntryTest, ClearedTableMisses) {
    Searcher->StoreHashMoveDetails(Pos, 5, 0, MoveOf("e2e4"), 30);
    Searcher->ClearHashTable();
    EXPECT_EQ(ProbeDepth(), 0);
}

TEST_F(HashEntryTest, StateCellsChangeTheLockNotTheSlot) {
    Searcher->StoreHashMoveDetails(Pos, 5, 0, MoveOf("e2e4"), 30);
    for (int cell : {EnPassantFile, WhiteKingMoved, BlackQueenRookMoved}) {
        unsigned int saved = Pos[cell];
        Pos[cell] = cell == EnPassantFile ? 4 : 1;
        // HashIndexCell is left as it was, so the probe looks in the same place and misses by the
        // lock alone.
        Pos[HashLockCell] = Searcher->EncodePosition(Pos);
        EXPECT_EQ(ProbeDepth(), 0) << "cell " << cell;
        Pos[cell] = saved;
        Pos[HashLockCell] = Searcher->EncodePosition(Pos);
    }
    EXPECT_EQ(ProbeDepth(), 5);
}

// A table of one bucket: every position shares it, told apart by its lock (here the en-passant file).
TEST(HashTable, AFullBucketGivesWayToStaleThenShallowEntries) {
    auto searcher = SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0);
    unsigned int* pos = searcher->RootPosition;
    auto store = [&](unsigned int file, int depth) {
        pos[EnPassantFile] = file;
        pos[HashLockCell] = searcher->EncodePosition(pos);
        searcher->StoreHashMoveDetails(pos, depth, 0, MoveOf("e2e4"), 10);
    };
    auto probe = [&](unsigned int file) {
        pos[EnPassantFile] = file;
        pos[HashLockCell] = searcher->EncodePosition(pos);
        int depth = 0, bound = 0, value = 0;
        TMove move;
        searcher->GetHashMoveDetails(pos, depth, bound, move, value);
        return depth;
    };
    // Files 0 to 3 fill the bucket at depths 5, 6, 7 and 8. The fifth store gets in with only
    // depth 2 and pushes out file 0, although that entry is deeper than the newcomer.
    for (unsigned int file = 0; file < 4; ++file) store(file, 5 + static_cast<int>(file));
    store(4, 2);
    EXPECT_EQ(probe(0), 0) << "the shallowest gave way";
    for (unsigned int file = 1; file <= 4; ++file) EXPECT_GT(probe(file), 0) << file;
    searcher->StaleHashTable();
    // This probe is also a step of the setup: it leaves files 2, 3 and 4 stale at depths 7, 8 and
    // 2, so the next store takes the place of file 4.
    EXPECT_EQ(probe(1), 6) << "a stale entry still answers, and is fresh again";
    store(5, 1);
    EXPECT_EQ(probe(4), 0) << "the shallowest stale entry gave way";
    for (unsigned int file : {1u, 2u, 3u, 5u}) EXPECT_GT(probe(file), 0) << file;
}

TEST(HashTable, OneEntryTableServesEveryPosition) {
    auto searcher = SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0);
    searcher->SetMaxDepth(3);
    TPath path = searcher->Search();
    EXPECT_NE(path.moves[0].From, 0);
}

TEST(HashTable, LockFromListsEqualsLockFromSquares) {
    auto searcher = SearcherAt("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    const unsigned int* pos = searcher->RootPosition;
    std::uint32_t lock = 0;
    // A state cell picks its key by its value, a man by the column of its code. XOR ignores order,
    // so a walk over the board must reach the same lock.
    for (int cell = 0; cell <= EnPassantFile; ++cell) lock ^= searcher->HashLockKeys[cell][pos[cell]];
    for (int square = 11; square <= 88; ++square)
        if (OnBoard(square) && pos[square] != Empty)
            lock ^= searcher->HashLockKeys[square][KeyColumn(static_cast<int>(pos[square]))];
    EXPECT_EQ(searcher->EncodePosition(pos), lock);
}

} // namespace
