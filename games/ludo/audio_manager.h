#pragma once

#include "platform/ui/image.h"

namespace mg::ludo {

// The buttons of the voice chat that the host app itself can run, as opposed to the module's own call.
class AudioManager : public Component {
public:
    explicit AudioManager(Node& root);

    void initialize();
    void MicMethod();
    void speakerMethod();
    // A method of the host's without arguments, by its name: of its activity, or of its audio chat.
    void AndroidMethod(const std::string& MethodName);
    void AndroidMethodAudio(const std::string& MethodName);

    bool IsStartAudio = false;

private:
    void swapSprite(Image& icon, std::string_view first, std::string_view second);

    Node& AudioPanel = bind("AudioPanel");
    Image& MicBtn = bind("MicBtn/icon");
    Image& speakerBtn = bind("speakerBtn/icon");
};

}  // namespace mg::ludo
