/*
 * Resolves the shared state, sounds and log once, when a component is built, and gives the table's
 * components their common helpers.
 */
#include "games/rummy/state/table_component.h"

#include "kit/host/host_bridge.h"
#include "kit/ui/clicks.h"
#include "platform/scene/engine.h"

namespace mg::rummy {

TableComponent::TableComponent(Node& node)
    : Component(node),
      params(engine().shared<GlobalParams>()),
      events(engine().shared<EventManager>()),
      audio(scene().find("AudioManager").get<AudioManager>()),
      log(engine().log()) {}

void TableComponent::onClick(std::string_view path, std::function<void()> action) const {
    kit::onClick(node(), path, std::move(action));
}

void TableComponent::stopRoutinesOnSnapshot() {
    events.stopEveryCoroutineInGame.add(*this, [this] { stopRoutines(); });
}

void TableComponent::logFailure(std::string_view where, const std::exception& error) const {
    log.error(fmt::format("<color=red>Error in {}</color> {}", where, error.what()));
}

void TableComponent::GameClose() const {
    try {
        engine().shared<kit::HostBridge>().onBackClick();
    } catch (const HostError& error) {
        log.info(fmt::format("exception {}", error.what()));
        // Outside developer mode a host failure leaves the game open; in developer mode, as after
        // a successful call, it goes on to quit.
        if (!params.isDeveloperMode) return;
    }
    engine().quit();
}

float TableComponent::turnTimeFromTheNews(float seconds) {
    // With 0.3 s of the frame gone before the news, 30 becomes 30.3; a frame of 0.35 s then leaves
    // 29.95.
    return seconds > 0 ? seconds + engine().beforeTheNews() : seconds;
}

}  // namespace mg::rummy
