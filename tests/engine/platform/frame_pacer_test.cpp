/*
 * Feeds FramePacer made-up times and counts the updates it reports as due.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, GivesSixtyUpdatesASecondOnAnyDisplay) {
    for (const int hertz : {24, 60, 75, 144}) {
        FramePacer pacer({});
        int updates = 0;
        for (int frame = 1; frame <= 100 * hertz; ++frame)
            updates += pacer.take_due(FramePacer::Time(frame * 1'000'000'000ns / hertz));
        // A hundred seconds at sixty a second, and one more.
        EXPECT_EQ(updates, 6001) << hertz;
    }
}

TEST(FramePacer, ForgivesALongStall) {
    FramePacer pacer({});
    const FramePacer::Time later(1h);
    EXPECT_EQ(pacer.take_due(later), FramePacer::kMostUpdatesPerFrame);
    // What the cap left over is forgotten, so the next update is due a sixtieth of a second on,
    // after 1 ms but before 17.
    EXPECT_EQ(pacer.take_due(later + 1ms), 0);
    EXPECT_EQ(pacer.take_due(later + 17ms), 1);
}

}  // namespace
}  // namespace engine
