// The red dots of the tab bar: a video to watch in the shop, a character level or a perk that the player can afford.
#pragma once

#include "foundation/singleton.h"

class NotiBaseButton final : public Singleton<NotiBaseButton> {
public:
    struct Dots {
        Ref<Object> shop, characters, perks;
    };

    explicit NotiBaseButton(Dots dots) : noti(dots) {}

    void CheckNotiHome();
    void CheckNotiCharacter();
    void CheckNotiPerk();
    void UpdateCoin();
    void UpdateMoney();

private:
    void on_start() override;

    Dots noti;
};
