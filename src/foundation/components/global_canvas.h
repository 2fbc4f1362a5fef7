// The canvas that lies over every scene and survives them all.
#pragma once

#include "foundation/singleton.h"

class Global_Canvas : public Singleton<Global_Canvas> {
public:
    static constexpr int kSortingOrder = 1000;

    static Global_Canvas& Build(Object& object);

    // Dims the screen and stops taps; hidden until the loader needs it.
    Ref<Object> Get_Loading_Overlay() const { return m_Loading_Overlay; }

private:
    void on_create() override {
        Singleton::on_create();
        object().keep_across_scenes();
    }

    Ref<Object> m_Loading_Overlay;
};
