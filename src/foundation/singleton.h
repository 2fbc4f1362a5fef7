// Bases of the services that are reached through one static instance. The instance is a weak reference: it empties
// itself when its object goes, so nothing of it outlives a scene or a run. A subclass that overrides the hook calls the
// base's first.
#pragma once

#include "foundation/prelude.h"

// The first copy is the instance. A later one destroys its whole object at the end of the frame.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> Instance;

    static bool instanceExists() { return static_cast<bool>(Instance); }

protected:
    void on_create() override {
        if (instanceExists()) {
            object().destroy();
        } else {
            Instance = static_cast<T&>(*this);
        }
    }

    void on_destroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
};

// The copy that started last is the instance. Every copy survives scene changes.
template <class T>
class SingletonLate : public Component {
public:
    static inline Ref<T> Instance;

protected:
    void on_start() override {
        object().keep_across_scenes();
        Instance = static_cast<T&>(*this);
    }

    void on_destroy() override { Instance = nullptr; }
};
