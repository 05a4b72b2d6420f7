#pragma once

#include <memory>
#include <stdexcept>

namespace mg {

// A handle to a node or component that knows when it is gone. Using one that is empty throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(&target), alive_(target.watch()) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

    T* get() const { return alive_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throw std::logic_error("the object is gone");
        return *target_;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace mg
