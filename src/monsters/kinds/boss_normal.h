// A monster that is no more than every monster is.
#pragma once

#include "monsters/base_boss.h"

class Boss_Normal final : public Base_Boss {};
