/*
 * Registers the game's scene and puts it together from its components. assemble starts with the
 * shared Services, and later components are handed the ones made earlier, so the order of the add
 * calls follows what each one needs. The flow and the network handler are begun only when the
 * reader reports the launch.
 */
#include "games/nimbar/nimbar.h"

#include "games/nimbar/android_data.h"
#include "games/nimbar/game_on_click.h"
#include "games/nimbar/reconnect_controller.h"
#include "games/nimbar/round_events.h"
#include "games/nimbar/wallet_api.h"
#include "platform/scene/engine.h"

namespace mg::nimbar {
namespace {

Screens addScreens(Scene& scene, Services& game, Emitter& emitter) {
    auto& toasts = scene.add<Toasts>(game);
    auto& flight = scene.find("GraphContainer").add<FlightArea>(game.values, toasts);
    auto& round = scene.add<RoundScreens>(game.values);
    auto& dialogs = scene.add<Dialogs>(game, flight, round);
    auto& history = scene.add<History>(game.values, emitter, flight);
    auto& dashboard = scene.find("UserDashboard").add<Dashboard>(game, emitter);
    auto& top = scene.add<TopPanel>(game);
    auto& stake = scene.find("FirstBetB1").add<StakeField>(game, toasts);
    auto& first = scene.find("FirstBetB1").add<FirstSlot>(game, emitter, stake, toasts, dialogs);
    auto& second = scene.find("SecondBetB2").add<SecondSlot>(game, emitter, toasts, dialogs);
    // Filled by position: the order here must match the one Screens expects.
    return {toasts, flight, round, dialogs, history, dashboard, top, stake, first, second};
}

void assemble(Scene& scene) {
    auto& game = scene.add<Services>();
    auto& emitter = scene.add<Emitter>(game);
    scene.add<WalletApi>(game);

    const Screens ui = addScreens(scene, game, emitter);
    auto& flow = scene.add<GameManager>(game, ui);
    auto& pingQ = scene.add<PingQ>(game, ui.dialogs);

    auto& network = scene.add<NetworkHandler>(game, emitter, ui, flow, pingQ);
    scene.add<RoundEvents>(game, emitter, ui, flow, network);
    scene.add<ReconnectController>(game, ui, network);
    bindButtons(scene.root(), game, ui, network);
    game.sound.playOnClicks(scene.root());

    // Added after the rest, so that whatever its signals call already exists.
    auto& reader = scene.add<AndroidData>(game);
    // The flow goes first, so that the splash is already waiting for a room when the connection is
    // opened.
    reader.onLaunch.add([&flow, &network] {
        flow.begin();
        network.begin();
    });
    reader.onFailure.add([ui] { ui.dialogs.OpenSomethingWentWrongPanel({}, {}); });
}

}  // namespace

void registerScenes(Engine& engine) {
    engine.registerScene("Nimbar", assemble);
}

}  // namespace mg::nimbar
