/*
 * Checks prices against the saved balances, takes payment, and gives the icon and words that show
 * a price.
 */
#include "screens/home/shop/wallet.h"

#include <array>

#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"

namespace Wallet {

bool Can_Pay(Model_Type_Money price) {
    if (price.m_Type_Money == Type_Money::Coin) return DataSaved::Get_Sum_Coin() >= price.m_Price;
    return price.m_Type_Money == Type_Money::Money && DataSaved::Get_Sum_Money() >= price.m_Price;
}

bool Try_Pay(Model_Type_Money price) {
    if (!Can_Pay(price)) return false;
    if (price.m_Type_Money == Type_Money::Coin) {
        DataSaved::Decrease_Coin(price.m_Price, true);
    } else {
        // Can_Pay has turned away every currency but Coin and Money, so this can only be Money.
        DataSaved::Decrease_Money(price.m_Price, true);
    }
    return true;
}

Sprite Icon(Type_Money currency) {
    // In the order of Type_Money's values, which index it; at() throws beyond the last.
    constexpr std::array kIcons{"icons/gem", "icons/blood", "icons/card", "icons/gift"};
    return engine::sprite(kIcons.at(To_Int(currency)));
}

std::string Price_Text(Model_Type_Money price) {
    if (price.m_Type_Money == Type_Money::Daily_Gift) return My_Utils::Get_Content_By_Language("Gift", "Quà");
    // Daily gifts have returned already, so a gift priced 0 never reads as free.
    return price.m_Price == 0 ? My_Utils::Get_Content_By_Language("Free", "Miễn phí") : std::to_string(price.m_Price);
}

}  // namespace Wallet
