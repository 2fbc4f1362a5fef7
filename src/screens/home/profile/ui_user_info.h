// The player's profile: name, level, avatar and title, with a grid to choose each of the last two from.
#pragma once

#include <string>

#include "foundation/base_ui.h"

namespace engine {
class TextField;
}

class User_Info_Grid;

class UI_User_Info final : public Base_UI {
public:
    static UI_User_Info& Build(Object& object);

    // These three show what the profile has chosen.
    void SetImageUser();
    void SetTextUserOpenGame();
    void SetImgBGOpenGame();
    // The line that says how the tapped cell is unlocked.
    void SetTextMission(std::string_view text);
    void SetUID(std::string_view id);

private:
    void Build_Header(Object& card);
    void Build_Name(Object& parent);

    void on_enable() override;
    void on_disable() override;
    void OnReadyOpenUI() override;
    void LevelUser();
    void SetTxtSlider(int level);
    void SetTextUser(std::string_view title);
    void SetImgUserOpenGameBG(Sprite plate);

    void LayoutAvatarActive();
    void LayoutTitleActive();
    void LayoutFrameActive();
    void ChangeButtonLayout(bool isImage);

    void _OnInputEditName();
    void _OnEndEdit(const std::string& text);
    // Puts the editor away.
    void _OnInputOk();
    // Shows the name as it has been typed.
    void OnInputTextNameClick();
    void CopyText();

    bool m_Is_Avatar_Tab = true;
    Ref<Image> _image, mTitle, imageSlider;
    Ref<Label> mUser, mUID, curTxtUser, curTxtMission, curTextLevel;
    Ref<engine::TextField> mUserInput;
    Ref<Object> userBtn, EditName;
    Ref<Object> imgAvatar, imgTitle;  // the tabs' lit faces
    Ref<User_Info_Grid> m_avatar_User_Info_Child, m_Title_User_Info_Child;
};
