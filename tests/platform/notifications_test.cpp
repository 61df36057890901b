/*
 * Checks that a launch message with unreadable text still reaches the console.
 */
#include "platform/notifications.h"

#include <gtest/gtest.h>

#include "engine/base/console.h"

namespace {

TEST(ConsoleNotifications, AMessageWithBrokenTextIsShownNotThrown) {
    engine::ConsoleCapture console;
    platform::ConsoleNotifications notifications;
    // 0xff and 0xfe never occur in valid UTF-8.
    notifications.handleMessage({{"text", std::string("\xff\xfe broken")}});
    EXPECT_TRUE(console.contains("would handle the launch message"));
}

}  // namespace
