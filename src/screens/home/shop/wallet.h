// Gems and blood as the home screens ask for them.
#pragma once

#include <string>

#include "foundation/data/value_records.h"
#include "foundation/prelude.h"

namespace Wallet {

// Only gems and blood can be afforded: cards belong to a character, and gifts are not for sale.
bool Can_Pay(Model_Type_Money price);
// Takes the price when it can be paid, and says whether it did.
bool Try_Pay(Model_Type_Money price);
Sprite Icon(Type_Money currency);
// The amount, or a word for what is free or comes as a gift.
std::string Price_Text(Model_Type_Money price);

}  // namespace Wallet
