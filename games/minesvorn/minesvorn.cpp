/*
 * Builds the game's one scene by adding its components to the scene root or to named nodes and
 * passing them references to each other. All of them share one GlobalParam taken from the engine.
 * The order of construction follows the dependencies: a component can be given only what was built
 * before it.
 */
#include "games/minesvorn/minesvorn.h"

#include "games/minesvorn/coin_spawner.h"
#include "games/minesvorn/data_fetch.h"
#include "games/minesvorn/reconnection.h"

namespace mg::minesvorn {
namespace {

// Keeps the log for as long as the connection writes to it.
struct SessionLog : Component {
    using Component::Component;
    kit::GameLog log{engine()};
};

void assemble(Scene& scene) {
    auto& params = scene.engine().shared<GlobalParam>();
    auto& connection = scene.add<kit::Connection>(scene.add<SessionLog>().log);
    auto& emitter = scene.add<Emitter>(params, connection);
    auto& sound = scene.add<SoundManager>();

    auto& ui = scene.add<UiManager>(params, sound);
    auto& game = scene.add<GameManager>(params, ui, emitter, sound);
    auto& stake = scene.add<StakeControls>(params, sound);
    auto& bets = scene.add<BetButtons>(params, ui, game, stake, emitter, sound);
    auto& grid = scene.find("container").add<BoxGridAdjust>(params, game, emitter, sound);
    auto& teams = scene.add<BatsmanAndBowler>(params);
    bets.onStake.add([&teams] { teams.foldList(); });
    scene.find("coinSpawner").add<CoinSpawner>(scene.find("targetPosition"), params.Pause);
    auto& ticker = scene.find("winTicker").add<UpdateUserPanelList>(params);

    // Bundles the visible parts and the sound for the three components below that drive them
    // together.
    const Screens screens{ui, game, stake, bets, grid, teams, ticker, sound};
    auto& round = scene.add<RoundFlow>(params, screens, emitter);
    auto& session = scene.add<SocketIoManager>(params, screens, connection, emitter, round);
    scene.add<DataFetch>(params, ui, grid, session);
    // Comes after the session, because its constructor subscribes to the session's ping.
    scene.add<Reconnection>(params, screens, connection, emitter, session);
}

}  // namespace

// Ties the scene name to assemble, which does the building.
void registerScenes(Engine& engine) {
    engine.registerScene("MinesVorn", assemble);
}

}  // namespace mg::minesvorn
