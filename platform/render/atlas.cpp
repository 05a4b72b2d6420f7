/*
 * Caches bitmaps by key and lays them out in rows, called shelves, on shared pages; a very large
 * one gets a page to itself. Each lookup through find() stamps the entry with the current frame.
 * beginFrame() must open every frame: it uses those stamps to sweep out idle entries and, when
 * there are more shared pages than allowed, to repack what was just drawn. Repacking moves
 * bitmaps, which is why a Region lasts for one frame.
 */
#include "platform/render/atlas.h"

#include <algorithm>
#include <cstring>

namespace mg {
namespace {

constexpr int kLargestSharedSide = 1280;
// In pixels, and checked besides the side: 1000 by 700 has both sides under 1280 but, with 700,000
// pixels, exceeds 655,360 and gets its own page.
constexpr int kLargestSharedArea = 640 * 1024;
constexpr long kSweepFrames = 120;
constexpr long kOwnPageIdleFrames = 1800;
constexpr size_t kDecodedPixels = 4 << 20;
// Shares the null picture with the glyphs, so no glyph may use this key.
constexpr uint64_t kWhiteKey = ~uint64_t{0};

// Filtering reads one pixel beyond the edge, which must not be the neighbour's.
std::shared_ptr<const Bitmap> withRepeatedEdge(const Bitmap& bitmap) {
    auto padded = std::make_shared<Bitmap>(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded->height; ++y) {
        // The clamp repeats the first and last row: a height of 3 reads rows 0, 0, 1, 2, 2. The
        // bitmap must not be empty, which add() ensures.
        const Pixel* from = bitmap.pixels.data() + std::clamp(y - 1, 0, bitmap.height - 1) * bitmap.width;
        Pixel* to = &padded->at(0, y);
        to[0] = from[0];
        std::memcpy(to + 1, from, bitmap.width * sizeof(Pixel));
        to[bitmap.width + 1] = from[bitmap.width - 1];
    }
    return padded;
}

// Halves a side until the screen's own filter, which looks at two pixels, misses none.
int reducedSide(float stored, float shown) {
    // 1000 stored and 200 shown: the limit is 360, so 1000 goes to 500 and then 250. That copy
    // serves shown sizes from 139 to 277, so small changes in size need no new one.
    int side = static_cast<int>(stored);
    while (side > 8 && side > shown * 1.8f) side = (side + 1) / 2;
    return side;
}

std::shared_ptr<AtlasPage> makePage(int width, int height) {
    auto page = std::make_shared<AtlasPage>();
    page->width = width;
    page->height = height;
    return page;
}

}  // namespace

void Atlas::beginFrame() {
    // Comes before ++frame_, because repack() takes frame_ to be the frame just drawn.
    if (shared_.size() > pageAllowance_) repack();
    if (++frame_ % kSweepFrames != 0) return;

    if (frame_ - lastDecode_ > kSweepFrames) decoded_.clear();
    std::erase_if(entries_, [this](const auto& item) {
        const auto& [key, entry] = item;
        // Glyphs and the white patch have no picture, so their weak pointer is always expired; the
        // key test spares them.
        return (key.picture && entry.picture.expired()) ||
               (entry.ownPage && frame_ - entry.lastUsed > kOwnPageIdleFrames);
    });
}

Region Atlas::white() {
    const Key key{nullptr, kWhiteKey};
    if (const Entry* entry = find(key)) return entry->region;
    return add(key, Bitmap(2, 2, {255, 255, 255, 255})).region;
}

Region Atlas::picture(const Sprite& sprite, Vec2 shownPixels) {
    const int width = reducedSide(sprite->pixelSize().x, shownPixels.x);
    const int height = reducedSide(sprite->pixelSize().y, shownPixels.y);
    // 250 by 120 gives 250 * 65536 + 120. The height must stay below 65536 or it would run into
    // the width.
    const Key key{sprite.get(), static_cast<uint64_t>(width) << 16 | height};
    // An expired picture means that a new one now has the old address; add() then overwrites the
    // entry.
    if (const Entry* entry = find(key); entry && !entry->picture.expired()) return entry->region;

    Entry& entry = add(key, decode(sprite).resized(width, height));
    // Set afterwards, since add() starts the entry afresh.
    entry.picture = sprite;
    return entry.region;
}

const Region* Atlas::findGlyph(uint64_t key) {
    const Entry* entry = find({nullptr, key});
    return entry ? &entry->region : nullptr;
}

const Region& Atlas::addGlyph(uint64_t key, const Bitmap& bitmap, Vec2 corner) {
    // An empty bitmap is remembered too, without a page, so findGlyph() finds it the next time.
    Region& region = add({nullptr, key}, bitmap).region;
    region.corner = corner;
    return region;
}

Atlas::Entry* Atlas::find(Key key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second;
}

Atlas::Entry& Atlas::add(Key key, const Bitmap& bitmap) {
    Entry& entry = entries_[key] = {.lastUsed = frame_};
    if (bitmap.empty()) return entry;

    entry.region.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    if (std::max(bitmap.width, bitmap.height) > kLargestSharedSide || bitmap.pixels.size() > kLargestSharedArea) {
        entry.ownPage = makePage(bitmap.width, bitmap.height);
        entry.ownPage->patches.push_back({0, 0, std::make_shared<Bitmap>(bitmap)});
        entry.region.page = entry.ownPage.get();
        // The bitmap fills this page and has no neighbours, so it needs no repeated edge.
        entry.region.uv = {{0, 0}, {1, 1}};
    } else {
        // Kept in the entry so that repack() can place it again.
        entry.padded = withRepeatedEdge(bitmap);
        place(entry);
    }
    return entry;
}

void Atlas::place(Entry& entry) {
    const int width = entry.padded->width;
    const int height = entry.padded->height;
    // Only the newest page is tried; gaps on earlier ones wait for repack().
    Shelf* shelf = shared_.empty() ? nullptr : findShelf(shared_.back(), width, height);
    if (!shelf) {
        shared_.push_back({makePage(kPageWidth, kPageHeight)});
        // Cannot fail on a new page: the largest padded bitmap is 1282 on a side.
        shelf = findShelf(shared_.back(), width, height);
    }
    AtlasPage& page = *shared_.back().page;
    page.patches.push_back({shelf->used, shelf->y, entry.padded});

    // Skips the repeated edge. At the page's origin, a bitmap 100 wide gets u from 1/4096 to
    // 101/4096.
    const Vec2 corner{shelf->used + 1.0f, shelf->y + 1.0f};
    const Vec2 texel{1.0f / kPageWidth, 1.0f / kPageHeight};
    entry.region.page = &page;
    entry.region.uv = {corner * texel, (corner + entry.region.size) * texel};
    shelf->used += width;
}

// The lowest shelf with room, unless that would waste much and a new one can still be opened.
Atlas::Shelf* Atlas::findShelf(SharedPage& page, int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height < height || shelf.used + width > kPageWidth) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    // A height of 20 accepts shelves up to 56. A taller one is used only if the page has no room
    // for another shelf.
    if (best && best->height <= height * 2 + 16) return best;

    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    // Rounded up to a multiple of 8, so that heights 17 to 24 can share a shelf of 24.
    const int rounded = (height + 7) / 8 * 8;
    // Adding a shelf may move the others, so a Shelf pointer holds only until the next call. Null
    // means that the page is full for this size.
    return top + rounded <= kPageHeight ? &page.shelves.emplace_back(Shelf{top, rounded}) : best;
}

