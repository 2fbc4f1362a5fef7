// The canvas of a match and the registry of its panels, through which the match and the panels reach each other.
#pragma once

#include "foundation/data/match_types.h"
#include "foundation/singleton.h"

// Forward declarations are enough because this header only stores and returns these types through
// Ref. A source that calls into a panel has to include that panel's own header as well.
class BG_Warning;
class Camera_Movement;
class Night_Display;
class UI_Build;
class UI_Buy_Item_Support;
class UI_Daily_Quest_InGame;
class UI_Fake_Joystick;
class UI_Fix_Door_Now;
class UI_GamePlay;
class UI_Gift_In_Game;
class UI_Loading;
class UI_Notice_No_Internet;
class UI_Notice_Tutorials;
class UI_Packback;
class UI_Pause;
class UI_Reward_Gift_In_Home;
class UI_Reward_Mission_Complete;
class UI_Select_Turret;
class UI_Story_Dialoge_In_Game;
class UI_Story_Mission_In_Game;
class UI_Upgrade;
class UI_Win_Lose;

// Build creates the panels and fills the public Refs below; only m_Camera_Movement comes from
// elsewhere, as on_create copies it from the camera's Instance. A new panel needs a field, a
// getter if others use it, and a line in the layout that assigns it.
class Canvas_In_Game : public Singleton<Canvas_In_Game> {
public:
    static Canvas_In_Game& Build(Object& object);

    // These two do nothing outside a match.
    static void Set_Status_Loading(Status_Loading_In_Game status);
    static void Show_Notice_No_Internet();
    // Whether taps and drags on the map reach the match: only while its touch layer shows.
    static bool Get_Is_Map_Touchable();

    // Shows the tutorial's current mission, or takes the notice away when there is none.
    void Check_Show_Tutorials();
    // Switches the stick's whole object. The stick is built hidden, with its signals already
    // connected to UI_GamePlay.
    void Set_Active_Btn_Join_Stick(bool is_Active);
    // Nothing is checked here: the flag goes straight to the warning's effect.
    void Check_Show_Warning(bool is_Show);
    // The instance half of Set_Status_Loading, for callers that already hold a canvas.
    void Set_Status_Loadings(Status_Loading_In_Game status);

    Ref<Camera_Movement> Get_Camera_Movement() const { return m_Camera_Movement; }
    // The panel getters only hand out the stored Ref. Most panels are deactivated as they are
    // built, so a caller that wants one on screen has to open it.
    Ref<UI_Upgrade> Get_UI_Upgrade() const { return m_UI_Upgrade; }
    Ref<UI_Build> Get_UI_Build() const { return m_UI_Build; }
    Ref<UI_Packback> Get_UI_Packback() const { return m_UI_Packback; }
    Ref<UI_GamePlay> Get_UI_GamePlay() const { return m_UI_GamePlay; }
    Ref<UI_Win_Lose> Get_UI_Win_Lose() const { return m_UI_Win_Lose; }
    Ref<UI_Fix_Door_Now> Get_UI_Fix_Door_Now() const { return m_UI_Fix_Door_Now; }
    Ref<UI_Pause> Get_UI_Pause() const { return m_UI_Pause; }
    Ref<UI_Gift_In_Game> Get_UI_Gift_In_Game() const { return m_UI_Gift_In_Game; }
    Ref<UI_Reward_Gift_In_Home> Get_UI_Reward_Gift_In_Home() const { return m_UI_Reward_Gift_In_Home; }
    Ref<UI_Select_Turret> Get_UI_Select_Turret() const { return m_UI_Select_Turret; }
    Ref<UI_Daily_Quest_InGame> Get_UI_Daily_Quest_InGame() const { return m_UI_Daily_Quest_InGame; }
    Ref<UI_Fake_Joystick> Get_UI_Fake_Joystick() const { return m_UI_Fake_Joystick; }
    Ref<UI_Reward_Mission_Complete> Get_UI_Reward_Mission_Complete() const { return m_UI_Reward_Mission_Complete; }
    Ref<UI_Notice_Tutorials> Get_UI_Notice_Tutorials() const { return m_UI_Notice_Tutorials; }
    Ref<UI_Loading> Get_UI_Loading() const { return m_UI_Loading; }
    Ref<UI_Buy_Item_Support> Get_UI_Buy_Item_Support() const { return m_UI_Buy_Item_Support; }
    Ref<UI_Notice_No_Internet> Get_UI_Notice_No_Internet() const { return m_UI_Notice_No_Internet; }
    // The getter says Dialogue where the type and the field say Dialoge, so a search needs both
    // spellings.
    Ref<UI_Story_Dialoge_In_Game> Get_UI_Story_Dialogue_In_Game() const { return UI_Story_Dialoge_In_Game_; }
    Ref<UI_Story_Mission_In_Game> Get_UI_Story_Mission() const { return m_UI_Story_Mission_InGame; }

    Ref<Camera_Movement> m_Camera_Movement;
    // UI_Pause is given this same object when it is built.
    Ref<Object> m_Obj_Joystick;
    Ref<Object> m_Obj_Touch;  // the match's touch layer, under every panel
    // UI_Alert_Boss holds no warning of its own: it is built with this one.
    Ref<BG_Warning> m_Bg_BG_Warning;
    // Not a layer of its own: it is obtained from UI_GamePlay while the canvas is built.
    Ref<Night_Display> m_Night_Display;
    Ref<UI_Upgrade> m_UI_Upgrade;
    Ref<UI_Build> m_UI_Build;
    Ref<UI_Packback> m_UI_Packback;
    Ref<UI_GamePlay> m_UI_GamePlay;
    Ref<UI_Win_Lose> m_UI_Win_Lose;
    Ref<UI_Fix_Door_Now> m_UI_Fix_Door_Now;
    Ref<UI_Pause> m_UI_Pause;
    Ref<UI_Gift_In_Game> m_UI_Gift_In_Game;
    Ref<UI_Reward_Gift_In_Home> m_UI_Reward_Gift_In_Home;
    Ref<UI_Select_Turret> m_UI_Select_Turret;
    Ref<UI_Daily_Quest_InGame> m_UI_Daily_Quest_InGame;
    Ref<UI_Fake_Joystick> m_UI_Fake_Joystick;
    Ref<UI_Reward_Mission_Complete> m_UI_Reward_Mission_Complete;
    Ref<UI_Notice_Tutorials> m_UI_Notice_Tutorials;
    Ref<UI_Loading> m_UI_Loading;
    Ref<UI_Buy_Item_Support> m_UI_Buy_Item_Support;
    // Built last, so it lies over the other panels, even the loading one.
    Ref<UI_Notice_No_Internet> m_UI_Notice_No_Internet;
    Ref<UI_Story_Dialoge_In_Game> UI_Story_Dialoge_In_Game_;
    Ref<UI_Story_Mission_In_Game> m_UI_Story_Mission_InGame;

private:
    void on_create() override;
    void on_start() override;
    void on_disable() override;
};
