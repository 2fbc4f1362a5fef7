// The coin or spark with its "+N" that rises from a device as it earns. One rise lasts a second, which makes it the
// clock of whatever pays by the second.
#pragma once

#include "foundation/prelude.h"

class Collect_Popup : public Component {
public:
    enum class Kind { Coin, Energy };

    static Collect_Popup& Add_To(Object& parent, Kind kind, Vec2 offset);

    void Set_Amount(int amount);
    // A rise that is under way is dropped, and its `done` with it.
    void Play(Action done = {});
    void Stop();

private:
    Ref<Object> m_Icon;
    Ref<WorldText> m_Text;
    Tween m_Rise;
    int m_Amount = -1;
};
