/*
 * Checks that a sprite encoded by WriteBmp comes back unchanged through ReadBmp, and that ReadBmp
 * yields no sprite for malformed bytes. The tests build a patterned sprite, encode it, then pass
 * the bytes through a file or overwrite header fields before decoding. A result is tested before
 * it is dereferenced, since a refused file gives nothing to look at.
 */
#include "gfx/bmp_format.h"
#include "support/temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

namespace {

// Row i starts at i * 31, so neighbouring rows differ and a swapped or shifted row fails the
// comparison.
TSprite Checkered(int width, int height) {
    TSprite sprite(width, height);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) sprite.Stored(i, j) = static_cast<uint8_t>((i * 31 + j) % 256);
    for (size_t k = 0; k < sprite.Colours.size(); ++k) sprite.Colours[k] = static_cast<uint8_t>(k * 3);
    return sprite;
}

// Stores the lowest byte first, the order of BMP fields: -4 cast to uint32_t becomes FC FF FF FF.
// The vector must already reach at + 3.
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(value >> (8 * k));
}

TEST(Bmp, WrittenBitmapsReadBackThroughAFile) {
    // Width 5 is no multiple of four, so its rows are padded to 8 bytes in the file, and the
    // padding must not turn up in Pixels.
    for (auto [width, height] : {std::pair{44, 44}, std::pair{12, 19}, std::pair{5, 3}}) {
        const TSprite sprite = Checkered(width, height);
        const TTempDirectory folder;
        const std::string path = folder.File("roundtrip.bmp");
        {
            const auto bytes = WriteBmp(sprite);
            // Leaving this scope flushes and closes the stream before the file is opened for
            // reading.
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> read{std::istreambuf_iterator<char>(in), {}};
        const auto back = ReadBmp(read);
        ASSERT_TRUE(back) << width << "x" << height;
        EXPECT_EQ(back->Width, width);
        EXPECT_EQ(back->Height, height);
        EXPECT_EQ(back->Pixels, sprite.Pixels);
        EXPECT_EQ(back->Colours, sprite.Colours);
    }
}

TEST(Bmp, RowsStoredTopFirstAreTurnedAround) {
    const TSprite sprite = Checkered(8, 4);
    auto bytes = WriteBmp(sprite);
    // Same pixel bytes, but declared top-down: the first row in the file is now the top row.
    PutU32(bytes, 22, static_cast<uint32_t>(-4));
    const auto back = ReadBmp(bytes);
    ASSERT_TRUE(back);
    // Shown takes column then row, Stored row then column. The top row must now start from file
    // row 0, giving 3; without the turn it would be row 3, giving 3 * 31 + 3 = 96.
    EXPECT_EQ(back->Shown(3, 0), sprite.Stored(0, 3));
}

TEST(Bmp, DamagedFilesAreRefused) {
    const std::vector<uint8_t> good = WriteBmp(Checkered(8, 4));
    // With the intact bytes accepted, a refusal below can only come from the damage done.
    ASSERT_TRUE(ReadBmp(good));
    const std::vector<std::pair<const char*, std::function<void(std::vector<uint8_t>&)>>> damage{
        {"empty", [](auto& b) { b.clear(); }},
        {"cut inside the header", [](auto& b) { b.resize(30); }},
        {"cut inside the pixels", [](auto& b) { b.pop_back(); }},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }},
        {"24 bits a pixel", [](auto& b) { b[28] = 24; }},
        {"compressed", [](auto& b) { b[30] = 1; }},
        {"zero width", [](auto& b) { PutU32(b, 18, 0); }},
        {"negative width", [](auto& b) { PutU32(b, 18, static_cast<uint32_t>(-8)); }},
        {"zero height", [](auto& b) { PutU32(b, 22, 0); }},
        {"huge height", [](auto& b) { PutU32(b, 22, 0x7fffffff); }},
        {"most negative height", [](auto& b) { PutU32(b, 22, 0x80000000u); }},
        {"pixels past the end", [](auto& b) { PutU32(b, 10, 0xfffffff0u); }},
        {"header size past the end", [](auto& b) { PutU32(b, 14, 0xffffffffu); }},
        {"too many colours", [](auto& b) { PutU32(b, 46, 300); }},
    };
    for (const auto& [what, spoil] : damage) {
        auto bytes = good;
        spoil(bytes);
        EXPECT_FALSE(ReadBmp(bytes)) << what;
    }
}

// Random damage to the header and table either is refused or yields a sprite whose pixels match its size.
TEST(Bmp, RandomDamageNeverReadsOutsideTheFile) {
    const std::vector<uint8_t> good = WriteBmp(Checkered(12, 7));
    std::mt19937 random(20261215);
    for (int trial = 0; trial < 3000; ++trial) {
        auto bytes = good;
        const int changes = 1 + static_cast<int>(random() % 4);
        // Indexing up to 63 needs the full length, so the cut comes afterwards. A change may write
        // the value already there, which is why an accepted file is no failure.
        for (int k = 0; k < changes; ++k) bytes[random() % 64] = static_cast<uint8_t>(random());
        if (random() % 4 == 0) bytes.resize(random() % bytes.size());
        const auto sprite = ReadBmp(bytes);
        if (sprite) {
            ASSERT_EQ(sprite->Pixels.size(), static_cast<size_t>(sprite->Width) * sprite->Height) << trial;
        }
    }
}

} // namespace
