// One mission of a story level, with a label that says whether it is done.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

class Item_UI_Mission_StoryLevel final : public Component {
public:
    // 820 by 150, for paper.
    static Item_UI_Mission_StoryLevel& Build(Object& object);

    void SetData(bool isComplete, std::string_view des);

private:
    Ref<Label> m_Txt_Des;
    Ref<Object> m_Label_Complete, m_Label_In_Progress;
};
