#pragma once

#include <string_view>

#include "platform/scene/engine.h"

namespace mg {

// The launcher and every game, as a host sees them. A host makes one for each session, passes input to its engine, and
// runs frames until it has quit:
//
//     Module module(host, {.dataPath = ..., .builtinPath = ...}, settings);
//     while (!module.engine().hasQuit()) {
//         module.engine().frame(secondsSinceTheLastOne);
//         module.engine().paint(painter);
//     }
class Module {
public:
    // `settings` is a JSON object with dataKey, dataIv, rummyKey, apiKey and apiIv; every other setting is optional.
    // Throws, with one line that a person can act on, for bad settings or missing built-in content. The host must
    // outlive the module.
    Module(Host& host, EngineOptions options, std::string_view settings);

    // Throws as the constructor would, for a host that wants to know before it opens a window.
    static void checkSettings(std::string_view settings);

    Engine& engine() { return engine_; }

private:
    Engine engine_;
};

}  // namespace mg
