/*
 * Checks what a press on a hint button leads to, depending on the player's coins. With coins the
 * hint is applied, and its completion callback leads to the charge, the sound, the visit's count
 * and the achievement. Without coins the press offers sharing, then following, then a video, and
 * the settings remember which of the first two were already suggested. The tests press through
 * offerHint and answer the popups that the world records.
 */
#include "hints/hint_offers.h"

#include <gtest/gtest.h>

#include "hints_world.h"
#include "model/ui_texts.h"

namespace {

using hints_world::World;

// A hint that always takes effect, named like one of the game's.
class AlwaysHint final : public Hint {
public:
    AlwaysHint(std::string name, int cost, CompletedFn onCompleted)
        : Hint(std::move(name), cost, std::move(onCompleted)) {}
    // Completes within the call, so a test can check coins and sounds right after offerHint
    // returns.
    void apply() override {
        ++applied;
        completed();
    }
    int applied = 0;
};

TEST(HintOffers, PaidHintsChargeSoundByNameAndUnlockManyHintsOncePerVisit) {
    World world;
    HintOffers offers(world.modules(), 3, "باب");
    const std::vector<std::pair<const char*, std::string>> sounds = {
        {uiTexts::hintReveal, "res/sounds/hintExpose2.mp3"},
        {uiTexts::hintShutter, "res/sounds/camFocus.mp3"},
        {uiTexts::hintRadar, "res/sounds/hintRemove2.mp3"},
        {uiTexts::hintRemove, "res/sounds/hintRemove2.mp3"},
        {uiTexts::hintTellMore, "res/sounds/hintRemove2.mp3"},
    };
    for (const auto& [name, sound] : sounds) {
        AlwaysHint hint(name, 1, offers.completedFn());
        offers.offerHint(hint);
        EXPECT_EQ(world.audio.played().back(), sound) << name;
    }
    // The world starts with 10 coins and five hints at 1 coin each leave 5. The fifth hint must
    // not unlock the achievement again.
    EXPECT_EQ(world.coins(), 5);
    EXPECT_EQ(offers.hintsCount(), 5);
    EXPECT_EQ(world.fakes.starting("unlock "), std::vector<std::string>{"manyHints"});

    // The next visit counts from 0 again.
    offers.resetVisit();
    // Four hints are enough to unlock, so the count had to restart; a count running on from 5
    // would prove nothing here.
    for (int i = 0; i < 4; ++i) {
        AlwaysHint hint(uiTexts::hintRemove, 1, offers.completedFn());
        offers.offerHint(hint);
    }
    EXPECT_EQ(world.fakes.starting("unlock "), (std::vector<std::string>{"manyHints", "manyHints"}));
}

TEST(HintOffers, WithoutCoinsOffersShareThenFollowThenTheVideo) {
    World world;
    world.setCoins(0);
    world.setFollowLink("https://example.org/tilwan");
    world.fakes.videoReady = true;
    HintOffers offers(world.modules(), 1, "كتاب");
    AlwaysHint hint(uiTexts::hintReveal, 1, offers.completedFn());

    offers.offerHint(hint);
    ASSERT_EQ(world.popups.size(), 1u);
    EXPECT_EQ(world.popups[0].title, "مساعدة مجانية");
    EXPECT_EQ(world.popups[0].text, "هل تريد الحصول على 3 مساعدات مقابل نشر اللعبة؟");
    EXPECT_EQ(world.popups[0].positiveText, "نعم");
    world.answer(true);
    EXPECT_EQ(world.getHints, std::vector<std::string>{"share"});
    // The suggestion is stored when the popup has been dealt with, which moves the next press on
    // to the follow offer.
    EXPECT_EQ(world.model->settings.getInt(AppSettings::shareSuggested), 1);

    offers.offerHint(hint);
    ASSERT_EQ(world.popups.size(), 2u);
    EXPECT_EQ(world.popups[1].text, "هل تريد متابعة صفحتنا على فيسبوك والحصول على 3 مساعدات؟");
    world.answer(true);
    EXPECT_EQ(world.urls.opened, std::vector<std::string>{"https://example.org/tilwan"});
    EXPECT_EQ(world.model->settings.getInt(AppSettings::followSuggested), 1);
    EXPECT_EQ(world.model->settings.getInt(AppSettings::followUsCount), 1);
    // The reward arrives on the stage's clock 8000 ms after the answer, so one millisecond earlier
    // there is still nothing.
    world.stage.advance(7999);
    EXPECT_EQ(world.coins(), 0);
    world.stage.advance(1);
    EXPECT_EQ(world.coins(), 3) << "the follow reward";

    // The 3 coins just earned would pay for the hint, and no offer would be made.
    world.setCoins(0);
    offers.offerHint(hint);
    ASSERT_EQ(world.popups.size(), 3u);
    EXPECT_EQ(world.popups[2].title, uiTexts::hintReveal);
    EXPECT_EQ(world.popups[2].text,
              std::string("هل تريد ") + uiTexts::hintReveal + " مقابل مشاهدة فيديو قصير؟");
    world.answer(true);
    EXPECT_EQ(world.fakes.count("video.show"), 1);
    EXPECT_EQ(hint.applied, 0) << "the video pays a coin; the player presses again";

    world.fakes.videoReady = false;
    offers.offerHint(hint);
    EXPECT_EQ(world.popups.size(), 3u) << "nothing left to offer: the press does nothing";
    // Four loads match the four presses made without coins, including the one that had nothing to
    // offer.
    EXPECT_EQ(world.fakes.count("video.load"), 4);
    // No hint was completed in this test, so no use of one is reported.
    EXPECT_TRUE(world.fakes.starting("report ").empty());
}

TEST(HintOffers, FreeCoinOffersWaitForTheClockAndAFollowLinkAndRefusalsCount) {
    World world;
    world.setCoins(0);
    world.synced = false;
    world.setFollowLink("https://example.org/tilwan");
    HintOffers offers(world.modules(), 1, "كتاب");
    AlwaysHint hint(uiTexts::hintRemove, 1, offers.completedFn());
    // This press must not use up the share offer, which still comes once the clock is synced.
    offers.offerHint(hint);
    EXPECT_TRUE(world.popups.empty()) << "offline: no share, no follow, no video";

    world.synced = true;
    offers.offerHint(hint);
    world.answer(false);
    // A refusal uses up the offer just as an acceptance does, but opens no dialog.
    EXPECT_EQ(world.model->settings.getInt(AppSettings::shareSuggested), 1);
    EXPECT_TRUE(world.getHints.empty());

    world.setFollowLink(std::nullopt);
    // A missing link skips the follow offer without marking it as suggested, so it is made later
    // when the link is back.
    offers.offerHint(hint);
    EXPECT_EQ(world.popups.size(), 1u) << "no follow offer without a link";

    world.setFollowLink("https://example.org/tilwan");
    offers.offerHint(hint);
    EXPECT_EQ(world.popups.back().text, "هل تريد متابعة صفحتنا على فيسبوك والحصول على 3 مساعدات؟");
    world.answer(false);
    EXPECT_TRUE(world.urls.opened.empty());
    EXPECT_EQ(world.model->settings.getInt(AppSettings::followSuggested), 1);
    // Suggesting and following are counted apart: the refusal marks the first and leaves the
    // second at 0.
    EXPECT_EQ(world.model->settings.getInt(AppSettings::followUsCount), 0);

    // Asked once in the app's life: a restart does not ask again.
    world.restart();
    // Restarting replaces the modules, so new offers are made from the new ones. The popup count
    // stays at 2 because both suggestions were read back from the saved settings.
    HintOffers later(world.modules(), 1, "كتاب");
    later.offerHint(hint);
    EXPECT_EQ(world.popups.size(), 2u);
}

}  // namespace
