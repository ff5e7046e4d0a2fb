/*
 * Converts between sprites and the bytes of 8-bit bitmap files. ReadHeader checks each size and
 * offset against the byte count, and ReadBmp then copies colours and pixels without further tests,
 * so a new field or format must be checked there first. WriteBmp lays out the same headers, a
 * colour table and rows stored bottom first.
 */
#include "gfx/bmp_format.h"

#include <cstdlib>

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;

// Puts the number together lowest byte first, whatever the byte order of the machine. The caller
// must make sure that at + 3 lies inside the span.
uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t ReadU16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
int32_t ReadI32(std::span<const uint8_t> b, size_t at) {
    return static_cast<int32_t>(ReadU32(b, at));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Rows in the file are padded to a multiple of four bytes: a width of 5 takes 8, a width of 8
// stays 8.
size_t RowStride(int width) {
    return (static_cast<size_t>(width) + 3) & ~size_t{3};
}

struct THeader {
    size_t PixelOffset;
    size_t TableOffset;
    size_t ColourCount;
    int Width;
    int Height; // negative for rows stored top first
};

std::optional<THeader> ReadHeader(std::span<const uint8_t> b) {
    if (b.size() < FileHeaderSize + InfoHeaderSize || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const uint32_t infoSize = ReadU32(b, 14);
    if (infoSize < InfoHeaderSize || infoSize > b.size() - FileHeaderSize) return std::nullopt;
    // One plane, eight bits a pixel, no compression.
    if (ReadU16(b, 26) != 1 || ReadU16(b, 28) != 8 || ReadU32(b, 30) != 0) return std::nullopt;
    THeader h{ReadU32(b, 10), FileHeaderSize + infoSize, ReadU32(b, 46), ReadI32(b, 18), ReadI32(b, 22)};
    // Zero in this field means the full table of 256 colours. The limit below keeps the copy in
    // ReadBmp to 1024 bytes.
    if (h.ColourCount == 0) h.ColourCount = 256;
    if (h.ColourCount > 256 || h.TableOffset + 4 * h.ColourCount > b.size()) return std::nullopt;
    // Limits the height before std::abs sees it, as the lowest int has no positive counterpart.
    if (h.Width <= 0 || h.Width > MaxBmpSide || h.Height == 0 || h.Height < -MaxBmpSide ||
        h.Height > MaxBmpSide)
        return std::nullopt;
    // The offset is tested first, so the subtraction cannot wrap below zero.
    if (h.PixelOffset > b.size() || RowStride(h.Width) * std::abs(h.Height) > b.size() - h.PixelOffset)
        return std::nullopt;
    return h;
}

} // namespace

std::optional<TSprite> ReadBmp(std::span<const uint8_t> bytes) {
    const auto header = ReadHeader(bytes);
    if (!header) return std::nullopt;
    const int height = std::abs(header->Height);
    TSprite sprite(header->Width, height);
    for (size_t k = 0; k < 4 * header->ColourCount; ++k) sprite.Colours[k] = bytes[header->TableOffset + k];
    const size_t stride = RowStride(header->Width);
    for (int i = 0; i < height; ++i) {
        // The sprite keeps its bottom row first, so files stored top first are turned over: with
        // height 3, row 0 comes from file row 2.
        const int fileRow = header->Height > 0 ? i : height - 1 - i;
        const size_t start = header->PixelOffset + stride * fileRow;
        for (int j = 0; j < header->Width; ++j) sprite.Stored(i, j) = bytes[start + j];
    }
    return sprite;
}

std::vector<uint8_t> WriteBmp(const TSprite& sprite) {
    const size_t stride = RowStride(sprite.Width);
    const size_t pixelOffset = FileHeaderSize + InfoHeaderSize + sprite.Colours.size();
    const size_t pixelBytes = stride * sprite.Height;
    std::vector<uint8_t> out;
    out.reserve(pixelOffset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, static_cast<uint32_t>(pixelOffset + pixelBytes));
    PutU32(out, 0);
    PutU32(out, static_cast<uint32_t>(pixelOffset));
    PutU32(out, InfoHeaderSize);
    PutU32(out, static_cast<uint32_t>(sprite.Width));
    PutU32(out, static_cast<uint32_t>(sprite.Height));
    PutU16(out, 1);
    PutU16(out, 8);
    for (uint32_t field : {0u, static_cast<uint32_t>(pixelBytes), 2835u, 2835u, 256u, 0u}) PutU32(out, field);
    out.insert(out.end(), sprite.Colours.begin(), sprite.Colours.end());
    for (int i = 0; i < sprite.Height; ++i) {
        for (int j = 0; j < sprite.Width; ++j) out.push_back(sprite.Stored(i, j));
        // Pads the row with zeros to the stride, three bytes for a width of 5.
        out.resize(out.size() + stride - sprite.Width, 0);
    }
    return out;
}
