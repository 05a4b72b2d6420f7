/*
 * Registers the scene "LudoVorn" and, when it is assembled, makes its objects and wires them
 * together. They are made in order of need, since later ones take references to earlier ones. The
 * server's news goes from the connection through the network manager to the displays, while a tap
 * goes from the UI through two callbacks to the emitter. Colours and image names come from the
 * nodes' data, and an unreadable colour ends the assembly with a SceneError.
 */
#include "games/ludovorn/ludovorn.h"

#include "games/ludovorn/data_fatch.h"
#include "games/ludovorn/timer_manager.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace mg::ludovorn {
namespace {

// Keeps the log for as long as the connection writes to it.
struct SessionLog : Component {
    using Component::Component;
    kit::GameLog log{engine()};
};

Color colorData(const Node& node, std::string_view name) {
    const auto color = Color::parse(node.data(name));
    if (!color) throw SceneError(std::string("data-") + std::string(name) + " is no colour");
    return *color;
}

// One bad entry rejects the whole list, so that no colour moves up into the place of another.
std::vector<Color> colorsData(const Node& node, std::string_view name) {
    std::vector<Color> colors;
    for (const std::string& text : split(node.data(name), ' ')) {
        const auto color = Color::parse(text);
        if (!color) throw SceneError(std::string("data-") + std::string(name) + " holds no colour " + text);
        colors.push_back(*color);
    }
    return colors;
}

void assemble(Scene& scene) {
    auto& params = scene.engine().shared<GlobalParams>();
    auto& connection = scene.add<kit::Connection>(scene.add<SessionLog>().log);
    auto& emitter = scene.add<Emitter>(params, connection);
    auto& sound = scene.add<SoundManager>(params);

    Node& boardNode = scene.find("board");
    auto& board = boardNode.add<Board>(std::vector<Color>{colorData(boardNode, "lit"), colorData(boardNode, "dim")});
    Node& tokenNode = scene.find("Token");
    auto& token = tokenNode.add<Token>(params, board, sound, colorData(tokenNode, "color"));
    auto& dice = scene.find("Dice").add<DiceManager>(sound);
    auto& previousMoves = scene.add<PreviousMovesManager>();

    Node& strip = scene.find("ParentMulti");
    auto& multipliers = scene.add<MultiplierManager>(split(strip.data("images"), ' '), colorsData(strip, "colors"));
    auto& statistics = scene.find("periousMultiPanel").add<PreiousMulitpiler>();
    auto& players = scene.find("livePlayers").add<OnlinePlayerManager>();
    Node& ping = scene.find("pingChip");
    auto& latency = ping.add<PingManager>(params, colorData(ping, "alert"));

    auto& ui = scene.add<UiManager>(params, sound);
    scene.add<TimerManager>(params, ui);
    auto& screens = scene.add<GameScreens>(params, ui, token, sound);
    const Screens all{ui, screens, board, token, dice, previousMoves, multipliers, statistics, players, latency, sound};
    // The constructor subscribes handlers that reach the displays through this set, so everything
    // in it must exist by now.
    auto& network = scene.add<NetWorkManager>(params, all, connection, emitter);
    // The capture binds to the emitter itself, not to the local reference, so both callbacks
    // outlast this function but must not outlast the emitter.
    ui.placeBet = [&emitter] { return emitter.PlaecbetEmit(); };
    ui.cashOut = [&emitter] { return emitter.CashoutEmit(); };
    scene.add<DataFatch>(params, ui, board, network);
}

}  // namespace

void registerScenes(Engine& engine) {
    engine.registerScene("LudoVorn", assemble);
}

}  // namespace mg::ludovorn
