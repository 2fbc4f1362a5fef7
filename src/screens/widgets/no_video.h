// What a screen shows while there is no video to watch.
#pragma once

#include "foundation/prelude.h"

// Keeps a video button's grey cover in step with the adverts for as long as the button shows, even over a frozen
// match. The cover takes no taps: the button still answers, and says what is wrong. Switch it off while the button
// needs no video.
class No_Video_Cover final : public Component {
public:
    // `cover` is a child of its button.
    static No_Video_Cover& Add(Object& cover);
    explicit No_Video_Cover(Object& cover) : m_Bg_No_Ads(cover) {}

    void Loop_Check_BG_No_Ads();

private:
    void on_enable() override { start_routine(Loop_Check_Video()); }
    void on_disable() override;
    Routine Loop_Check_Video();

    Ref<Object> m_Bg_No_Ads;
};

// Leaves the label as it is when a video is ready after all.
void Write_Why_No_Video(Label& label);
