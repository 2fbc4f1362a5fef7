/*
 * Plays short sounds through a small set of reusable sources held in two lists, waiting and
 * playing. Play_Sound takes a source from the back of the waiting list, and on_update brings it
 * back once the clip's length has passed. Each return restarts the countdown to Clear_Temp_Source,
 * which destroys the waiting sources above the minimum.
 */
#include "foundation/multi_sound_controller.h"

#include "engine/audio/audio.h"
#include "foundation/save/data_saved.h"

void Multi_Sound_Controller::Init_Audio_Source() {
    while (std::ssize(m_All_Audio_Waiting) < m_Tuning.m_Min_Sound) Add_Source();
    Reset_Time_Spam();
    if (m_Tuning.m_Is_On_Clear_Data) Schedule_Clear();
}

void Multi_Sound_Controller::Play_Sound(bool is_Force_Spam, const engine::AudioClip* clip) {
    if (!DataSaved::Get_Status_Sound() || (m_Is_Timing_Spam && !is_Force_Spam)) return;
    const float now = engine::clock().real_time();
    // The gate closes before a source is looked for, so a request that only adds a source also
    // holds back the next ones.
    m_Is_Timing_Spam = true;
    m_Time_Start_Spam = now;

    if (m_All_Audio_Waiting.empty()) {
        if (std::ssize(m_All_Audio_Playing) < m_Tuning.m_Max_Sound) Add_Source();
        return;
    }
    if (!clip) clip = m_Tuning.m_Clip;
    if (!clip) return;

    AudioSource& source = *m_All_Audio_Waiting.back();
    m_All_Audio_Waiting.pop_back();
    source.set_clip(clip);
    source.play();
    m_All_Audio_Playing.push_back({source, now + clip->seconds});
}

void Multi_Sound_Controller::on_update() {
    const float now = engine::clock().real_time();
    if (now - m_Time_Start_Spam > m_Tuning.m_Time_Avoid_Spam) Reset_Time_Spam();
    // At most one source comes back per frame. The queue is in order of start, so a short clip
    // behind a longer one is returned after it.
    if (!m_All_Audio_Playing.empty() && now >= m_All_Audio_Playing.front().end_Time) Update_Status_Waiting();
}

void Multi_Sound_Controller::Add_Source() {
    AudioSource& source = object().add_child("Source").add<AudioSource>();
    source.set_volume(m_Tuning.m_Volume);
    m_All_Audio_Waiting.push_back(source);
}

void Multi_Sound_Controller::Update_Status_Waiting() {
    m_All_Audio_Waiting.push_back(m_All_Audio_Playing.front().source);
    m_All_Audio_Playing.pop_front();
    Schedule_Clear();
}

void Multi_Sound_Controller::Schedule_Clear() {
    cancel_calls("Clear_Temp_Source");
    call_later("Clear_Temp_Source", m_Tuning.m_Time_Clear_Data, [this] { Clear_Temp_Source(); });
}

void Multi_Sound_Controller::Clear_Temp_Source() {
    while (std::ssize(m_All_Audio_Waiting) > m_Tuning.m_Min_Sound) {
        m_All_Audio_Waiting.back()->object().destroy();
        m_All_Audio_Waiting.pop_back();
    }
}
