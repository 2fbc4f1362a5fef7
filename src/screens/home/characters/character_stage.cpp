/*
 * Shows one character at a time on a stage that can rise, with the light and flare of its rank.
 * Skeletons are loaded through a callback, so a still picture is shown first and gives way once
 * the figure arrives. m_Figure_Address ties the two together: it names the figure that is wanted
 * now, and a load that answers for another address is dropped. The greeting and the upgrade share
 * one clip, after which the figure returns to its idle loop by itself.
 */
#include "screens/home/characters/character_stage.h"

#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "foundation/bundle_object_loader.h"
#include "foundation/data/content.h"
#include "screens/widgets/kit.h"

namespace {

// The height of the figure's feet above the stage's own object.
constexpr float kNormalHeight = 505;
// 170 above the normal height; Set_Raised moves between the two.
constexpr float kRaisedHeight = 675;
constexpr float kRiseSeconds = 0.2f;
// Used twice with opposite signs, to place the stage and to place the backdrop, so the picture
// stays centred when the number changes.
constexpr float kFeetInBackdrop = 60;  // above the middle of the picture

constexpr float kFigureScale = 3.2f;

// A null result means that the rank has no flare.
const char* Appear_Clip(Type_Rank_Character rank) {
    switch (rank) {
        case Type_Rank_Character::Rare:
            return "blue";
        case Type_Rank_Character::Epic:
            return "purple";
        case Type_Rank_Character::Legendary:
            return "yellow";
        default:
            return nullptr;
    }
}

}  // namespace

Character_Stage& Character_Stage::Build(Object& object) {
    auto& self = object.add<Character_Stage>();
    object.set_name("Stage");
    // The offsets cancel out. The stage sits at 60 - 505 = -445 and the boards 505 above it, so
    // the feet rest at 60; the backdrop, 60 below the feet, ends at 0. Only the boards move later,
    // and they carry everything else with them.
    const auto boards =
        kit::Box(kit::Edit(object).At(0, kFeetInBackdrop - kNormalHeight), "Boards").At(0, kNormalHeight);
    self.posCharacter = boards;
    kit::Picture(boards, "Backdrop", "backdrops/stage").At(0, -kFeetInBackdrop);
    self.lightSpine = kit::Box(boards, "Rank_Light").object().add<Rig>("rank-light", "idle");
    self.appearSpine = kit::Box(boards, "Rank_Flare").object().add<Rig>("rank-appear");
    // Raised by half its height, 285, so that its lower edge stands where the figure's feet will
    // be.
    self.m_Icon = kit::Picture(boards, "Picture").At(0, m_Default_Height / 2);
    self.m_Anim_Character = kit::Box(boards, "Figure").Scale(kFigureScale).object().add<Rig>();
    self.fx_Upgrade = kit::Box(boards, "Burst").At(0, 220).Hidden().object().add<Particles>("character_upgrade");

    Rig& figure = *self.m_Anim_Character;
    // Brings the figure back to idle when a clip that plays once has ended. The check for looping
    // keeps idle from being restarted each time it completes a round.
    figure.completed.connect(self, [&figure] {
        if (!figure.looping()) figure.play("idle", true);
    });
    return self;
}

void Character_Stage::Update_Animation(Type_Character character, bool is_Skin_2, bool is_Forced) {
    const std::string& address = content().skeletons.Get_Skeleton_Asset_Character_Asset_Reference(is_Skin_2, character);
    // The address depends on both character and skin, so a change of skin alone also gets past
    // this test.
    if (address == m_Figure_Address && !is_Forced) return;

    const Type_Rank_Character rank = content().characters.Get_Type_Rank(character);
    lightSpine->set_skin(std::to_string(To_Int(rank)));
    SetAppearSpine(rank);
    // Shows the still picture while the figure loads. It also clears m_Figure_Address, which is
    // why the new address is stored after this call; the other way round, the callback would
    // reject its own figure.
    Show_Picture(content().home_Sprites.Get_Icon_Skin_Character(character, is_Skin_2),
                 content().ratios.Get_Ratio_H_W_Icon_Character(character, is_Skin_2));
    m_Figure_Address = address;
    // The callback holds its own copy of the address. If the player has moved on to another
    // character or a still picture before the load ends, the two no longer match and the late
    // figure is ignored.
    BundleObjectLoader::Instance->LoadSkeletonDataAssetFromFile(*this, address, [this, address](const auto& figure) {
        if (address == m_Figure_Address) On_Ready_Update_Anim(figure);
    });
}

void Character_Stage::Show_Picture(Sprite picture, float ratio_H_W) {
    // Disowns a load that is still under way, so that it cannot replace this picture. It also
    // makes the next Update_Animation bring its figure on, even if it is the one shown before.
    m_Figure_Address.clear();
    m_Icon->set_sprite(picture);
    // The height is fixed and the width follows: a ratio of 0.5 gives 285 x 570.
    m_Icon->widget().set_size({ratio_H_W * m_Default_Height, m_Default_Height});
    m_Icon->object().set_active(true);
    m_Anim_Character->object().set_active(false);
}

void Character_Stage::On_Ready_Update_Anim(const engine::RigData& figure) {
    m_Icon->object().set_active(false);
    m_Anim_Character->object().set_active(true);
    m_Anim_Character->set_data(figure);
    // A figure on which the greeting cannot be played goes straight to idle.
    if (!m_Anim_Character->play("shop", false)) m_Anim_Character->play("idle", true);
}

void Character_Stage::SetAppearSpine(Type_Rank_Character rank) {
    const char* clip = Appear_Clip(rank);
    // Without a clip the flare is switched off, or the previous character's would go on playing.
    appearSpine->object().set_active(clip != nullptr);
    if (clip) TweenAppear(clip);
}

void Character_Stage::TweenAppear(std::string_view clip) {
    appearSpine->play(clip, true);
}

void Character_Stage::Set_Raised(bool is_Raised) {
    // Stops a move that is still running, so that two tweens do not pull at the same height. The
    // new one starts from wherever the boards are.
    moveTweenPos.kill();
    moveTweenPos = tween::move_local_y(*this, *posCharacter, is_Raised ? kRaisedHeight : kNormalHeight, kRiseSeconds)
                       .ease(Ease::InOutSine);
}

// Plays the greeting clip once more under the burst. The figure then falls back to idle through
// the handler set in Build, but the burst's object stays active until Hide_Upgrade.
void Character_Stage::Play_Upgrade() {
    fx_Upgrade->object().set_active(true);
    fx_Upgrade->play();
    m_Anim_Character->play("shop", false);
}

void Character_Stage::Hide_Upgrade() {
    fx_Upgrade->object().set_active(false);
}
