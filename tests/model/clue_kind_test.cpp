/*
 * Checks that a record's question text or picture path, its second picture and its split flag
 * decide one ClueKind, and that a kind can be written as a bank name and read back. A table of
 * records goes through clueKind and through a Clue built from the same record, and both must give
 * the expected kind.
 */
#include "model/clue_kind.h"

#include <gtest/gtest.h>

#include "model/clue.h"
#include "storage/comm_datasavers.h"
#include "support/temp_dir.h"

namespace {

TEST(ClueKind, TheFirstTestThatHoldsWinsAndAClueReadsAsItsRecord) {
    struct Case {
        const char* q;
        const char* q2;
        bool split;
        ClueKind kind;
    } cases[] = {
        {"نص", nullptr, false, ClueKind::text},
        {"نص / نص", nullptr, true, ClueKind::split},
        {"pic/a.png", nullptr, true, ClueKind::picture},  // a picture is never split
        {"pic/a.jpg", nullptr, false, ClueKind::picture},
        {"cam/a.png", "cam/b.png", false, ClueKind::camera},
        {"map/a.png", "map/b.png", false, ClueKind::doubled},
        {"clz/a.png", "clz/b.png", false, ClueKind::doubled},
        {"equ/a.png", "equ/b.png", false, ClueKind::equation},
        {"equ/a.png", nullptr, false, ClueKind::picture},  // an equation without its second picture
        {"map/a.png", nullptr, false, ClueKind::map},
        {"flg/a.png", nullptr, false, ClueKind::flag},
        {"thel/a.png", nullptr, false, ClueKind::shadow},
        {"clz/a.jpg", nullptr, false, ClueKind::zoom},
        {"cam/", nullptr, false, ClueKind::text},  // a folder name alone is no picture
    };
    testing_support::TempDir dir;
    comm::DataSavers stores(dir.path());
    for (const Case& c : cases) {
        ClueRecord record;
        record.q = c.q;
        // q2 and sp stay unset unless the row asks for them: "equ/a.png" alone is a plain picture,
        // and with "equ/b.png" as q2 it is an equation.
        if (c.q2) record.q2 = c.q2;
        if (c.split) record.sp = true;
        record.a = "بيت";
        record.r = 1;
        record.c = 3;
        EXPECT_EQ(clueKind(record), c.kind) << c.q;
        EXPECT_EQ(Clue("c_1", record, stores.open("clues_stats_file")).kind(), c.kind) << c.q;
    }
}

TEST(ClueKind, EveryKindHasTheBankNameItIsReadBackFrom) {
    for (const ClueKind kind : allClueKinds) EXPECT_EQ(clueKindNamed(clueKindName(kind)), kind);
    // The bank name differs from the enumerator, since double is a reserved word in C++. Reading
    // back "doubled" or an empty name gives nullopt, not a default kind.
    EXPECT_EQ(clueKindName(ClueKind::doubled), "double");
    EXPECT_EQ(clueKindNamed("doubled"), std::nullopt);
    EXPECT_EQ(clueKindNamed(""), std::nullopt);
}

}  // namespace
