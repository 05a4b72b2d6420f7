/*
 * Finds the format and the samples of a WAV file by walking its chunks in whatever order they
 * come. The result points into the given bytes, so these must outlive it.
 */
#include "platform/audio/wave.h"

#include <algorithm>
#include <cstdint>

namespace mg {
namespace {

constexpr uint32_t kPcm = 1;

uint32_t littleEndian(std::string_view bytes, size_t at, size_t size) {
    // Goes from the last byte to the first: 44 AC 00 00 in hex gives 0xAC44, or 44100.
    uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
    return value;
}

}  // namespace

std::optional<Wave> Wave::parse(std::string_view file) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return {};
    file.remove_prefix(12);
    Wave wave;
    while (file.size() >= 8) {
        // substr stops at the end of the file, so a chunk cut short yields what is there.
        const std::string_view chunk = file.substr(8, littleEndian(file, 4, 4));
        if (file.starts_with("fmt ") && chunk.size() >= 16 && littleEndian(chunk, 0, 2) == kPcm) {
            wave.channels = littleEndian(chunk, 2, 2);
            wave.rate = littleEndian(chunk, 4, 4);
            wave.bits = littleEndian(chunk, 14, 2);
        } else if (file.starts_with("data")) {
            wave.samples = chunk;
        }
        // Chunks are padded to an even length: 5 bytes of content take 8 + 5 + 1 = 14. The minimum
        // covers a last chunk without its padding.
        file.remove_prefix(std::min(8 + chunk.size() + chunk.size() % 2, file.size()));
    }
    if ((wave.channels != 1 && wave.channels != 2) || (wave.bits != 8 && wave.bits != 16) || wave.rate <= 0) return {};
    // Drops a partial last frame. The check above has ruled out a frame size of zero.
    wave.samples.remove_suffix(wave.samples.size() % wave.frameBytes());
    if (wave.samples.empty()) return {};
    return wave;
}

}  // namespace mg
