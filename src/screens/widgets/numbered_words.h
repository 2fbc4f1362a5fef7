// The names of nights and story levels, which count from 1.
#pragma once

#include <string>

#include "screens/widgets/words.h"

namespace kit {

inline Words Night_Words(int number) {
    return {"Night " + std::to_string(number), "Đêm " + std::to_string(number)};
}

inline Words Story_Level_Words(int number) {
    return {"Level " + std::to_string(number), "Màn " + std::to_string(number)};
}

}  // namespace kit
