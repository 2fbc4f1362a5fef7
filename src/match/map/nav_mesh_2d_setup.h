// Keeps its object's agent heading for another object, wherever that goes.
#pragma once

#include "engine/navigation/nav_agent.h"
#include "foundation/prelude.h"

class NavMesh2DSetup : public Component {
public:
    explicit NavMesh2DSetup(Object& followed) : target(followed) {}

private:
    void on_start() override { agent = object().get<NavAgent>(); }
    void on_update() override {
        if (agent && target) agent->set_destination(target->position());
    }

    Ref<Object> target;
    Ref<NavAgent> agent;
};
