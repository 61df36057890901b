/*
 * Checks the recorder that remembers when an event last happened and how often, and answers how
 * long ago that was. Its data lives in the store file EventRecorder, and the time comes from a
 * clock function that the tests replace with a plain number of seconds. A test records an event,
 * moves that number and asks again, so no test has to wait.
 */
#include "storage/comm_event_recorder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/console.h"
#include "storage/io_utils.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

// Members are built in the order they are declared: the clock value and the stores must exist
// before the recorder that uses them. The clock captures this, so a copied or moved Recorder would
// still read the time of the old object.
struct Recorder {
    explicit Recorder(const std::filesystem::path& folder)
        : stores(folder), recorder(stores, [this] { return now; }) {}
    std::int64_t now = 1'700'000'000;
    comm::DataSavers stores;
    comm::EventRecorder recorder;
};

TEST(EventRecorder, RecordKeepsTheTimeAndCountsOccurrences) {
    testing_support::TempDir dir;
    Recorder r(dir.path());
    r.recorder.record("x");
    EXPECT_EQ(r.recorder.timesOccured("x"), 1);
    EXPECT_TRUE(r.recorder.hasOccured("x"));
    EXPECT_TRUE(r.recorder.hasOccurredRecently("x", 0)) << "within the same second";
    EXPECT_EQ(r.recorder.lastOccur("x"), 0);
    r.now += 5;
    r.recorder.record("x");
    EXPECT_EQ(r.recorder.timesOccured("x"), 2);
    // The file format is fixed here: the last time sits under the event's name and the count under
    // the name with "_n" added.
    EXPECT_EQ(ioUtils::readObjFromFile(dir / "EventRecorder"), json({{"x", r.now}, {"x_n", 2}}));
}

TEST(EventRecorder, IncTimesOccuredLeavesTheTimeAlone) {
    testing_support::TempDir dir;
    Recorder r(dir.path());
    r.recorder.record("gcWasRefused");
    r.now += 30;
    r.recorder.incTimesOccured("gcWasRefused");
    // An event that was only counted has occurred, yet has no time, so lastOccur answers nullopt
    // rather than 0, which would mean just now.
    r.recorder.incTimesOccured("neverTimed");
    EXPECT_EQ(r.recorder.timesOccured("gcWasRefused"), 2);
    EXPECT_EQ(r.recorder.lastOccur("gcWasRefused"), 30);
    EXPECT_TRUE(r.recorder.hasOccured("neverTimed"));
    EXPECT_EQ(r.recorder.lastOccur("neverTimed"), std::nullopt);
}

TEST(EventRecorder, RecentMeansAtMostTheLimitAgo) {
    struct Case {
        std::int64_t elapsed, limit;
        bool recent;
    };
    // The limit is inclusive: 40 seconds ago is recent for a limit of 40, 41 is not. A negative
    // age counts as recent, and lastOccur returns it unchanged.
    const Case cases[] = {
        {41, 40, false}, {41, 41, true}, {40, 40, true},
        {0, 0, true},    {1, 0, false},  {-100, 40, true},  // the device clock was set back
    };
    for (const auto& c : cases) {
        testing_support::TempDir dir;
        Recorder r(dir.path());
        r.recorder.record("appSuspended");
        r.now += c.elapsed;
        EXPECT_EQ(r.recorder.hasOccurredRecently("appSuspended", c.limit), c.recent)
            << c.elapsed << " s ago, limit " << c.limit;
        EXPECT_EQ(r.recorder.lastOccur("appSuspended"), c.elapsed);
    }
}

TEST(EventRecorder, AnEventNeverRecordedIsNeverRecent) {
    testing_support::TempDir dir;
    Recorder r(dir.path());
    EXPECT_EQ(r.recorder.lastOccur("reject rating"), std::nullopt);
    // The largest limit catches a missing time taken as 0: the age would be 1,700,000,000 seconds,
    // well below 1,000,000,000,000, and so wrongly recent.
    for (std::int64_t limit : {0LL, 40LL, 1'000'000'000'000LL})
        EXPECT_FALSE(r.recorder.hasOccurredRecently("reject rating", limit));
    EXPECT_FALSE(r.recorder.hasOccured("reject rating"));
    EXPECT_EQ(r.recorder.timesOccured("reject rating"), 0);
}

TEST(EventRecorder, TimesAndCountsSurviveARestart) {
    testing_support::TempDir dir;
    {
        Recorder r(dir.path());
        r.recorder.record("fullscreenAdShown");
        r.recorder.record("fullscreenAdShown");
    }
    Recorder r(dir.path());
    r.now += 100;
    EXPECT_EQ(r.recorder.timesOccured("fullscreenAdShown"), 2);
    EXPECT_EQ(r.recorder.lastOccur("fullscreenAdShown"), 100);
}

TEST(EventRecorder, DamagedEntriesCountAsNeverRecorded) {
    testing_support::TempDir dir;
    std::ofstream(dir / "EventRecorder") << R"({"a": "yesterday", "a_n": [1], "b": 1700000000, "b_n": 2.0})";
    engine::ConsoleCapture console;
    Recorder r(dir.path());
    EXPECT_EQ(r.recorder.lastOccur("a"), std::nullopt);
    EXPECT_EQ(r.recorder.timesOccured("a"), 0);
    EXPECT_FALSE(r.recorder.hasOccurredRecently("a", 40));
    // 2.0 is a usable count even though JSON stores it as a fraction.
    EXPECT_EQ(r.recorder.timesOccured("b"), 2);
    r.recorder.record("a");
    EXPECT_EQ(r.recorder.timesOccured("a"), 1);
    EXPECT_EQ(r.recorder.lastOccur("a"), 0);
    // The time of a is read twice, but only two lines appear. Check this before the broken file
    // below is opened, as that may add more.
    EXPECT_EQ(console.lines().size(), 2u);
    EXPECT_TRUE(console.contains("EventRecorder: a holds \"yesterday\", not a time"));

    testing_support::TempDir other;
    std::ofstream(other / "EventRecorder") << "{\"appSuspended\": 17";
    Recorder broken(other.path());
    EXPECT_FALSE(broken.recorder.hasOccured("appSuspended"));
}

}  // namespace
