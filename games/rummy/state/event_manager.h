#pragma once

#include "platform/base/signal.h"

namespace mg::rummy {

// The table's four announcements. Reached as engine.shared<EventManager>().
struct EventManager {
    void StopEveryCoroutine() const { stopEveryCoroutineInGame(); }
    void DisableDragComponentFromCards() const { disableDragComponentFromCard(); }
    void ErrorInFeedBack() const { errorInFeedBack(); }
    void FeedBackSuccesfull() const { feedBackSuccesfull(); }

    Signal<> stopEveryCoroutineInGame;  // a snapshot is about to replace the table
    Signal<> disableDragComponentFromCard;
    Signal<> errorInFeedBack;
    Signal<> feedBackSuccesfull;
};

}  // namespace mg::rummy
