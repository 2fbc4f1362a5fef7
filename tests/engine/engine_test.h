#pragma once

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/scene/object.h"

/// A bare application that keeps nothing on disk, and must end without a guarded failure unless the test expects some.
class EngineTest : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(app.logger().failure_count(), expected_failures) << app.logger().first_failure();
    }

    void run_frames(int count) {
        for (int i = 0; i < count; ++i) app.update();
    }
    void run_seconds(float seconds) { run_frames(std::lround(seconds * engine::kUpdatesPerSecond)); }

    engine::Application app{{.asset_dir = NIGHTLATCH_ASSET_DIR}};
    int expected_failures = 0;
};
