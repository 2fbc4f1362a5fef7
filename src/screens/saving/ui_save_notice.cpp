/*
 * Shows a toast when saving stops working or works again. The handler is connected to the live
 * saving flag on creation, compares each value with what was last told, and on a difference writes
 * the text, replays the toast and restarts its hide timer.
 */
#include "screens/saving/ui_save_notice.h"

#include "foundation/save/saved_channels.h"
#include "screens/widgets/words.h"

Model_Name UI_Save_Notice::Not_Saving_Text() {
    return kit::Words("Your progress cannot be saved! Is the device full?", "Không thể lưu tiến trình! Bộ nhớ đã đầy?");
}

Model_Name UI_Save_Notice::Saving_Again_Text() {
    return kit::Words("Your progress is being saved again.", "Tiến trình đã được lưu trở lại.");
}

void UI_Save_Notice::on_create() {
    saved_channels().m_Live_Data_Is_Saving.OnValueChanged.connect(*this, &UI_Save_Notice::On_Saving_Changed);
}

// Told only where it differs from what the player heard last, so that no first notice says saving works again.
void UI_Save_Notice::On_Saving_Changed() {
    const bool is_Saving = saved_channels().m_Live_Data_Is_Saving.Value();
    if (std::exchange(m_Is_Saving, is_Saving) == is_Saving) return;

    kit::Set_Words(*m_Content, is_Saving ? Saving_Again_Text() : Not_Saving_Text());
    Object& toast = *m_Toast;
    // Switching off first makes a toast that is still up start its motion again.
    toast.set_active(false);
    toast.set_active(true);
    // Without this, a change 1.5 s after the last would be hidden by the old timer half a second
    // later.
    m_Hide.kill();
    m_Hide = after(kShownSeconds, [&toast] { toast.set_active(false); }).real_time();
}
