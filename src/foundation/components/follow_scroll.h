// Components that keep an object level with the content of a scroll view.
#pragma once

#include "engine/ui/widget.h"
#include "foundation/base_update.h"

// Scrolls a second layer together with the content.
class FollowScroll : public Umbrith::Base_Update {
public:
    FollowScroll(Widget& content, Widget& follower) : scorll(content), parrentLaoyut(follower) {}

    void Loop_Update() override { parrentLaoyut->set_anchored_position(scorll->anchored_position()); }

private:
    Ref<Widget> scorll;
    Ref<Widget> parrentLaoyut;
};

// Keeps its own object a fixed way below the content.
class Config_Arrow_Name : public Component {
public:
    explicit Config_Arrow_Name(Object& content) : Content(content) {}

private:
    static constexpr float kDistance = 520;

    void on_update() override {
        object().set_local_position({object().local_position().x, Content->local_position().y - kDistance});
    }

    Ref<Object> Content;
};
