/*
 * Bundles references to the parts of the table, so that a handler needs one argument to reach them
 * all. It owns nothing: the objects must live as long as any copy of it, and copies share them.
 */
#pragma once

#include "games/rummy/hand/validation_manager.h"
#include "games/rummy/screens/hint_manager.h"
#include "games/rummy/screens/history_manager.h"
#include "games/rummy/screens/preference_buttons.h"
#include "games/rummy/table/autoplay_manager.h"
#include "games/rummy/table/ping_manager.h"
#include "games/rummy/table/timer_manager.h"

namespace mg::rummy {

// What the server's events act on. Only their handlers see it.
struct Table {
    // Braced initialisers fill the members in this order, so they must follow it when one is added
    // or moved.
    SocketConnectionManager& socket;
    EmitterManager& emitter;
    UIManager& ui;
    Panels& panels;
    PreferenceButtons& preferences;
    PlayersManager& players;
    ScoreBoard& scoreBoard;
    HistoryManager& history;
    HintManager& hints;
    Hand& hand;
    ScoreManager& score;
    GroupManager& groups;
    ValidationManager& validation;
    CardManager& cards;
    FinishSlot& finishSlot;
    AutoplayManager& autoplay;
    TurnManager& turns;
    TossManager& toss;
    TimerManager& timers;
    PingManager& ping;
};

}  // namespace mg::rummy
