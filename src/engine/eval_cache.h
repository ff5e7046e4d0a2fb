#pragma once
#include <climits>
#include <cstdint>
#include <vector>

// The evaluations of recent positions, by their table index and lock: the search meets the same position
// by many move orders. Only a search uses it, and each search starts it empty, so weights changed between
// searches (or evaluations outside a search) never meet an old value. It keeps the parts of the score that
// do not depend on the window: the terms always added, and the tapered terms once they were needed.
class TEvalCache {
  public:
    static constexpr int NotComputed = INT_MIN;

    struct TEntry {
        std::uint64_t Key = NoKey;
        int Base = 0;
        int Tapered = NotComputed;
    };

    // Makes the cache answer until the scope ends, empty at first.
    class TScope {
      public:
        explicit TScope(TEvalCache& cache) : Cache(cache) { Cache.Start(); }
        ~TScope() { Cache.On = false; }
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

      private:
        TEvalCache& Cache;
    };

    // The position's slot, or nullptr outside a search.
    TEntry* SlotOf(std::uint64_t key) {
        if (!On) return nullptr;
        return &Entries[(key ^ key >> 32) & (Size - 1)];
    }
    // The table index (below 2^30) and lock (below 2^31) of a position, and its castled flags, which the
    // evaluation reads and the lock leaves out.
    static std::uint64_t KeyOf(std::uint32_t index, std::uint32_t lock, bool whiteCastled,
                               bool blackCastled) {
        const std::uint64_t high =
            index | std::uint64_t{whiteCastled} << 30 | std::uint64_t{blackCastled} << 31;
        return high << 32 | lock;
    }

  private:
    static constexpr std::size_t Size = 1u << 16;
    // Locks stay below 2^31, so no position has this key.
    static constexpr std::uint64_t NoKey = ~std::uint64_t{0};

    void Start() {
        Entries.assign(Size, TEntry{});
        On = true;
    }

    std::vector<TEntry> Entries;
    bool On = false;
};
