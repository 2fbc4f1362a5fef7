// Sends a gift box drifting across the screen now and then, once the player is in bed.
#pragma once

#include "foundation/singleton.h"

class Item_Gift_In_Game;

class Gift_In_Game_Controller final : public Singleton<Gift_In_Game_Controller> {
public:
    // A layer as large as the canvas, which stays active; the box is its child.
    static Gift_In_Game_Controller& Build(Object& object);

    void Start_Show_Gift();
    // Hides the box until its next turn.
    void Start_CD_Time();
    // Whoever ends the offer calls Start_CD_Time.
    void _Btn_Item_Gift_On_Click();
    void Auto_Hide_Item();

private:
    float m_Time_Show_Item = 20;  // seconds in play
    float m_CD = 30;              // seconds away
    Ref<Item_Gift_In_Game> m_Item_Gift_In_Game;
};
