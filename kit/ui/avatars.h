#pragma once

#include <map>

#include "platform/ui/image.h"

namespace mg::kit {

// Puts players' pictures into images. An avatar is an http(s) address, fetched once and then kept, or the name of a
// packed picture. The default picture stands in for anything else, and while a download runs.
class Avatars : public Component {
public:
    explicit Avatars(Node& node, std::string packedFolder = "Avatars/");

    void show(Image& image, const std::string& avatar);
    // Empties the cache and drops the downloads under way.
    void forget();

    // Downloads one picture at a time, and keeps the default picture for an address that failed.
    bool isFrugal = false;

private:
    struct Waiting {
        Ref<Image> image;
        std::string url;
    };

    Sprite packed(std::string_view name) const;
    Routine GetTexture(std::string url, Task before);

    std::string packedFolder_;
    Sprite _defaultPlayerImg;
    std::map<std::string, Sprite> PlayerProfileImages;  // by address; null while it downloads
    std::vector<Waiting> waiting_;
    Task latestDownload_;
};

}  // namespace mg::kit
