/*
 * Opens the waiting room after closing the hub but before closing the panel and the frame, all
 * through the Canvas_Home instance.
 */
#include "screens/home/leave_for_waiting_room.h"

#include "screens/home/canvas_home.h"
#include "screens/home/hub/ui_home.h"
#include "screens/match/waiting_room/ui_waiting_room.h"

void Leave_For_Waiting_Room(Base_UI& panel) {
    const Canvas_Home& canvas = *Canvas_Home::Instance;
    canvas.Get_UI_Home().Close_UI();
    canvas.Get_UI_Waiting_Room().Open_UI();
    panel.Close_UI();
    canvas.Get_UI_Base().Close_UI();
}
