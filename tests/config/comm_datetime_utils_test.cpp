/*
 * Checks the parsing of two date formats and the review window built on one of them. Web dates
 * become UTC time points and configured dates become local ones, and a text that does not fit
 * gives no value. The window reads its end from the configuration by mode, compares it with the
 * device clock and opens on iOS alone. The clock is passed in as a function, so the tests set the
 * time instead of waiting for it.
 */
#include "config/comm_datetime_utils.h"

#include <gtest/gtest.h>

#include "engine/base/console.h"
#include "support/fake_remote_config.h"

namespace {

using namespace std::chrono_literals;

TEST(DateTexts, WebDatesAndConfiguredDatesParse) {
    using date::sys_days;
    EXPECT_EQ(comm::DateTimeUtils::parseHttpDate("Tue, 15 Nov 1994 08:12:31 GMT"),
              sys_days{date::year{1994} / 11 / 15} + 8h + 12min + 31s);
    EXPECT_EQ(comm::DateTimeUtils::parseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"),
              sys_days{date::year{1994} / 11 / 6} + 8h + 49min + 37s);
    // Each text breaks one rule: a part left out, day 32, an unknown month, text after the zone,
    // or no space after the comma. The last second of 1969 is refused although it is well formed,
    // while the first second of 1970 is accepted below.
    for (const char* bad : {"", "yesterday", "Tue, 15 Nov 1994", "Tue, 32 Nov 1994 08:12:31 GMT",
                            "Tue, 15 Foo 1994 08:12:31 GMT", "Tue, 15 Nov 1994 08:12:31 GMT trailing",
                            // Years far out are refused: converting them would overflow.
                            "Sun, 31 Dec 1600 23:59:59 GMT", "Wed, 01 Jan 2262 00:00:00 GMT",
                            "Fri, 31 Dec 9999 23:59:59 GMT", "Wed, 31 Dec 1969 23:59:59 GMT",
                            "Tue, 15 Nov 1994 08:12:1e999 GMT", "Tue,15 Nov 1994 08:12:31 GMT"})
        EXPECT_FALSE(comm::DateTimeUtils::parseHttpDate(bad)) << bad;

    // A configured date names no zone, so the result is a local time. Its type differs from the
    // UTC result above, and the two cannot be compared by accident.
    EXPECT_EQ(comm::DateTimeUtils::parseConfigDate("15 Feb 2018 14:59:00"),
              date::local_days{date::year{2018} / 2 / 15} + 14h + 59min);
    EXPECT_TRUE(comm::DateTimeUtils::parseHttpDate("Thu, 01 Jan 1970 00:00:00 GMT"));
    // A line end left over from a header is tolerated, unlike the word "trailing" above.
    EXPECT_TRUE(comm::DateTimeUtils::parseHttpDate("Thu, 01 Jan 1970 00:00:00 GMT\r\n"));
    // The day may have one digit.
    EXPECT_EQ(comm::DateTimeUtils::parseConfigDate("5 Feb 2018 14:59:00"),
              date::local_days{date::year{2018} / 2 / 5} + 14h + 59min);
    EXPECT_TRUE(comm::DateTimeUtils::parseHttpDate("Wed, 31 Dec 2200 23:59:59 GMT"));
    // The parser wants the bare text, so JSON quotes must be gone before it is called; the quoted
    // row is refused for that reason.
    for (const char* bad : {"xxx", "2018-02-15 14:59:00", "15 Feb 2018", "\"15 Feb 2018 14:59:00\"",
                            "15 Feb 9999 14:59:00",
                            // Found by fuzzing: the seconds were read as a number too big to convert.
                            "6Dec0\r2:6:", "15 Feb 2018 14:59:1e999", "15 Feb 2018 14:59:00.5"})
        EXPECT_FALSE(comm::DateTimeUtils::parseConfigDate(bad)) << bad;
}

TEST(ReviewWindow, OpenOnIosWhileTheDeviceClockIsBeforeTheConfiguredEnd) {
    testing_support::FakeRemoteConfig remote;
    const AppConfiguration configuration(comm::DevicePlatform::iOS(), &remote);
    const auto end = date::local_days{date::year{2030} / 3 / 1} + 10h;
    comm::LocalDateTime now{};
    // Both clocks capture now by reference, so each assignment to it below moves the time for the
    // two objects at once.
    const comm::DateTimeUtils ios(configuration, comm::DevicePlatform::iOS(), [&] { return now; });
    const comm::DateTimeUtils android(configuration, comm::DevicePlatform::android(), [&] { return now; });

    struct Case {
        const char* text;  // remote "ReviewDate14"; nullptr keeps the built-in end of 2018
        std::chrono::milliseconds nowFromEnd;
        bool open;
    };
    // The window is open strictly before the end: 1 ms earlier it is open, at the exact end it is
    // closed. The last row falls back to the end in 2018, which is long past when the clock says
    // 2030.
    const Case cases[] = {
        {"\"1 Mar 2030 10:00:00\"", -1min, true},
        {"\"1 Mar 2030 10:00:00\"", -1ms, true},
        {"\"1 Mar 2030 10:00:00\"", 0ms, false},
        {"\"1 Mar 2030 10:00:00\"", 1min, false},
        {"xxx", -1min, false},
        {"\"\"", -1min, false},
        {nullptr, -1min, false},
    };
    for (const auto& c : cases) {
        // Without this the nullptr row would still see the text set by the row before it.
        remote.clear();
        if (c.text) remote.set("ReviewDate14", c.text);
        now = comm::LocalDateTime{end.time_since_epoch()} + c.nowFromEnd;
        EXPECT_EQ(ios.withReviewGuy(2), c.open)
            << (c.text ? c.text : "default") << " at " << c.nowFromEnd.count();
        EXPECT_FALSE(android.withReviewGuy(2));
    }

    remote.clear();
    // Each mode has a key of its own. This one serves mode 1, so modes 2 and 3 stay closed
    // although the clock is an hour before this date.
    remote.set("ReviewDate13", "\"1 Mar 2030 10:00:00\"");
    now = comm::LocalDateTime{end.time_since_epoch()} - 1h;
    EXPECT_TRUE(ios.withReviewGuy(1));
    EXPECT_FALSE(ios.withReviewGuy(2)) << "mode 2 reads ReviewDate14";
    EXPECT_FALSE(ios.withReviewGuy(3));
}

TEST(ReviewWindow, AnEndThatIsNotADateTextClosesTheWindowWithOneLine) {
    testing_support::FakeRemoteConfig remote;
    const AppConfiguration configuration(comm::DevicePlatform::iOS(), &remote);
    // This clock stands at the epoch, before any of these dates. If one of the texts were accepted
    // as an end, the window would be open, so a closed window proves the refusal.
    const comm::DateTimeUtils ios(configuration, comm::DevicePlatform::iOS(),
                                  [] { return comm::LocalDateTime{}; });
    // All three are valid JSON and so get past the configuration's parsing: a date in another
    // format, a number, and a list around a good date.
    for (const char* text : {"\"2030-03-01\"", "2030", "[\"1 Mar 2030 10:00:00\"]"}) {
        remote.set("ReviewDate14", text);
        // A new capture for each text keeps the line count at one per refusal.
        engine::ConsoleCapture console;
        EXPECT_FALSE(ios.withReviewGuy(2)) << text;
        EXPECT_EQ(console.lines().size(), 1u) << text;
        EXPECT_TRUE(console.contains("review window: ReviewDate14")) << text;
    }
}

}  // namespace
