/*
 * Runs the program without any typed keys and expects a normal end.
 */
#include <gtest/gtest.h>

#include "headless_host.h"

TEST(Smoke, ProgramEndsWithExitCodeZeroWhenNoKeysCome) {
    headless::HeadlessHost host;
    EXPECT_EQ(host.run(), 0);
    EXPECT_TRUE(host.facility().program_stopped());
}
