// Tells the player, over every scene, that progress can no longer be saved, and again once it can. Each change is
// told once, as a toast that lets every tap through.
#pragma once

#include "foundation/data/model_name.h"
#include "foundation/prelude.h"

class UI_Save_Notice final : public Component {
public:
    static constexpr float kShownSeconds = 2;  // as long as the toast's motion

    static UI_Save_Notice& Build(Object& object);

    static Model_Name Not_Saving_Text();
    static Model_Name Saving_Again_Text();

private:
    void on_create() override;
    void On_Saving_Changed();

    Ref<Object> m_Toast;
    Ref<Label> m_Content;
    Tween m_Hide;
    bool m_Is_Saving = true;  // as the player was last told
};
