#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/assets.h"

namespace mg {

// A zip of scenes, pictures and sounds, read and checked whole when it is opened.
class Bundle {
public:
    static constexpr uint64_t kMaxBytes = 128 << 20;  // of the file, and of all it unpacks to
    static constexpr int kMaxFiles = 4096;

    // Told how far the reading is, from 0 to 1; gives up on false.
    using Progress = std::function<bool(float)>;

    // Throws ContentError for a file that is missing, truncated, corrupt or oversized.
    static std::shared_ptr<const Bundle> open(const std::string& path, const Progress& progress = {});
    // The same from files already unpacked, by path. One of them is "manifest.json".
    static std::shared_ptr<const Bundle> fromFiles(std::map<std::string, std::string, std::less<>> files);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& scenes() const { return scenes_; }  // paths such as "scenes/Ludo.xml", in order

    // Each is empty when the bundle has no such thing.
    std::optional<std::string_view> file(std::string_view path) const;
    Sprite sprite(std::string_view name) const;
    Clip clip(std::string_view name) const;

private:
    void readManifest();

    std::string name_;
    std::vector<std::string> scenes_;
    std::map<std::string, std::string, std::less<>> files_;  // all but the pictures and sounds
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, Clip, std::less<>> clips_;
};

// Opens a bundle on another thread. A routine can await it.
class BundleLoad {
public:
    explicit BundleLoad(std::string path);
    BundleLoad(BundleLoad&&) noexcept;
    BundleLoad& operator=(BundleLoad&&) noexcept;
    ~BundleLoad();  // gives up a load that is under way

    bool done() const;
    float progress() const;                        // 0 to 1
    std::shared_ptr<const Bundle> bundle() const;  // null when the load failed
    std::string error() const;

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

}  // namespace mg
