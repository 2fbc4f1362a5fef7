// Every saved value outside the profile, behind static accessors. The values are declared by topic in the bases; the
// object itself writes what a new installation starts with, and raises the saving channel when the saves stop or start
// reaching the disk.
#pragma once

#include "foundation/save/saved_characters.h"
#include "foundation/save/saved_daily.h"
#include "foundation/save/saved_levels.h"
#include "foundation/save/saved_tutorials.h"
#include "foundation/save/saved_wallet.h"
#include "foundation/singleton.h"

class DataSaved : public Singleton<DataSaved>,
                  public Saved_Wallet,
                  public Saved_Characters,
                  public Saved_Levels,
                  public Saved_Daily,
                  public Saved_Tutorials {
public:
    static bool Get_Status_Sound() { return kSound.Get(); }
    static void Set_Status_Sound(bool isTurnOn) { kSound.Set(isTurnOn); }
    static bool Get_Status_Music() { return kMusic.Get(); }
    static void Set_Status_Music(bool isTurnOn) { kMusic.Set(isTurnOn); }
    static bool Get_Status_Vibration() { return kVibration.Get(); }
    static void Set_Status_Vibration(bool isTurnOn) { kVibration.Set(isTurnOn); }

    static std::string Get_Current_Language();
    static void Set_Current_Language(std::string_view languageName);
    // Whether texts are being shown in Vietnamese.
    static bool Is_Vietnamese_Lang();

    static bool Get_On_Start_Root_Manager() { return kRootStarted.Get(); }
    static void Set_On_Start_Root_Manager(bool value) { kRootStarted.Set(value); }

protected:
    void on_create() override;

private:
    static void Reset_Data();

    static constexpr Saved<bool> kSound{"KEY_Status_Sound", true};
    static constexpr Saved<bool> kMusic{"KEY_Status_Music", true};
    static constexpr Saved<bool> kVibration{"KEY_Status_Vibration", true};
    static constexpr Saved<bool> kRootStarted{"Key_On_Start_Root_Manager"};
};
