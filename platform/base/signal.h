#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace mg {

// Something that listeners can be tied to: they fall silent when it is destroyed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<void> watch() const { return token_; }

protected:
    ~Lifetime() = default;

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

// Listeners, called in the order they were added. They may add, clear and destroy the signal while it fires.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // For a listener that lives at least as long as the signal can fire, such as a manager of the same scene.
    void add(Listener listener) { append({std::move(listener), {}, false}); }
    void add(const Lifetime& owner, Listener listener) { append({std::move(listener), owner.watch(), true}); }
    void clear() { slots_.reset(); }
    bool empty() const { return !slots_; }

    void operator()(Args... args) const {
        const auto slots = slots_;
        if (!slots) return;
        for (const Slot& slot : *slots) {
            if (slot.alive()) slot.listener(args...);
        }
    }

private:
    struct Slot {
        Listener listener;
        std::weak_ptr<void> owner;
        bool owned;
        bool alive() const { return !owned || !owner.expired(); }
    };

    // Copied on change, so that firing needs no copy of its own.
    void append(Slot added) {
        auto slots = std::make_shared<std::vector<Slot>>();
        if (slots_) {
            for (const Slot& slot : *slots_) {
                if (slot.alive()) slots->push_back(slot);
            }
        }
        slots->push_back(std::move(added));
        slots_ = std::move(slots);
    }

    std::shared_ptr<const std::vector<Slot>> slots_;
};

}  // namespace mg
