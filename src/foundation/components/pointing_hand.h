// A hand that points at what to tap next. Only one hand is seen at a time: the one that lies on top, as drawn, while
// a hint's hand gives way to every other hand, wherever it lies.
#pragma once

#include "foundation/prelude.h"

class Pointing_Hand : public Component {
public:
    enum class Kind { Lesson, Hint };

    // `look` is the part that is drawn; it is shown and hidden here, the hand's own object by its owner.
    Pointing_Hand(Ref<Object> look, Kind kind = Kind::Lesson) : m_Look(std::move(look)), m_Kind(kind) {}

    bool Is_Seen() const { return running() && m_Look && m_Look->active_self(); }

private:
    void on_enable() override;
    void on_disable() override;
    void on_late_update() override { Show_If_On_Top(); }

    void Show_If_On_Top();
    bool Outranks(const Pointing_Hand& other) const;

    Ref<Object> m_Look;
    Kind m_Kind;
};
