#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/content/assets.h"
#include "platform/content/bitmap.h"

namespace mg {

// What one texture holds. Patches are only ever added, so a renderer need only count how many it has copied.
struct AtlasPage : std::enable_shared_from_this<AtlasPage> {
    struct Patch {
        int x;
        int y;
        std::shared_ptr<const Bitmap> bitmap;
    };

    int width = 0;
    int height = 0;
    std::vector<Patch> patches;
};

// Where a bitmap lies in the atlas, until the next frame begins. An empty bitmap has no page.
struct Region {
    const AtlasPage* page = nullptr;
    Rect uv;      // min is the top left
    Vec2 size;    // pixels
    Vec2 corner;  // of a glyph: its top left, from the pen

    // From fractions of the bitmap, counted from its top left.
    Vec2 at(Vec2 fraction) const { return uv.min + uv.size() * fraction; }
};

// Packs pictures and glyphs into shared pages as they are first drawn, and drops those that no longer are.
class Atlas {
public:
    static constexpr int kPageWidth = 4096;
    static constexpr int kPageHeight = 2048;

    void beginFrame();

    Region white();
    // A copy that is reduced to suit a picture whose whole is `shownPixels` large on the screen.
    Region picture(const Sprite& sprite, Vec2 shownPixels);
    const Region* findGlyph(uint64_t key);
    const Region& addGlyph(uint64_t key, const Bitmap& bitmap, Vec2 corner);

    int pageCount() const { return static_cast<int>(shared_.size()); }

private:
    struct Key {
        const void* picture;
        uint64_t variant;
        friend bool operator==(Key, Key) = default;
    };
    struct KeyHash {
        size_t operator()(Key key) const noexcept { return reinterpret_cast<uintptr_t>(key.picture) + key.variant; }
    };
    struct Entry {
        Region region;
        std::shared_ptr<const Bitmap> padded;
        std::shared_ptr<AtlasPage> ownPage;    // for one that is too large to share
        std::weak_ptr<const Picture> picture;  // tells a new picture at the same address from the old one
        long lastUsed = 0;
    };
    struct Shelf {
        int y;
        int height;
        int used = 0;
    };
    struct SharedPage {
        std::shared_ptr<AtlasPage> page;
        std::vector<Shelf> shelves;
    };
    struct Decoded {
        std::weak_ptr<const Picture> picture;
        Bitmap bitmap;
    };

    Entry* find(Key key);
    Entry& add(Key key, const Bitmap& bitmap);
    void place(Entry& entry);
    static Shelf* findShelf(SharedPage& page, int width, int height);
    void repack();
    const Bitmap& decode(const Sprite& sprite);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<SharedPage> shared_;
    size_t pageAllowance_ = 1;
    std::vector<Decoded> decoded_;  // the latest few, since a picture that grows asks for one copy after another
    long lastDecode_ = 0;
    long frame_ = 0;
};

}  // namespace mg
