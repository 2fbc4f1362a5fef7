// Runs the store's prompt to rate the game. A store that cannot offer one ends the flow silently.
#pragma once

#include "foundation/singleton.h"

class RateAppController : public Singleton<RateAppController> {
public:
    void _Btn_Rate_App_OnClick();

private:
    void StartRateApp();
};
