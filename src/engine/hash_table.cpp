#include "engine/globals.h"
#include "engine/random_source.h"
#include "engine/searcher.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// Bytes the sizing rule counts per entry: the widths of the seven fields. The entries themselves are
// padded to 16 bytes and grouped in buckets, and the memory asked is given to buckets; the rule still says
// how many slots the hash index spreads over.
constexpr long long EntryBytes = 13;
// The largest request honoured; larger ones are cut to it.
constexpr long long MaxHashSizeK = 1024 * 1024;

void LogSizing(const TLogSettings& logs, long long requested, long long size, int power, long long entries) {
    if (!logs.Verbose || logs.VerbosePath.empty()) return;
    std::FILE* file = std::fopen(logs.VerbosePath.c_str(), "a");
    if (!file) return;
    long long slots = 1LL << power;
    std::fprintf(file, "Requested Hash Size: %lld\n", requested);
    if (size < requested) std::fprintf(file, "Not enough memory: Hash Size reduced to %lld\n", size);
    std::fprintf(file, "Hash Power: %d 2^%d=%lld (*%lld)=%lld\n", power, power, slots, EntryBytes,
                 slots * EntryBytes);
    std::fprintf(file, "Number of Hash Entries: %lld\n", entries);
    std::fprintf(file, "Hash Size: %lld*%lld=%lld\n", entries, EntryBytes, entries * EntryBytes);
    std::fclose(file);
}

} // namespace

// A table the memory cannot hold is halved until it fits; only a one-bucket table that does not fit ends
// the program.
void TSearcher::SizeHashTable(int hashSizeK) {
    const long long requested = std::clamp<long long>(hashSizeK, 0, MaxHashSizeK) * 1024;
    long long size = requested;
    for (;;) {
        HashPower = 1;
        while (HashPower < 30 && (1LL << HashPower) * EntryBytes < size) ++HashPower;
        long long entries = size / EntryBytes;
        if (entries == 0) {
            entries = 1;
            HashPower = 1;
        }
        HashEntries = static_cast<unsigned int>(entries);
        HashBucketCount = static_cast<std::size_t>(std::max<long long>(size / sizeof(THashBucket), 1));
        HashBucketScale = (static_cast<std::uint64_t>(HashBucketCount) << 32) / HashEntries;
        // Not zeroed here: the table is cleared once, when the keys are drawn.
        HashTable = std::shared_ptr<THashBucket[]>(new (std::nothrow) THashBucket[HashBucketCount]);
        if (HashTable) break;
        if (HashBucketCount == 1) throw std::bad_alloc();
        size /= 2;
    }
    LogSizing(Mode.Logs, requested, size, HashPower, HashEntries);
}

void TSearcher::GeneratePieceValues() {
    unsigned int slots = 1u << HashPower;
    // Remainders of a power of two stay below it under XOR, so a combined index never exceeds the
    // slot range. New keys void the stored entries, hence the clearing below, and also the indexes
    // already held in positions.
    for (auto& row : HashIndexKeys)
        for (auto& key : row) key = static_cast<unsigned int>(NextRandom()) % slots;
    ClearHashTable();
    for (auto& row : HashLockKeys)
        for (auto& key : row) key = static_cast<unsigned int>(NextRandom()) % 2147483647u;
}

void TSearcher::ClearHashTable() {
    std::fill(HashTable.get(), HashTable.get() + HashBucketCount, THashBucket{});
    HashGeneration = 0;
}

void TSearcher::StaleHashTable() {
    ++HashGeneration;
}

void TSearcher::ShareTableOf(const TSearcher& main) {
    HashTable = main.HashTable;
    HashBucketCount = main.HashBucketCount;
    HashBucketScale = main.HashBucketScale;
    HashEntries = main.HashEntries;
    HashPower = main.HashPower;
    HashGeneration = main.HashGeneration;
    std::copy(&main.HashIndexKeys[0][0], &main.HashIndexKeys[0][0] + std::size(HashIndexKeys) * 12,
              &HashIndexKeys[0][0]);
    std::copy(&main.HashLockKeys[0][0], &main.HashLockKeys[0][0] + std::size(HashLockKeys) * 12,
              &HashLockKeys[0][0]);
}

