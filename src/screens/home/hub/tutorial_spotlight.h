// Dims the whole screen but for one tab, which a hand points at. The tab is a stand-in: the real one stays in the bar.
#pragma once

#include <array>

#include "foundation/prelude.h"

class UI_Home;

class Tutorial_Spotlight final : public Component {
public:
    enum Lesson { kItems, kShop, kCharacters, kHome, kLessonCount };

    static Tutorial_Spotlight& Build(Object& object, UI_Home& hub);

    void Show(int lesson);
    void Hide();
    bool Is_Showing(Lesson lesson) const { return m_Lessons[lesson]->active(); }

private:
    std::array<Ref<Object>, kLessonCount> m_Lessons;
};
