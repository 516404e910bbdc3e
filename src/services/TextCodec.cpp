/*
 * Packs text into a Base64 zlib stream and unpacks it again, keeping no state between calls.
 */
#include "services/TextCodec.h"

#include "services/Base64.h"

#define ZLIB_CONST
#include <zlib.h>

namespace TextCodec {

std::string compress(std::string_view text) {
    // This is the worst case. The call below overwrites it with the length really used, and the
    // resize cuts off the rest.
    uLongf size = compressBound(text.size());
    std::string stream(size, '\0');
    ::compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
               text.size());
    stream.resize(size);
    return Base64::Encode(stream);
}

std::optional<std::string> uncompress(std::string_view encoded) {
    const std::string bytes = Base64::Decode(encoded);
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(bytes.data()),
                    .avail_in = static_cast<uInt>(bytes.size())};
    int status = inflateInit(&stream);

    std::string text;
    // The limit is tested between chunks, so the text can pass it by one chunk at most. A stream
    // that breaks off early ends the loop with an error status.
    while (status == Z_OK && text.size() <= MAX_TEXT_BYTES) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);

    if (status != Z_STREAM_END || text.size() > MAX_TEXT_BYTES)
        return std::nullopt;
    return text;
}

} // namespace TextCodec
