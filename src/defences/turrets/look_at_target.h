// A turret's head: it keeps its up axis on a target, and stays as it is without one.
#pragma once

#include "foundation/base_update.h"

class Look_At_Target : public Umbrith::Base_Update {
public:
    // It turns at once, so that the shot that follows leaves the muzzle.
    void Set_Target(Ref<Object> target);
    void Loop_Fixed_Update() override;

    static void Point_At(Object& object, Vec2 point);

private:
    Ref<Object> m_Target;
};
