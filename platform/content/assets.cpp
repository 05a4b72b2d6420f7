/*
 * Finds the pixel size of a PNG or JPEG from its header bytes, without decoding it, and keeps the
 * bytes in a Picture. decodePicture limits the byte count first; the constructor then tries
 * pngSize and jpegSize in turn and throws ContentError when neither gives a size or a limit is
 * broken.
 */
#include "platform/content/assets.h"

#include <cstdint>
#include <optional>

namespace mg {
namespace {

using namespace std::string_view_literals;

float bigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return static_cast<float>(value);
}

std::optional<Vec2> pngSize(std::string_view bytes) {
    // The signature, chunk length and type fill 16 bytes, then come four each of width and height,
    // hence 24. The literal holds zero bytes, and without the sv suffix it would end at the first.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) return {};
    if (bytes.rfind("\0\0\0\0IEND"sv) == bytes.npos) return {};
    return Vec2{bigEndian(bytes.substr(16, 4)), bigEndian(bytes.substr(20, 4))};
}

std::optional<Vec2> jpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return {};
    // A frame header is read up to at + 8, so nine bytes must remain.
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;
        } else if (marker >= 0xC0 && marker <= 0xC2) {
            if (bytes.find("\xFF\xD9", at) == bytes.npos) return {};
            return Vec2{bigEndian(bytes.substr(at + 7, 2)), bigEndian(bytes.substr(at + 5, 2))};
        } else if (marker == 0xC4 || marker >= 0xDB) {
            // The stored length counts its own two bytes but not the two of the marker.
            at += 2 + static_cast<size_t>(bigEndian(bytes.substr(at + 2, 2)));
        } else {
            break;
        }
    }
    return {};
}

}  // namespace

Picture::Picture(std::string name, std::string bytes, Vec2 size, Insets slice)
    : name_(std::move(name)), bytes_(std::move(bytes)), slice_(slice) {
    auto pixels = pngSize(bytes_);
    if (!pixels) pixels = jpegSize(bytes_);
    if (!pixels || pixels->x < 1 || pixels->y < 1) throw ContentError(name_ + " is not a whole PNG or JPEG picture");
    if (pixels->x > kMaxSide || pixels->y > kMaxSide) throw ContentError(name_ + " has too many pixels");
    pixelSize_ = *pixels;
    size_ = size == Vec2{} ? pixelSize_ : size;

    // Put as a negation so that a NaN side is refused too.
    if (!(size_.x > 0 && size_.y > 0)) throw ContentError(name_ + " has no size");
    if (std::min({slice.left, slice.top, slice.right, slice.bottom}) < 0 || slice.left + slice.right > size_.x ||
        slice.top + slice.bottom > size_.y) {
        throw ContentError(name_ + " has borders that do not fit it");
    }
}

Sprite decodePicture(std::string name, std::string bytes) {
    if (bytes.size() > kMaxDownloadedPictureBytes) throw ContentError(name + " has too many bytes");
    return std::make_shared<Picture>(std::move(name), std::move(bytes));
}

}  // namespace mg
