/*
 * Builds the rummy scene out of its components and wires them together. registerScenes gives the
 * engine the assemble function, which adds components to the scene or to its named nodes and
 * passes each one references to those made before it. The order of the lines is therefore the
 * order of dependence, and moving a line up can leave it without a part it needs. Links that would
 * run against that order are made afterwards through signals.
 */
#include "games/rummy/rummy.h"

#include "games/rummy/events/listner_manager.h"
#include "games/rummy/events/reconnection_manager.h"
#include "games/rummy/hand/deck_taps.h"
#include "games/rummy/screens/display_manager.h"
#include "games/rummy/screens/how_to_play_manager.h"
#include "games/rummy/screens/problem_report_manager.h"
#include "games/rummy/screens/ui_element_force_updator.h"
#include "games/rummy/table/build_manager.h"
#include "platform/scene/engine.h"

namespace mg::rummy {
namespace {

// From the bottom up: each part is handed those that it stands on.
void assemble(Scene& scene) {
    scene.find("AudioManager").add<AudioManager>();
    scene.add<DisplayManager>();
    scene.find("UpdatableObject").add<UIElementForceUpdator>();

    // Nearly everything on the screen side takes the UI manager or the panels, so these two come
    // early.
    auto& ui = scene.add<UIManager>();
    auto& panels = scene.add<Panels>(ui);
    auto& preferences = scene.add<PreferenceButtons>();
    auto& players = scene.add<PlayersManager>(panels);
    auto& scoreBoard = scene.find("scoreBoardPanelGO").add<ScoreBoard>(panels, players);
    auto& history = scene.find("historyPanelGO").add<HistoryManager>(scoreBoard);
    auto& hints = scene.find("hintPanelGO").add<HintManager>();
    scene.find("howToPlayPanelGO").add<HowToPlayManager>();
    // The feedback component is made within the argument list because no other part here uses it.
    scene.find("reportAProblemPanelGO").add<ProblemReportManager>(ui, scene.add<FeedBackApiManager>());

    auto& hand = scene.find("GroupInstantiationPos").add<Hand>(ui);
    auto& socket = scene.add<SocketConnectionManager>();
    // The emitter gets a callable bound to the hand's address instead of a copy of the cards, so
    // each call reads the hand as it is at that moment.
    auto& emitter = scene.add<EmitterManager>(socket, std::bind_front(&Hand::GetCurrentPlayingCards, &hand));
    auto& flights = scene.find("dummyObjects").add<Flights>();
    auto& score = scene.add<ScoreManager>(emitter);
    auto& groups = scene.add<GroupManager>(hand, scene.add<DealAnimation>(hand, flights), score, emitter, ui);
    auto& validation = scene.add<ValidationManager>(hand, groups, score);
    auto& pile = scene.find("discardCardPanelGO").add<OpenPile>();
    auto& cards = scene.add<CardManager>(CardManager::Parts{hand, groups, pile, flights, players, ui});
    auto& finishSlot = scene.find("FinishSlotImage").add<FinishSlot>(hand, groups, flights, ui, panels);
    auto& drags = scene.add<DragManager>(hand, groups, cards, finishSlot, panels);
    // No later part needs the taps, so the returned reference is dropped; the same goes for the
    // other bare calls to add.
    scene.add<DeckTaps>(cards, pile, socket, emitter, ui);

    auto& game = scene.add<GameManager>(hand, groups, cards, emitter, panels);
    auto& autoplay = scene.add<AutoplayManager>(cards, drags, ui, panels);
    auto& turns = scene.add<TurnManager>(TurnManager::Parts{players, hand, drags, game, ui, panels});
    auto& toss = scene.find("tossContainer").add<TossManager>(players, ui);
    auto& timers = scene.add<TimerManager>(turns, toss, panels);
    // The UI manager and the finish slot are older than the timers and could not receive them on
    // construction, so they reach them through these signals. The handlers hold a reference to the
    // timers.
    ui.onSplashClosed.add([&timers] { timers.UpdateWaitingTimerText(); });
    finishSlot.onCardShown.add([&timers] { timers.UpdateSubmitTimerText(); });
    auto& ping = scene.add<PingManager>();
    auto& internet = scene.add<InternetConnectionManager>(socket, emitter, ping, panels);

    // The entries are matched by position, so a new part has to go in the same place here as in
    // Table.
    const Table table{socket, emitter, ui,         panels, preferences, players,  scoreBoard, history, hints,  hand,
                      score,  groups,  validation, cards,  finishSlot,  autoplay, turns,      toss,    timers, ping};
    // Both managers below share this one router and the same table, which is why they come after
    // every part the table lists.
    auto& router = scene.add<EventRouter>(socket, emitter);
    scene.add<ListnerManager>(router, table);
    scene.add<ReconnectionManager>(router, table);
    scene.add<BuildManager>(internet, preferences, ui, panels);
}

}  // namespace

// Nothing is built at this point; assemble runs when the engine calls it with a scene.
void registerScenes(Engine& engine) {
    engine.registerScene("Rummy", assemble);
}

}  // namespace mg::rummy
