// Base of the objects that the dispatcher ticks. One joins when it is created and stays until it is destroyed, so it
// is ticked while inactive too: each tick tests its own state. A subclass that overrides a hook calls the base's first.
#pragma once

#include "foundation/prelude.h"

namespace Umbrith {

class Base_Update : public Component {
public:
    virtual void Loop_Update() {}
    virtual void Loop_Fixed_Update() {}
    virtual void Loop_Late_Update() {}

protected:
    void on_create() override;

    // Joins the dispatcher, or keeps trying until there is one.
    virtual void Loop_Check_Register();
};

}  // namespace Umbrith
