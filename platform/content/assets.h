#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace mg {

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A picture of a bundle or from the network. Its pixels are decoded only when it is first drawn.
class Picture {
public:
    static constexpr int kMaxSide = 4096;  // pixels

    // Reads only the header of a PNG or JPEG, and throws ContentError for a bad one. No size means a unit a pixel.
    Picture(std::string name, std::string bytes, Vec2 size = {}, Insets slice = {});

    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }      // design units
    Insets slice() const { return slice_; }  // the borders that keep their size when it is stretched
    Vec2 pixelSize() const { return pixelSize_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string name_;
    std::string bytes_;
    Vec2 pixelSize_;
    Vec2 size_;
    Insets slice_;
};

using Sprite = std::shared_ptr<const Picture>;

inline constexpr size_t kMaxDownloadedPictureBytes = 8 << 20;

// A downloaded PNG or JPEG. Throws ContentError for anything else, and for too many bytes or pixels.
Sprite decodePicture(std::string name, std::string bytes);

struct SoundData {
    std::string name;
    std::string wav;
};

using Clip = std::shared_ptr<const SoundData>;

}  // namespace mg
