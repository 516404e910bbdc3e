/*
 * Copies a canvas into rows of raw bytes, compresses them with zlib in one call, and wraps the
 * result in the chunks of a PNG. The strings here hold binary data, zero bytes included.
 */
#include "bake/Png.h"

#include "bake/Table.h"

#include <zlib.h>

namespace bake {
namespace {

using namespace std::string_literals;

const std::string SIGNATURE = "\x89PNG\r\n\x1a\n";
// Eight bits to a channel, RGBA, and then the usual compression, filter method and no interlacing.
const std::string PIXEL_FORMAT = "\x08\x06\0\0\0"s;
constexpr char UNFILTERED = 0;

const Bytef* bytesOf(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

// Keeps the low 32 bits, highest byte first whatever the machine's own order: 258 becomes 0, 0, 1,
// 2.
std::string bigEndian(std::size_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, while the checksum covers the type as well.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    return bigEndian(data.size()) + checked + bigEndian(crc32_z(0, bytesOf(checked), checked.size()));
}

std::string deflated(const std::string& raw) {
    // The worst case, so that compress has room enough. It then sets size to the bytes it really
    // used.
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(raw), raw.size()) != Z_OK)
        throw Error("a picture cannot be compressed");
    packed.resize(size);
    return packed;
}

} // namespace

std::string encodePng(const Canvas& canvas) {
    // The rows are copied as raw memory, so a Colour may hold nothing but its four bytes.
    static_assert(sizeof(Colour) == 4);
    std::string rows;
    for (int y = 0; y < canvas.height(); ++y) {
        // Each row starts with the byte that names its filter, so a 2 by 2 picture gives 2 * (1 +
        // 8) = 18 bytes.
        rows += UNFILTERED;
        rows.append(reinterpret_cast<const char*>(canvas.pixels().data() + y * canvas.width()),
                    canvas.width() * sizeof(Colour));
    }
    return SIGNATURE + chunk("IHDR", bigEndian(canvas.width()) + bigEndian(canvas.height()) + PIXEL_FORMAT) +
           chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

} // namespace bake
