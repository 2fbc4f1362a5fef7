/*
 * Plays two kinds of toast. Standing toasts are restarted by toggling their object, and hide
 * themselves through a timer of their own. Sliding ones are driven from here by a tween sequence,
 * which also hides them. The static functions check for an instance first, so they can be called
 * from any scene.
 */
#include "screens/home/notices/ui_notice.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/my_utils.h"
#include "screens/widgets/no_video.h"

namespace {

// A sliding toast comes, stays and goes, each for one beat.
constexpr float kBeat = 0.5f;
// Heights of the slide: up from below, a rest, then further up while fading out.
constexpr float kStartY = -150, kRestY = 100, kEndY = 250;
constexpr float kStripAlpha = 0.7f;

}  // namespace

void UI_Notice::Disable_All_Anims() {
    if (Instance) Instance->Disable_All_Anim();
}

void UI_Notice::Play_Anim_Not_Enough_Gems() {
    if (Instance) Instance->Play_Anim_Not_Enough_Gem();
}

void UI_Notice::Play_Anim_Not_Enough_Moneys() {
    if (Instance) Instance->Play_Anim_Not_Enough_Money();
}

void UI_Notice::Play_Anim_Not_Connects() {
    if (Instance) Instance->Play_Anim_Not_Connect();
}

void UI_Notice::Play_Anim_Copy_Done() {
    if (Instance) Instance->Play_Anim_CoppyDone();
}

// The blood toast has a place of its own, and is left to run out.
void UI_Notice::Disable_All_Anim() {
    // Only standing toasts are listed. Sliding ones are ended by killing their sequence in Slide.
    for (const Ref<Animator>& toast :
         {m_Anim_Not_Enough_Energy, m_Obj_Anim_Max_Level, m_Anim_Not_Enough_Gem, m_Anim_No_Internet}) {
        toast->object().set_active(false);
    }
}

void UI_Notice::Play_Anim_Not_Enough_Gem() {
    Play(*m_Anim_Not_Enough_Gem);
}

void UI_Notice::Play_Anim_Not_Enough_Money() {
    Play(*m_Anim_Not_Enough_Money);
}

void UI_Notice::Play_Anim_Not_Enough_Energy() {
    Play(*m_Anim_Not_Enough_Energy);
}

void UI_Notice::Play_Anim_Max_Level() {
    Play(*m_Obj_Anim_Max_Level);
}

void UI_Notice::Play_Anim_Not_Connect() {
    Play(*m_Anim_No_Internet);
    // The caption is written anew at each showing, since the reason can differ from one time to
    // the next.
    Write_Why_No_Video(*m_Content_Alert_No_Internet);
}

void UI_Notice::Play_Anim_CoppyDone() {
    Slide(m_Obj_Coppy_Done, tweenCoppy);
}

void UI_Notice::Play_Anim_ComingSOON() {
    Slide(m_Obj_Comming_Soon, tweenComingDelay);
}

void UI_Notice::Play_Anim_Unlock_Level() {
    Slide(m_Obj_Unlock_level, tweenComingDelay);
}

// A toast plays from its start whenever it is shown.
void UI_Notice::Play(Animator& toast) {
    Disable_All_Anim();
    // Disable_All_Anim skips the blood toast, so the toast is switched off here as well. Without
    // that, activating one that is already showing would change nothing and its timer would not
    // restart.
    toast.object().set_active(false);
    toast.object().set_active(true);
}

void UI_Notice::Slide(const Sliding_Toast& toast, Tween& sequence) {
    Disable_All_Anim();
    // Killing the old sequence hides its strip through on_kill. This has to come before the strip
    // is activated below, or a repeated toast would hide itself. It also clears away the other
    // toast that shares this tween.
    sequence.kill();

    Image& strip = *toast.strip;
    Label& text = *toast.text;
    Object& body = strip.object();
    body.set_active(true);
    body.set_local_position({0, kStartY});
    strip.set_alpha(0);
    text.set_alpha(0);
    // The whole run takes three beats, 1.5 seconds: from -150 to 100 while fading in, a pause,
    // then on to 250 while fading out. The strip stops at 0.7 so that the scene shows through,
    // while the text becomes opaque.
    sequence = tween::sequence(*this)
                   .append(tween::move_local_y(*this, body, kRestY, kBeat))
                   .join(tween::alpha(*this, strip, kStripAlpha, kBeat).ease(Ease::Linear))
                   .join(tween::alpha(*this, text, 1, kBeat).ease(Ease::Linear))
                   .interval(kBeat)
                   .append(tween::move_local_y(*this, body, kEndY, kBeat).ease(Ease::Linear))
                   .join(tween::alpha(*this, strip, 0, kBeat).ease(Ease::Linear))
                   .join(tween::alpha(*this, text, 0, kBeat).ease(Ease::Linear))
                   .on_kill([&body] { body.set_active(false); });
}
