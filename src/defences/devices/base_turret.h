// Base of everything that stands on a room's grid: the bed, the doors, turrets, economy and support devices and the
// empty tile. It knows its room, its owner and its level, and how a device is built, upgraded, tapped and removed.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "defences/devices/device_missions.h"
#include "foundation/bool_global_variable.h"
#include "foundation/data/actor_types.h"
#include "foundation/data/data_info_turret.h"
#include "foundation/data/device_types.h"
#include "foundation/data/match_types.h"
#include "foundation/prelude.h"

class Base_Boss;
class Bed_Controller;
class Data_Player;
class Room_Controller;

class Base_Turret : public Component, public Device_Missions {
public:
    static constexpr int kLastLevel = 19;
    static constexpr int kLastPiercingLevel = 3;

    virtual void Set_Room_Controller(Ref<Room_Controller> room_Controller) { m_Room_Controller = room_Controller; }
    Ref<Room_Controller> Get_Room_Controller() const { return m_Room_Controller; }
    void Set_Type_Player(Type_Player _type_Player);
    void Check_Data_Player();
    // Whether the current player owns it. It also shows or hides the owner's marker.
    bool Is_Owner();
    void Set_Active_Owner(bool isActive);

    Type_Turret Get_Type_Turret() const { return type_Turret; }
    const Model_Price& Get_Price_Upgrade() const { return price_Upgrade; }
    void Set_Level_Curr(int level) { level_Curr = level; }
    bool Is_Last_Level() const;
    // From its start until it is removed.
    bool Get_Is_Live() const { return m_Is_Live; }
    void Set_Status_Die() { m_Is_Live = false; }
    void Set_Can_Click(bool is_Can_Click) { m_Is_Can_Click = is_Can_Click; }
    void Set_Can_Remove(bool is_Can_Remove) { m_Is_Remove = is_Can_Remove; }
    virtual bool Check_Can_Click() const { return true; }
    virtual bool Check_Can_Remove() const { return true; }
    virtual Vec2 Get_Position_Door() const { return position(); }
    // A lesson's hand on `parent`, which comes from the side away from the room's bed so as not to stand on it.
    virtual void Add_Lesson_Hand(Object& parent) const;

    // A tap, whoever the device belongs to.
    void On_Ready_Click_Turret();
    virtual void On_Turret_Click();

    // Puts a new device in this one's place; empty when it cannot. The caller has paid for it and counts it.
    // `level` counts from 1, and only for turrets and energy towers.
    Ref<Base_Turret> Start_Build_New_Turret(Type_Turret kind, int level = 0, bool is_Build_From_Skill = false);
    // The caller has paid. At the last level nothing happens.
    void Upgrade_Item_Success();
    // Leaves an empty tile, unless it is a door. A device is removed only once.
    void Remove_Item_Success();
    void Remove_Item_By_Boss();

    virtual void Take_Damage(float damage, Ref<Base_Boss> base_Boss);
    virtual void Set_Data_Health(float /*health*/) {}
    virtual void On_Died() { Remove_Item_Success(); }
    virtual void Play_Sound_Character_Die() {}

    // Raised once its records are those of the new level, however it got there: paid, watched, mended or built so.
    Signal<> level_Changed;

    Ref<Room_Controller> m_Room_Controller;
    Ref<Data_Player> data_Player;  // empty exactly while there is no owner
    Type_Player type_Player = Type_Player::None;
    Type_Turret type_Turret = Type_Turret::None;
    Type_Character m_Type_Character = Type_Character::None;
    int level_Curr = 0;  // from 0
    Model_Price price_Upgrade;
    std::optional<Model_Requirement> requirement_Upgrade;
    Model_Info_Turret model_Info_Turret_Curr, model_Info_Turret_Upgrade;

protected:
    // For templates: names the object, makes it tappable and gives it an empty model.
    void Assemble(Type_Turret kind);
    // A picture on the model; a higher `layer` is drawn over a lower one.
    SpriteRenderer& Add_Picture(Sprite sprite = {}, int layer = 0, Vec2 offset = {});
    // Adds a device that is one picture.
    template <class T>
    static T& Build_Plain(Object& object, Type_Turret kind, std::string_view picture) {
        T& device = object.add<T>();
        device.Assemble(kind);
        device.Add_Picture(engine::sprite(picture));
        return device;
    }

    void on_start() override;
    // Once, at the start.
    virtual void Init_Data();
    // After each change of owner, also to none.
    virtual void Add_Listener() { Add_Data_To_Player(); }
    void Add_Data_To_Player();
    virtual void Update_Model_Price();
    virtual void Update_Model_By_Level() {}
    virtual void InCrease_Level();
    virtual void Create_New_Turret_Success(Base_Turret& /*base_Turret*/) {}
    virtual void Remove_Ground_In_Room() {}
    virtual void Before_Remove_Item() {}
    virtual void Before_Destroy_Game_Object() {}

    // Subscribes until the owner changes. A device has one handler for each channel.
    void Listen(Bool_Global_Variable& channel, Action handler);
    bool Is_Human() const;
    bool Is_Current_Player() const;
    bool Is_Removed() const { return m_Is_Removed; }
    // False once the match has ended or the room's bed has fallen.
    bool Is_Working() const;
    Ref<Bed_Controller> Get_Bed() const;
    // The numbers of the current level.
    Model_Skill Get_Skill() const { return model_Info_Turret_Curr.model_Skills.value_or(Model_Skill{}); }
    // The model springs to its size from `scale`.
    void Pop_Model(float scale);

    Ref<Object> m_Model;
    Ref<Object> m_Obj_Owner, m_Obj_Upgrade;
    Ref<Base_Boss> m_Base_Boss;  // the last monster to hit it
    bool m_Is_Can_Click = true;
    bool m_Is_Remove = true;  // may be removed

private:
    void Set_Up_As_Built(int level, bool is_Build_From_Skill);
    void Report_Build(bool is_Build_From_Skill) const;
    void Leave_Empty_Tile();

    std::vector<Bool_Global_Variable*> m_Channels;
    Tween m_Tween_Pop;
    bool m_Is_Live = false;
    bool m_Is_Removed = false;
};
