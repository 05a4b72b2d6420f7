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
    const std::string& name() const;
    Vec2 size() const;     // design units
    Insets slice() const;  // the borders that keep their size when it is stretched
};

using Sprite = std::shared_ptr<const Picture>;

// A downloaded PNG or JPEG. Throws ContentError for anything else, and for too many bytes or pixels.
Sprite decodePicture(std::string name, std::string bytes);

struct SoundData {
    std::string name;
    std::string wav;
};

using Clip = std::shared_ptr<const SoundData>;

}  // namespace mg
