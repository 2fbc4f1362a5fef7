// Two small jobs of the match scene: the pulse on which turrets look for targets, and finding the device under a tap.
// (The dispatcher of the same name is Umbrith::Update_Manager.)
#pragma once

#include "foundation/base_update.h"

class Update_Manager : public Umbrith::Base_Update {
public:
    static Update_Manager& Build(Object& object);

    void Loop_Update() override;

private:
    void on_start() override { Update_Detect_Target(); }

    void Update_Detect_Target();
};