void TSearcher::ReleaseSharedTable() {
    HashTable.reset();
    HashBucketCount = 0;
}

int TSearcher::HashFullPermille() const {
    const std::size_t buckets = std::min<std::size_t>(250, HashBucketCount);
    if (buckets == 0 || !HashTable) return 0;
    std::size_t used = 0;
    for (std::size_t b = 0; b < buckets; ++b)
        for (THashEntry& entry : HashTable[b].Entries) {
            const THashSlot slot = ReadSlot(entry);
            if (slot.Lock != 0 && slot.Generation == HashGeneration) ++used;
        }
    return static_cast<int>(used * 1000 / (buckets * HashBucketEntries));
}

int TSearcher::ComputeHashKey(const unsigned int* pos) const {
    ++Statistics.Case1Calls;
    TTickTimer timer(Statistics.Case1Timer, Mode.Logs.PrintInfo != 0);
    unsigned int key = HashIndexKeys[0][pos[SideToMove] & 1u];
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            int code = static_cast<int>(pos[file * 10 + rank]);
            if (code != Empty) key ^= HashIndexKeys[file * 10 + rank][KeyColumn(code)];
        }
    return static_cast<int>(key);
}

// The XOR does not depend on the order of the squares, so the piece lists give the same lock as a pass
// over the 64 squares, faster.
std::uint32_t TSearcher::EncodePosition(const unsigned int* pos) const {
    std::uint32_t lock = 0;
    // The en passant file is among these cells but not in the index, so positions alike in men and
    // side share a slot and the lock tells them apart.
    for (int cell = 0; cell <= EnPassantFile; ++cell) lock ^= HashLockKeys[cell][pos[cell]];
    for (int code :
         {WPawn, WKnight, WBishop, WRook, WQueen, WKing, BPawn, BKnight, BBishop, BRook, BQueen, BKing}) {
        int list = ListCellOf(code);
        int column = KeyColumn(code);
        for (unsigned int i = 1; i <= pos[list]; ++i) lock ^= HashLockKeys[pos[list + i]][column];
    }
    return lock;
}

THashBucket& TSearcher::HashBucketOf(const unsigned int* pos) const {
    const unsigned int index = pos[HashIndexCell];
    const std::uint64_t slot = index < HashEntries ? index : index - HashEntries;
    return HashTable[(slot * HashBucketScale) >> 32];
}

namespace {

std::uint64_t PackData(const THashSlot& slot) {
    return static_cast<std::uint32_t>(slot.Value) |
           static_cast<std::uint64_t>(static_cast<std::uint8_t>(slot.From)) << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint8_t>(slot.To)) << 40 |
           static_cast<std::uint64_t>(static_cast<std::uint8_t>(slot.Depth)) << 48 |
           static_cast<std::uint64_t>(static_cast<std::uint8_t>(slot.Bound)) << 56;
}

std::uint32_t Fold(std::uint64_t data) {
    return static_cast<std::uint32_t>(data ^ (data >> 32));
}

std::uint64_t PackCheck(std::uint32_t lock, std::uint64_t data, std::uint8_t generation) {
    return (lock ^ Fold(data)) | static_cast<std::uint64_t>(generation) << 32;
}

// The position's entry in the bucket and its fields, or -1.
int FindEntry(THashBucket& bucket, std::uint32_t lock, THashSlot& found) {
    for (int i = 0; i < HashBucketEntries; ++i) {
        found = ReadSlot(bucket.Entries[i]);
        if (found.Lock == lock) return i;
    }
    return -1;
}

