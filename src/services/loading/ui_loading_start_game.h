// The slow start-up loader. Its bar is a timer, not real progress: it advances in random steps for some 13 seconds,
// and stands still while the consent form or the start advert is on screen.
#pragma once

#include "foundation/singleton.h"

class UI_Loading_Start_Game : public Singleton<UI_Loading_Start_Game> {
public:
    static UI_Loading_Start_Game& Build(Object& object);

    // The consent step has ended, whatever the answer.
    void Set_Is_Agree_CMP() { m_Is_Agree_CMP = true; }
    void Set_Is_Stop_Loading(bool is_Stop) { m_Is_Stop_Loading = is_Stop; }

private:
    void on_start() override { start_routine(LoadingIE()); }

    Routine LoadingIE();
    void Offer_Rectangle();
    void Offer_Start_Advert();
    void LoadingShow() { LoadingProgress(0); }
    void LoadingProgress(float progress);

    Ref<Label> txt_loading;
    Ref<Slider> loadingSlider;

    float countLoad = 0;  // may pass 1
    bool isShowADLoading = false;
    bool isShowADMrec = false;
    bool m_Is_Stop_Loading = false;
    bool m_Is_Agree_CMP = false;
};
