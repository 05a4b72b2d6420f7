// Takes the place of gstreamer/ in a build without MINIGAMES_VOICE.
#include <stdexcept>

#include "platform/voice/media.h"

namespace mg::voice {

void startMedia() {
    throw std::runtime_error("this build has no voice chat");
}

std::unique_ptr<Media> makeMedia(MediaOptions) {
    return nullptr;
}

}  // namespace mg::voice
