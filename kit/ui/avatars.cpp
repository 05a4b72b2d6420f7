/*
 * Turns an avatar string into a sprite, at once from the packed pictures or the cache, or later
 * from a download. show() lists the image in waiting_, and GetTexture() fills the cache, serves
 * the images still waiting for that address and removes their entries. Both share
 * PlayerProfileImages, where a null entry marks a download under way, so a second image with the
 * same address waits for the first download.
 */
#include "kit/ui/avatars.h"

#include "platform/net/network.h"
#include "platform/scene/engine.h"

namespace mg::kit {
namespace {

constexpr size_t kMaxAvatarBytes = 4 << 20;
constexpr size_t kMaxKept = 128;  // the betting games meet new players without end

bool isAddress(std::string_view avatar) {
    return avatar.starts_with("http://") || avatar.starts_with("https://");
}

}  // namespace

Avatars::Avatars(Node& node, std::string packedFolder)
    : Component(node), packedFolder_(std::move(packedFolder)), _defaultPlayerImg(scene().sprite("Avatars/dummy")) {}

void Avatars::show(Image& image, const std::string& avatar) {
    // A slow download must not land on an image that shows someone else by then.
    std::erase_if(waiting_, [&](const Waiting& waiting) { return !waiting.image || waiting.image == &image; });
    if (!isAddress(avatar)) return image.setSprite(packed(avatar));

    if (PlayerProfileImages.size() > kMaxKept) {
        // With 129 entries kept, the next web avatar drops the finished ones. Null entries stay,
        // because losing one would let a second download of its address start.
        std::erase_if(PlayerProfileImages, [](const auto& entry) { return entry.second != nullptr; });
    }
    const auto [kept, isNew] = PlayerProfileImages.try_emplace(avatar);
    if (kept->second) return image.setSprite(kept->second);
    image.setSprite(_defaultPlayerImg);
    waiting_.push_back({image, avatar});
    // When frugal, each routine gets the one started before it and waits for it, so the downloads
    // form a chain.
    if (isNew) latestDownload_ = start(GetTexture(avatar, isFrugal ? latestDownload_ : Task()));
}

void Avatars::forget() {
    stopRoutines();
    PlayerProfileImages.clear();
    waiting_.clear();
}

Sprite Avatars::packed(std::string_view name) const {
    // A separator could lead out of the two folders searched below.
    if (name.find_first_of("/\\") != std::string_view::npos) return _defaultPlayerImg;
    Sprite sprite = scene().trySprite(packedFolder_ + std::string(name));
    if (!sprite) sprite = scene().trySprite("Avatars/" + std::string(name));
    return sprite ? sprite : _defaultPlayerImg;
}

Routine Avatars::GetTexture(std::string url, Task before) {
    if (before.running()) co_await before;
    auto request = engine().network().get(url, {.maxBytes = kMaxAvatarBytes});
    co_await request;
    try {
        if (!request.ok()) throw NetError(request.error());
        const Sprite picture = PlayerProfileImages[url] = decodePicture(url, request.body());
        for (const Waiting& waiting : waiting_) {
            if (waiting.image && waiting.url == url) waiting.image->setSprite(picture);
        }
        engine().log().info("Image downloaded successfully.");
    } catch (const std::exception& error) {
        // Without an entry, the next show() of this address tries again; the default picture kept
        // when frugal prevents that until the cache is emptied.
        PlayerProfileImages.erase(url);
        if (isFrugal) PlayerProfileImages[url] = _defaultPlayerImg;
        engine().log().info(std::string("Error downloading image: ") + error.what());
    }
    std::erase_if(waiting_, [&](const Waiting& waiting) { return waiting.url == url; });
}

}  // namespace mg::kit
