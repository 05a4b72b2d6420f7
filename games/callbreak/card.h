#pragma once

#include "games/callbreak/global_params.h"
#include "games/callbreak/records.h"
#include "platform/ui/controls.h"

namespace mg::callbreak {

inline constexpr float kThrowSeconds = 0.3f;
inline constexpr float kThrownScale = 0.7f;

// One of the table's 52 cards. In the local hand it can be dragged into the play zone.
class Card : public Widget {
public:
    Card(Node& node, const GlobalParams& params, const Node& PlayZone);

    template <class Record>
    bool is(const Record& record) const {
        return record.type == cardType && record.name == cardName;
    }
    CardData record() const {
        return {.type = cardType, .name = cardName, .priority = priority, .isThrowed = isDragged};
    }

    // Plain, upright and still, at the origin of `place`.
    void putUnder(Node& place);
    // Glides to its place in the hand, which is higher while it may be played.
    void restAt(float x, float seconds);
    void flyTo(const Node& place, float seconds, float scale);

    void allow() { mark(true, false); }
    void forbid() { mark(false, true); }
    void unmark() { mark(false, false); }
    void setHighlighted(bool highlighted) { highlight.setActive(highlighted); }

    void update(float elapsed) override;

    int priority = 0;        // the server's, sent back when the card is played
    bool isDragged = false;  // it has been played
    Signal<> onDrop;         // inside the play zone

private:
    void mark(bool movable, bool dimmed);
    bool mayDrag() const { return canMove && params.isPingOK && params.hasTimeToAct(); }
    void OnBeginDrag();
    void OnDrag(const Pointer& pointer);
    void OnEndDrag(const Pointer& pointer);
    void letGo();
    void jumpBack();

    const GlobalParams& params;
    const Node& PlayZone;
    const std::string cardType = node().data("type");
    const std::string cardName = node().data("name");
    Node& highlight = bind("highlight");
    Node& NotMovable = bind("NotMovable");
    bool canMove = false;
    bool inFinger_ = false;
    float restX_ = 0;
    Vec2 initialPosition;  // world units
};

}  // namespace mg::callbreak
