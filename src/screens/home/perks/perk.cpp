/*
 * Puts blood perks and gem perks behind one type, which picks the matching content table, save
 * flag and currency by Is_Gem. Buying marks the perk as owned, moves the track's progress on by
 * one, stores the price and night of the next perk, and pays. Nothing is cached in a Perk, so its
 * answers follow the content and the save at the time of the call.
 */
#include "screens/home/perks/perk.h"

#include "foundation/data/content.h"
#include "foundation/my_utils.h"
#include "foundation/save/data_saved.h"
#include "foundation/save/database.h"
#include "screens/home/shop/wallet.h"
#include "services/analytics/firebase_event.h"

namespace {

// The "next" perk is the one whose price and night the tab bar's red dot waits for. The last of a track looks back.
Type_Skill_Tree GetNextSkillTree(Type_Skill_Tree kind) {
    if (kind == Type_Skill_Tree::Skill_100_Excaption) return Type_Skill_Tree::Skill_23_Skill_2_Repairer;
    // Adding one relies on the enumerators being consecutive and on the last one being handled
    // above.
    return static_cast<Type_Skill_Tree>(To_Int(kind) + 1);
}

Type_Skill_Tree_Gem GetNextSkillGem(Type_Skill_Tree_Gem kind) {
    if (kind == Type_Skill_Tree_Gem::Skill_7_Lose_10_Per_Door_Add_10_Per_Damage)
        return Type_Skill_Tree_Gem::Skill_6_Upgrade_Free;
    return static_cast<Type_Skill_Tree_Gem>(To_Int(kind) + 1);
}

template <class Kind>
std::vector<Perk> To_Perks(const std::vector<Kind>& kinds) {
    // The range constructor builds each Perk directly from its kind, which is why the explicit
    // constructors do not stand in the way.
    return std::vector<Perk>(kinds.begin(), kinds.end());
}

// A track's progress never falls, and stops at its last perk.
int Progress_Raised_To(Type_Money currency, int place) {
    // In a track of 20 perks, buying at progress 19 asks for place 20 and gets 19, the last index.
    // A place of 3 at progress 5 stays 5.
    return std::min<int>(std::max(place, Perk::Get_Progress(currency)), std::ssize(Perk::Get_Track(currency)) - 1);
}

void Set_id(int place) {
    DataSaved::Set_Data_Id_Tree_Unlock(Progress_Raised_To(Type_Money::Money, place));
}

void Set_id_Gem(int place) {
    DataSaved::Set_Data_Id_Gem_Unlock(Progress_Raised_To(Type_Money::Coin, place));
}

void Increse_id() {
    Set_id(Perk::Get_Progress(Type_Money::Money) + 1);
}

void Increse_id_Gem() {
    Set_id_Gem(Perk::Get_Progress(Type_Money::Coin) + 1);
}

}  // namespace

std::vector<Perk> Perk::Get_Track(Type_Money currency) {
    // Blood perks follow the order listed in the content; gem perks follow the order of their data
    // table. Places and progress count along these orders.
    if (currency == Type_Money::Money) return To_Perks(content().perks.m_Tree_Order);
    std::vector<Perk> track;
    for (const Data_Skill_Tree_Gem& perk : content().gem_Perks.m_All_Data_Skill_Tree_Gem)
        track.emplace_back(perk.type_Skill_Tree_Gem);
    return track;
}

int Perk::Get_Progress(Type_Money currency) {
    return currency == Type_Money::Money ? DataSaved::Get_Data_Id_Tree_Unlock() : DataSaved::Get_Data_Id_Gem_Unlock();
}

const Perk_Definition& Perk::Get_Definition() const {
    if (Is_Gem()) return content().gem_Perks.Get_Data_Skill_Tree_Gem(m_Type_Skill_Tree_Gem);
    return content().perks.Get_Data_Skill_Tree(m_Type_Skill_Tree);
}

std::string Perk::Get_Kind_Name() const {
    return Is_Gem() ? Enum_Name(m_Type_Skill_Tree_Gem) : Enum_Name(m_Type_Skill_Tree);
}

Sprite Perk::Get_Icon() const {
    const Data_Sprite_Home& sprites = content().home_Sprites;
    return Is_Gem() ? sprites.Get_Icon_Skill_Tree_Gem(m_Type_Skill_Tree_Gem)
                    : sprites.Get_Icon_Skill_Tree(Get_Definition().type_Icon_Skill_Tree);
}

std::vector<Perk> Perk::Get_Required() const {
    // The gem conditions are read from the gem table's own entry, because Get_Definition returns
    // the part common to both tracks.
    return Is_Gem() ? To_Perks(content().gem_Perks.Get_Data_Skill_Tree_Gem(m_Type_Skill_Tree_Gem).conditions_Gem)
                    : To_Perks(Get_Definition().conditions);
}

bool Perk::Is_Bought() const {
    return Is_Gem() ? DataSaved::Get_Unlock_Skill_Tree_Gem_Player(m_Type_Skill_Tree_Gem)
                    : DataSaved::Get_Unlock_Skill_Tree_Player(m_Type_Skill_Tree);
}

bool Perk::Is_Open() const {
    const Perk_Definition& perk = Get_Definition();
    // For a blood perk this span stays empty, so no gem conditions are passed on.
    std::span<const Type_Skill_Tree_Gem> conditions_Gem;
    if (Is_Gem()) conditions_Gem = content().gem_Perks.Get_Data_Skill_Tree_Gem(m_Type_Skill_Tree_Gem).conditions_Gem;
    return My_Utils::Check_Condition_Unlock_Skill_Tree(perk.conditions, perk.night, conditions_Gem);
}

bool Perk::Can_Afford() const {
    return Wallet::Can_Pay({Get_Definition().price, Get_Currency()});
}

// Each pays last, because the tree and the red dots refresh on the change of the balance.
void Perk::Buy() const {
    Is_Gem() ? Buy_With_Gems() : Buy_With_Blood();
}

void Perk::Buy_With_Blood() const {
    // Next follows the order of the enumerators. For the last perk it is the one before, so there
    // is a definition to read in either case.
    const Perk_Definition& next = Perk(GetNextSkillTree(m_Type_Skill_Tree)).Get_Definition();
    DataSaved::Set_Unlock_Skill_Tree_Player(m_Type_Skill_Tree, true);
    // Progress goes up by one from its saved value, whichever perk of the track was bought.
    Increse_id();
    Database::instance->SetMoneyNext(next.price);
    Database::instance->SetNightNext(next.night);
    Firebase_Event::Log_Event_BUY_PERK(m_Type_Skill_Tree);
    // By now the ownership and progress are saved, so listeners woken by the payment draw the node
    // as bought and the bar at its new height.
    DataSaved::Decrease_Money(Get_Definition().price, true);
}

void Perk::Buy_With_Gems() const {
    const Perk_Definition& next = Perk(GetNextSkillGem(m_Type_Skill_Tree_Gem)).Get_Definition();
    DataSaved::Set_Unlock_Skill_Tree_Gem_Player(m_Type_Skill_Tree_Gem, true);
    Increse_id_Gem();
    Database::instance->SetGemNext(next.price);
    Database::instance->SetNightNext(next.night);
    // Last for the same reason as in Buy_With_Blood.
    DataSaved::Decrease_Coin(Get_Definition().price, true);
}
