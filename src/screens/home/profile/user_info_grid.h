// The profile's two grids, of avatars and of titles. A tap on any cell says how it is unlocked, and chooses it when it
// has been.
#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class RecyclingList;
}

class UI_User_Info;
class User_Info_Grid;

// Shows one avatar or title, and is bound to another whenever its row is recycled.
class User_Info_Cell : public Component {
public:
    void SetData(int dataIndex, bool is_Highlighted, bool is_Selected);

protected:
    // Makes the cell a button of the grid, and adds its marks over what it holds so far.
    void Build_Marks(Object& object, User_Info_Grid& grid);
    virtual void ShowLevelRowCellByData(int index) = 0;

private:
    int DataIndex = 0;
    Ref<Object> hightLightImage, m_Obj_Selected;
};

class Row_Cell_View_Avatar final : public User_Info_Cell {
public:
    static User_Info_Cell& Build(Object& object, User_Info_Grid& grid);

private:
    void ShowLevelRowCellByData(int index) override;

    Ref<Image> icon;
    Ref<Label> m_Txt_Name;
    Ref<Object> lockImage;
};

class Row_Cell_View_Title final : public User_Info_Cell {
public:
    static User_Info_Cell& Build(Object& object, User_Info_Grid& grid);

private:
    void ShowLevelRowCellByData(int index) override;

    Ref<Image> icon;
    Ref<Label> desCondition;
};

class User_Info_Grid : public Component {
public:
    // Fills the grid, with the highlight on what is chosen, and goes back to its top a moment later.
    void OnReadyData();
    void CellViewSelected(int index);

    // The highlighted cell, whose unlock text the panel shows.
    int Get_Cur_Item_View_Avatar() const { return index_Bg_HightLight; }
    void Set_Cur_Item_View_Avatar(int index);

protected:
    using Cell_Template = User_Info_Cell& (*)(Object&, User_Info_Grid&);

    explicit User_Info_Grid(UI_User_Info& panel);
    void Build_List(Object& object, float cell_Height, Cell_Template cell);

    virtual int Get_Count() const = 0;
    virtual int Get_Selected() const = 0;
    virtual std::string Get_Unlock_Text(int index) const = 0;
    virtual void Select_If_Unlocked(int index) = 0;

    Ref<UI_User_Info> m_Panel;

private:
    static constexpr int numberOfCellPerRow = 2;

    struct Row final : Component {
        std::vector<Ref<User_Info_Cell>> cells;
    };

    int GetNumberOfCells() const { return (Get_Count() + numberOfCellPerRow - 1) / numberOfCellPerRow; }
    Object& GetCellView(int row);
    void Choose(int index);

    int index_Bg_HightLight = 0;  // the cell last tapped, which may be a locked one
    int m_Chosen = -1;            // the cell tapped since the grid was filled, which chooses again when bound
    bool m_Is_Reloading = false;
    Ref<engine::RecyclingList> myScroller;
    Tween m_Tween_Scroll_Top;
};

class Avatar_User_Info_Child final : public User_Info_Grid {
public:
    static Avatar_User_Info_Child& Build(Object& object, UI_User_Info& panel);
    explicit Avatar_User_Info_Child(UI_User_Info& panel) : User_Info_Grid(panel) {}

    static Sprite GetSprite(int index);
    static Sprite GetSpriteCur();

private:
    int Get_Count() const override;
    int Get_Selected() const override;
    std::string Get_Unlock_Text(int index) const override;
    void Select_If_Unlocked(int index) override;
    void SetSpriteCur();
};

class Title_User_Info_Child final : public User_Info_Grid {
public:
    static Title_User_Info_Child& Build(Object& object, UI_User_Info& panel);
    explicit Title_User_Info_Child(UI_User_Info& panel) : User_Info_Grid(panel) {}

    static Sprite GetSprite(int index);
    static Sprite GetSpriteLock();

private:
    int Get_Count() const override;
    int Get_Selected() const override;
    std::string Get_Unlock_Text(int index) const override;
    void Select_If_Unlocked(int index) override;
    void SetTexCurUserInfoOpenGem();
    void SetBGInfoOpenGem();
};
