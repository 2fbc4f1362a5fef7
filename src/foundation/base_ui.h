// Base of every panel, and the one way panels open and close. A panel that takes arguments overrides its Open_UI
// overload, stores them and calls Open_UI(); it needs `using Base_UI::Open_UI;`, or the override hides the rest.
// Panels are ticked by the dispatcher, hidden or not.
#pragma once

#include "foundation/base_update.h"
#include "foundation/data/actor_types.h"
#include "foundation/data/match_types.h"
#include "foundation/data/value_records.h"

class Base_Turret;
class Item_Shop_Chest;
class Item_Skill_Tree;
class Item_Support;
struct Model_Info_Turret;

class Base_UI : public Umbrith::Base_Update {
public:
    // Shows the panel and has it fill itself: at once, or at its start when it has never been shown.
    void Open_UI();

    // An overload that a panel does not override does nothing.
    virtual void Open_UI(Action /*action*/) {}
    virtual void Open_UI(From_UI) {}
    virtual void Open_UI(From_UI, Type_Money) {}
    virtual void Open_UI(Type_Item_Support, int /*amount*/) {}
    virtual void Open_UI(From_UI /*prev_UI*/, From_UI /*from_UI*/, Type_Money) {}
    virtual void Open_UI(From_UI /*prev_UI*/, From_UI /*from_UI*/, Type_Tab_Shop_Update_V070, Type_Money,
                         bool /*isBuy*/) {}
    virtual void Open_UI(int /*total_Open*/) {}
    virtual void Open_UI(Type_Character) {}
    virtual void Open_UI(Type_Notice_In_Game) {}
    virtual void Open_UI(Action /*action_Success*/, Action /*action_Fail*/, int /*number_Save*/) {}
    virtual void Open_UI(Status_Win_Lose) {}
    virtual void Open_UI(int /*time_Countdown*/, Action /*actionClose*/) {}
    virtual void Open_UI(int /*total_Coin*/, int /*total_Blood*/, int /*energy*/, bool /*is_Force_Energy*/, int /*xp*/,
                         Action /*action_Close*/) {}
    virtual void Open_UI(Type_Mission_Tut) {}
    virtual void Open_UI(Item_Support&) {}
    virtual void Open_UI(Item_Skill_Tree&) {}
    virtual void Open_UI(bool /*is_From_UI_Waiting_Room*/, bool /*is_Character*/, Type_Player /*type_Boss*/,
                         Type_Character, bool /*is_Trying_Skin_2*/) {}
    virtual void Open_UI(bool /*is_Character*/, Type_Player /*type_Boss*/, Type_Character, bool /*isHome*/) {}
    virtual void Open_UI(Base_Turret&, Type_Player, const Model_Info_Turret&, Model_Price /*price_Current*/) {}
    virtual void Open_UI(Base_Turret&, Type_Player) {}
    virtual void Open_UI(Item_Shop_Chest&) {}

    // Has the panel fill itself, unless it already has for this showing.
    void OnReadyStart();

    virtual void Close_UI();
    virtual void _Btn_Close_OnClick();
    // Plays the closing animation and closes half a second later, also while the game is paused.
    virtual void _Btn_Close_With_Anim_OnClick();

protected:
    Base_UI() = default;

    // A subclass that overrides this calls it first.
    void on_start() override;

    // Fills the panel, each time it is opened.
    virtual void OnReadyOpenUI() {}
    // Once, after the first OnReadyOpenUI.
    virtual void OnThemeChange() {}
    virtual void Play_Anim_Close_UI() {}
    // Just before the panel is hidden.
    virtual void Perpare_Before_Close_UI() {}

private:
    bool isUIOpening = false;  // OnReadyOpenUI has run for this showing
    bool isStart = false;
};

// A plain panel with nothing of its own.
class UI_Base final : public Base_UI {};
