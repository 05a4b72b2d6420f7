/*
 * Builds the CallBreak scene by wiring its components together. The shared parameters, the table
 * services and the emitter come first, because the components built after them take references to
 * them. The network manager then receives the finished screens, and the reader added after it gets
 * a handOver hook that sets the round, prepares the seats and starts the internet check.
 */
#include "games/callbreak/callbreak.h"

#include "games/callbreak/canvas_scaler.h"
#include "games/callbreak/network_manager.h"
#include "kit/table/table_reader.h"
#include "platform/scene/engine.h"

namespace mg::callbreak {
namespace {

void assemble(Scene& scene) {
    auto& params = scene.engine().shared<GlobalParams>();
    auto& table = scene.add<kit::TableServices>(
        params, [&params] { return params.IsSounOn == 0; }, error::kSessionCodes);
    auto& emitter = scene.add<Emitter>(params, table.connection);
    scene.add<CanvasScaler>(table.log);  // before the seats, which spread the hand over the width that it gives

    Node& GamePanel = scene.find("GamePanel");
    auto& matchMaking = GamePanel.add<MatchMaking>(params, table, emitter);
    auto& animationManager = GamePanel.add<CardAnimationManager>(table.sound);
    auto& scoreBoard = scene.find("RoundHistoryPopup").add<ScoreBoard>(params, table, matchMaking.seats);
    auto& gameOver = scene.find("GameOverPanel").add<GameOver>(table);
    auto& gameManager = scene.add<GameManager>(params, table, emitter, scoreBoard);

    auto& network = scene.add<NetworkManager>(
        params, table, NetworkManager::Screens{matchMaking, animationManager, scoreBoard, gameOver, gameManager});
    // The names captured here are references to the shared parameters and to components of the
    // scene, so the hook can run after assemble has returned. A plain local captured this way
    // would dangle.
    const auto handOver = [&] {
        matchMaking.setRound(0);
        matchMaking.seats.prepare(params.GameMaxPlayerLimit);
        network.StartInternetChecking();
    };
    scene.add<kit::DataFatch>(
        table,
        kit::ReaderHooks{
            .readOwnKeys = [&](const kit::LaunchRecord& record) { params.TotalRounds = record.integer("cb_rounds"); },
            .handOver = handOver,
            .unparsableText = "ActivityData is null",
        });
    table.sound.playOnClicks(scene.root());
}

}  // namespace

// Hands over assemble itself, not a built scene: none of the components exist until the engine
// calls it.
void registerScenes(Engine& engine) {
    engine.registerScene("CallBreak", assemble);
}

}  // namespace mg::callbreak
