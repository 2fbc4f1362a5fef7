// A pool of sources for short sounds, with a gate that drops requests coming too soon after another. The gate and the
// sounds follow real time, so they keep their pace while the game is paused.
#pragma once

#include <deque>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
struct AudioClip;
}

class Multi_Sound_Controller : public Component {
public:
    struct Tuning {
        const engine::AudioClip* m_Clip = nullptr;  // for a request that brings none
        int m_Min_Sound = 1;
        int m_Max_Sound = 10;
        float m_Volume = 1;
        float m_Time_Avoid_Spam = 0.1f;
        bool m_Is_On_Clear_Data = true;
        float m_Time_Clear_Data = 5;  // idle seconds before the pool shrinks to its minimum
    };

    explicit Multi_Sound_Controller(const Tuning& tuning) : m_Tuning(tuning) {}

    // `is_Force_Spam` passes the gate. A request that finds no source waiting adds one, but is itself not heard.
    void Play_Sound(bool is_Force_Spam, const engine::AudioClip* clip);
    void Reset_Time_Spam() { m_Is_Timing_Spam = false; }

private:
    struct Playing {
        Ref<AudioSource> source;
        float end_Time = 0;
    };

    void on_start() override { Init_Audio_Source(); }
    void on_update() override;

    void Init_Audio_Source();
    void Add_Source();
    void Update_Status_Waiting();
    void Schedule_Clear();
    void Clear_Temp_Source();

    Tuning m_Tuning;
    std::vector<Ref<AudioSource>> m_All_Audio_Waiting;
    std::deque<Playing> m_All_Audio_Playing;  // oldest first
    bool m_Is_Timing_Spam = false;
    float m_Time_Start_Spam = 0;
};
