// Weak references. Whatever derives from Tracked takes a slot in a table; a Ref remembers the slot and its generation,
// so it can tell at any time whether its target still lives.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// Thrown when an empty or dead Ref is dereferenced.
class DeadReference : public std::logic_error {
    using std::logic_error::logic_error;
};

namespace detail {

/// The current generation of each slot. It outlasts applications, so that no reference ever comes back to life.
extern std::uint32_t* generations;

struct Handle {
    std::uint32_t slot = 0;  // slot 0 is never given out and never has generation 0
    std::uint32_t generation = 0;

    bool alive() const { return generations[slot] == generation; }
    bool operator==(const Handle&) const = default;
};

[[noreturn]] void throw_dead_reference(const std::type_info& reference_type);

}  // namespace detail

/// Base of everything that can be the target of a Ref and the owner of timers, tweens and listeners.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    detail::Handle handle() const { return handle_; }

    /// Whether what this owns goes on while the application is held (see Application::hold).
    virtual bool runs_while_held() const { return false; }

private:
    detail::Handle handle_;
};

/// A weak reference: it tests false once its target is gone, and dereferencing it then throws.
/// T may be incomplete wherever a Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target_(&target), handle_(target.handle()) {}
    Ref(T* target) : target_(target), handle_(target ? target->handle() : detail::Handle{}) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : target_(other.get()), handle_(other.handle()) {}

    explicit operator bool() const { return handle_.alive(); }
    T* get() const { return handle_.alive() ? target_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle_.alive()) [[unlikely]]
            detail::throw_dead_reference(typeid(Ref));
        return target_;
    }

    /// The same target as a `Derived`, or an empty reference when it is not one.
    template <class Derived>
    Ref<Derived> as() const {
        return dynamic_cast<Derived*>(get());
    }

    detail::Handle handle() const { return handle_; }

    /// Dead and empty references are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    detail::Handle handle_;
};

/// Whose life a timer, tween or listener is tied to: a component, an object, the scene or the application.
using Owner = Ref<const Tracked>;

/// Drops the references whose targets are gone.
template <class T>
void erase_dead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

}  // namespace engine
