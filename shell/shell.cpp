/*
 * Registers the launcher scene with the function that attaches its components, then opens it.
 */
#include "shell/shell.h"

#include "kit/settings.h"
#include "platform/scene/engine.h"
#include "shell/menu_manager.h"
#include "shell/scene_components.h"

namespace mg::shell {
namespace {

void assemble(Scene& scene) {
    scene.add<walletTextAlignment>(scene.find("testingText"));
    scene.add<ScoketEventListener>();
    scene.find("Percenttext").add<GetElementPosition>(scene.find("percentPlace"), 0.0f);

    const auto& settings = scene.engine().shared<kit::Settings>();
    // Added only in developer mode, and only when there is a text to try.
    if (const std::string stored = settings.text("developerTestData"); settings.developerMode && !stored.empty()) {
        scene.add<Testdata>(stored);
    }
    // The loader is made first, because MenuManager keeps a reference to it.
    scene.add<MenuManager>(scene.add<AssetsBundelDownload>());
}

}  // namespace

void openLauncher(Engine& engine) {
    engine.registerScene("Launcher", assemble);
    engine.openScene(engine.builtinBundle("shell"), "Launcher");
}

}  // namespace mg::shell
