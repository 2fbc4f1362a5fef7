/*
 * Builds the popup's objects and hands the ones that the opening moves, fills or hides to the
 * members of UI_Popup_Chest. Chest, burst, rewards and landing places all hang directly under the
 * screen, which the flight depends on. The card is made of a rig, a printed face and an amount
 * label, so that each can be shown at its own moment.
 */
#include "engine/animation/rig.h"
#include "engine/graphics/particles.h"
#include "screens/home/characters/star_skill_unlocl.h"
#include "screens/home/chests/ui_popup_chest.h"
#include "screens/widgets/kit.h"

namespace {

// Shared by the chest and the burst, so the particles stay on the chest when it is moved.
constexpr Vec2 kChestPlace{0, -330};

// Hands back the value label alone, since the icon stays as it is built.
Ref<Label> Card_Stat(Object& row, std::string name, kit::Art icon) {
    const auto stat = kit::Box(row, std::move(name)).Size(0, 52).Row(4);
    kit::Icon(stat, "Icon", icon, 48);
    return kit::Text(stat, "Txt_Value");
}

}  // namespace

UI_Popup_Chest& UI_Popup_Chest::Build(Object& object) {
    auto& self = object.add<UI_Popup_Chest>();
    const auto screen = kit::Screen(object, "UI_Popup_Chest", "backdrops/menu").Animate(kit::Motion::Fade_In);
    self.m_Anim_Popup = screen.Animate(kit::Motion::Fade_Out, "Close").animator();
    kit::Solid(screen, "Dusk", kit::kNight.with_alpha(0.45f)).Fill();
    self.m_Anim = kit::Box(screen, "Chest").At(kChestPlace.x, kChestPlace.y).object().add<Rig>("chest");
    // The sequences that wait for these clips run in real time too. On different clocks,
    // kLidSeconds would no longer match the moment the lid is open.
    self.m_Anim->set_real_time(true);
    // The event's name is ignored, so any event in the chest's clips sets off the burst and its
    // sound.
    self.m_Anim->event.connect(self, [&self](std::string_view) { self.On_Lid_Burst(); });
    self.m_Burst = kit::Box(screen, "Burst").At(kChestPlace.x, kChestPlace.y).object().add<Particles>("chest_burst");
    self.m_Txt_Title = kit::Ribbon(screen, "Title", "").Size(820, 150).Top(70);

    // These two boxes are empty markers: the rewards fly to their positions, so moving a box moves
    // the landing.
    self.m_Target = kit::Box(screen, "Card_Place").At(-190, 350);
    self.m_Target_2 = kit::Box(screen, "Money_Place").At(280, 330);
    self.Build_Money(screen);
    self.Build_Card(screen);

    const auto hint = kit::Box(screen, "Hint").Bottom(210);
    // The member holds the box around the text. Open_Chest scales the box while the pulse runs on
    // the text inside, so the two don't drive the same object.
    self.m_Txt_Open_Chest = hint;
    kit::Text(hint, "Txt_Open_Chest", {"Tap Anywhere Open Chest", "Nhấn vào bất kỳ đâu để tiếp tục"}, kit::kTitleType)
        .Width(960)
        .Animate(kit::Motion::Pulse);
    self.btn_Open = kit::Tap_Catcher(screen, "Btn_Open").On_Click(self, &UI_Popup_Chest::Open_Chest);
    self.btn_Close = kit::Button(screen, "Btn_Close", {"Collect", "Nhận"})
                         .Size(480, 150)
                         .Type(kit::kTitleType)
                         .Bottom(130)
                         .On_Click(self, &UI_Popup_Chest::_Btn_Close_OnClick);
    return self;
}

void UI_Popup_Chest::Build_Money(Object& parent) {
    const auto money = kit::Box(parent, "Money");
    m_Money = money;
    kit::Glow(money, "Glow", 560, kit::kCoral.with_alpha(0.6f));
    m_Image_Money = kit::Picture(money, "Picture", "loot/blood-3").Size(360, 300).Animate(kit::Motion::Bob);
    m_Txt_Money = kit::Text(money, "Txt_Money", "", 84).At(0, -205);
}

void UI_Popup_Chest::Build_Card(Object& parent) {
    const auto card = kit::Box(parent, "Card");
    m_Card.root = card;
    m_Card.m_Anim_Card = kit::Box(card, "Figure").object().add<Rig>("chest-card");
    m_Card.m_Anim_Card->set_real_time(true);

    // The frame is drawn 480 by 630; its lower band begins 174 below the middle.
    const auto face = kit::Box(card, "Face").Size(480, 630).Animate(kit::Motion::Fade_In);
    m_Card.mItemInCard = face;
    // Half the frame's height is 315, so the lower band begins 315 - 174 = 141 above the bottom
    // edge. The window stops at 143, just clear of it, and clips the portrait there.
    m_Card.m_Image_Character =
        kit::Icon(kit::Box(face, "Window").Fill(38, 44, 38, 143).Clipped(), "Portrait", "", 390).Bottom(0);
    m_Card.name = kit::Text(face, "Txt_Name", "", kit::kButtonType).Width(380).Top(46);
    m_Card.m_Status_Star = StarSkillUnlocl::Add(face, "Stars", 60);
    kit::Edit(m_Card.m_Status_Star->object()).Bottom(114);
    const auto stats = kit::Box(face, "Stats").Size(380, 52).Row(50).Bottom(52);
    m_Card.health = Card_Stat(stats, "Health", "icons/health");
    m_Card.attack = Card_Stat(stats, "Attack", "icons/attack");
    // Belongs to the card and not to the face, whose lower edge is at -315. Hiding the face
    // therefore doesn't hide this label, and Bring_To_Light keeps it at size zero until its turn.
    m_Card.m_Txt_Unlock = kit::Text(card, "Txt_Unlock", "", 84).Tint(kit::kGold).At(0, -352);
}
