#pragma once

#include "platform/motion/animator.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::minesvorn {

// One box of the grid.
class StarButtonHit : public Component {
public:
    enum class Face { Star, Diamond, Bomb };  // unopened, a six, a wicket
    enum class Shade { Bright, Grey, Dimmed };

    explicit StarButtonHit(Node& node);

    Face face() const { return face_; }
    bool isLocked() const { return locked_; }         // tapped or opened this round, or the round is over
    void show(Face face);                             // without the highlight
    void showLatestSix(std::string_view multiplier);  // with it
    void reset();
    // It takes no more taps this round. Without a shade it keeps the one that it was locked in, if any.
    void lock();
    void lock(Shade shade);
    void setAcceptsTaps(bool accepts);
    void playClick() { anim.trigger("click"); }

    Touchable& _button = node().get<Touchable>();

private:
    Face face_ = Face::Star;
    bool locked_ = false;

    Image& image_ = bind("face");
    Node& winImage = bind("winImage");
    Text& multipliervalue = bind("multipliervalue");
    Animator& anim = node().get<Animator>();
};

}  // namespace mg::minesvorn
