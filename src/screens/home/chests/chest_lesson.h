// The lesson that leads a new player from the first chest to the first upgrade.
#pragma once

#include "foundation/save/data_saved.h"

namespace Chest_Lesson {

// In the order they come. The numbers are saved.
enum class Stage {
    Due = 2,           // the hub points to the shop
    Key_Given = 4,     // a hand points to the common chest
    Opening = 7,       // the chest holds the Student; from here on the lesson counts as complete
    Opened = 5,        // the shop has yet to point to the characters
    Upgrade_Due = 10,  // hands point to the Student and her upgrade
    Upgraded = 20,
    Over = 30,
};

inline bool Is_At(Stage stage) {
    return DataSaved::Get_Condition_Show_Tut_Chest() == static_cast<int>(stage);
}

inline void Go_To(Stage stage) {
    DataSaved::Set_Condition_Show_Tut_Chest(static_cast<int>(stage));
}

// Goes on only from the given stage, and says whether it did.
inline bool Advance(Stage from, Stage to) {
    if (!Is_At(from)) return false;
    Go_To(to);
    return true;
}

inline bool Is_Upgrade_Due() {
    return DataSaved::Get_Complete_Show_Tut_Chest() && Is_At(Stage::Upgrade_Due);
}

}  // namespace Chest_Lesson
