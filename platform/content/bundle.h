#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/assets.h"

namespace mg {

// A zip of scenes, pictures and sounds, read and checked whole when it is opened.
class Bundle {
public:
    // Throws ContentError for a file that is missing, truncated, corrupt or oversized.
    static std::shared_ptr<const Bundle> open(const std::string& path);

    const std::string& name() const;
    const std::vector<std::string>& scenes() const;  // paths such as "scenes/Ludo.xml", in order

    // Each is empty when the bundle has no such thing.
    std::optional<std::string_view> file(std::string_view path) const;
    Sprite sprite(std::string_view name) const;
    Clip clip(std::string_view name) const;
};

// Opens a bundle on another thread. A routine can await it.
class BundleLoad {
public:
    explicit BundleLoad(std::string path);
    ~BundleLoad();

    bool done() const;
    float progress() const;                        // 0 to 1
    std::shared_ptr<const Bundle> bundle() const;  // null when the load failed
    std::string error() const;
};

}  // namespace mg