// Where a new position goes: the entry worth least, stale entries first, then the shallowest.
int VictimOf(THashBucket& bucket, std::uint8_t generation, THashSlot& victim) {
    auto worth = [generation](const THashSlot& slot) {
        return slot.Depth + (slot.Generation == generation ? 256 : 0);
    };
    int chosen = 0;
    victim = ReadSlot(bucket.Entries[0]);
    for (int i = 1; i < HashBucketEntries; ++i) {
        const THashSlot slot = ReadSlot(bucket.Entries[i]);
        if (worth(slot) < worth(victim)) {
            chosen = i;
            victim = slot;
        }
    }
    return chosen;
}

} // namespace

// Relaxed atomic words: another thread's write may land between the two, which the check word shows.
THashSlot ReadSlot(THashEntry& entry) {
    const std::uint64_t check = std::atomic_ref<std::uint64_t>(entry.Check).load(std::memory_order_relaxed);
    const std::uint64_t data = std::atomic_ref<std::uint64_t>(entry.Data).load(std::memory_order_relaxed);
    THashSlot slot;
    slot.Lock = static_cast<std::uint32_t>(check) ^ Fold(data);
    slot.Generation = static_cast<std::uint8_t>(check >> 32);
    slot.Value = static_cast<std::int32_t>(static_cast<std::uint32_t>(data));
    slot.From = static_cast<std::int8_t>(data >> 32);
    slot.To = static_cast<std::int8_t>(data >> 40);
    slot.Depth = static_cast<std::int8_t>(data >> 48);
    slot.Bound = static_cast<std::int8_t>(data >> 56);
    return slot;
}

void WriteSlot(THashEntry& entry, const THashSlot& slot) {
    const std::uint64_t data = PackData(slot);
    std::atomic_ref<std::uint64_t>(entry.Data).store(data, std::memory_order_relaxed);
    std::atomic_ref<std::uint64_t>(entry.Check)
        .store(PackCheck(slot.Lock, data, slot.Generation), std::memory_order_relaxed);
}

void TSearcher::StoreHashMoveDetails(unsigned int* pos, int depth, int bound, TMove move, int value) {
    ++Statistics.StoreHashMoveCalls;
    TTickTimer timer(Statistics.StoreHashMoveTimer, Mode.Logs.PrintInfo != 0);
    THashBucket& bucket = HashBucketOf(pos);
    const std::uint32_t lock = pos[HashLockCell];
    THashSlot slot;
    int index = FindEntry(bucket, lock, slot);
    if (index >= 0) {
        // The position's own entry gives way to a result searched as deep, or to any once it is stale.
        if (depth < slot.Depth && slot.Generation == HashGeneration) return;
        // A result without a move keeps the move the position had: it is still the one to try first.
        if (move.From != 0) {
            slot.From = move.From;
            slot.To = move.To;
        }
    } else {
        index = VictimOf(bucket, HashGeneration, slot);
        slot.From = move.From;
        slot.To = move.To;
    }
    slot.Lock = lock;
    slot.Depth = static_cast<std::int8_t>(depth);
    slot.Value = value;
    slot.Bound = static_cast<std::int8_t>(bound);
    slot.Generation = HashGeneration;
    WriteSlot(bucket.Entries[index], slot);
}

void TSearcher::GetHashMoveDetails(unsigned int* pos, int& depth, int& bound, TMove& move, int& value) {
    ++Statistics.HashCalls;
    TTickTimer timer(Statistics.GetHashMoveTimer, Mode.Logs.PrintInfo != 0);
    THashBucket& bucket = HashBucketOf(pos);
    THashSlot slot;
    const int index = FindEntry(bucket, pos[HashLockCell], slot);
    if (index < 0) {
        depth = 0;
        return;
    }
    depth = slot.Depth;
    bound = slot.Bound;
    value = slot.Value;
    move.From = slot.From;
    move.To = slot.To;
    if (slot.Generation != HashGeneration) {
        slot.Generation = HashGeneration;
        WriteSlot(bucket.Entries[index], slot);
    }
}