// Keeps what the last frame drew, on fresh pages. Nothing has to be decoded again.
void Atlas::repack() {
    // Entries with their own page take no shared space and are left to the sweep.
    std::erase_if(entries_, [this](const auto& item) { return !item.second.ownPage && item.second.lastUsed < frame_; });
    std::vector<Entry*> kept;
    size_t area = 0;
    for (auto& [key, entry] : entries_) {
        if (!entry.padded) continue;
        kept.push_back(&entry);
        area += entry.padded->pixels.size();
    }
    // Tallest first: later, lower bitmaps can then fill the ends of shelves already opened.
    std::ranges::sort(kept, std::greater(), [](const Entry* entry) { return entry->padded->height; });
    shared_.clear();
    // place() writes a new page and uv; size and a glyph's corner stay as they were.
    for (Entry* entry : kept) place(*entry);

    // Pages that are nearly full of live pictures would otherwise be repacked again and again.
    pageAllowance_ = std::max(shared_.size(), area * 3 / 2 / (kPageWidth * kPageHeight) + 1);
}

const Bitmap& Atlas::decode(const Sprite& sprite) {
    lastDecode_ = frame_;
    size_t pixels = 0;
    for (const Decoded& decoded : decoded_) {
        // A picture that is gone locks to null and so cannot match a new one at its address.
        if (decoded.picture.lock() == sprite) return decoded.bitmap;
        pixels += decoded.bitmap.pixels.size();
    }
    // Counted before the new bitmap is added: two of 2000 by 2000 fit, and decoding a third clears
    // both. The returned reference holds only until the next decode.
    if (pixels > kDecodedPixels) decoded_.clear();
    return decoded_.emplace_back(Decoded{sprite, Bitmap::decode(sprite->bytes())}).bitmap;
}

}  // namespace mg
