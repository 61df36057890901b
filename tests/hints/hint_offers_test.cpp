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
    EXPECT_EQ(world.coins(), 5);
    EXPECT_EQ(offers.hintsCount(), 5);
    EXPECT_EQ(world.services.unlocked, std::vector<std::string>{"manyHints"});

    // The next visit counts from 0 again.
    offers.resetVisit();
    for (int i = 0; i < 4; ++i) {
        AlwaysHint hint(uiTexts::hintRemove, 1, offers.completedFn());
        offers.offerHint(hint);
    }
    EXPECT_EQ(world.services.unlocked, (std::vector<std::string>{"manyHints", "manyHints"}));
}

TEST(HintOffers, WithoutCoinsOffersShareThenFollowThenTheVideo) {
    World world;
    world.setCoins(0);
    world.services.followLink = "https://example.org/tilwan";
    world.services.networkName = "Facebook";
    world.services.videoAvailable = true;
    HintOffers offers(world.modules(), 1, "كتاب");
    AlwaysHint hint(uiTexts::hintReveal, 1, offers.completedFn());

    offers.offerHint(hint);
    ASSERT_EQ(world.services.popups.size(), 1u);
    EXPECT_EQ(world.services.popups[0].title, "مساعدة مجانية");
    EXPECT_EQ(world.services.popups[0].text, "هل تريد الحصول على 3 مساعدات مقابل نشر اللعبة؟");
    EXPECT_EQ(world.services.popups[0].positiveText, "نعم");
    world.services.answer(true);
    EXPECT_EQ(world.services.getHints, std::vector<std::string>{"share"});
    EXPECT_EQ(world.model->settings.getInt(AppSettings::shareSuggested), 1);

    offers.offerHint(hint);
    ASSERT_EQ(world.services.popups.size(), 2u);
    EXPECT_EQ(world.services.popups[1].text, "هل تريد متابعة صفحتنا على Facebook والحصول على 3 مساعدات؟");
    world.services.answer(true);
    EXPECT_EQ(world.services.opened, std::vector<std::string>{"https://example.org/tilwan"});
    EXPECT_EQ(world.model->settings.getInt(AppSettings::followSuggested), 1);
    EXPECT_EQ(world.model->settings.getInt(AppSettings::followUsCount), 1);
    world.stage.advance(7999);
    EXPECT_EQ(world.coins(), 0);
    world.stage.advance(1);
    EXPECT_EQ(world.coins(), 3) << "the follow reward";

    world.setCoins(0);
    offers.offerHint(hint);
    ASSERT_EQ(world.services.popups.size(), 3u);
    EXPECT_EQ(world.services.popups[2].title, uiTexts::hintReveal);
    EXPECT_EQ(world.services.popups[2].text,
              std::string("هل تريد ") + uiTexts::hintReveal + " مقابل مشاهدة فيديو قصير؟");
    world.services.answer(true);
    EXPECT_EQ(world.services.videosShown, 1);
    EXPECT_EQ(hint.applied, 0) << "the video pays a coin; the player presses again";

    world.services.videoAvailable = false;
    offers.offerHint(hint);
    EXPECT_EQ(world.services.popups.size(), 3u) << "nothing left to offer: the press does nothing";
    EXPECT_EQ(world.services.videoLoads, 4);
    EXPECT_TRUE(world.services.reports.empty());
}

TEST(HintOffers, FreeCoinOffersWaitForTheClockAndAFollowLinkAndRefusalsCount) {
    World world;
    world.setCoins(0);
    world.synced = false;
    world.services.followLink = "https://example.org/tilwan";
    HintOffers offers(world.modules(), 1, "كتاب");
    AlwaysHint hint(uiTexts::hintRemove, 1, offers.completedFn());
    offers.offerHint(hint);
    EXPECT_TRUE(world.services.popups.empty()) << "offline: no share, no follow, no video";

    world.synced = true;
    offers.offerHint(hint);
    world.services.answer(false);
    EXPECT_EQ(world.model->settings.getInt(AppSettings::shareSuggested), 1);
    EXPECT_TRUE(world.services.getHints.empty());

    world.services.followLink.reset();
    offers.offerHint(hint);
    EXPECT_EQ(world.services.popups.size(), 1u) << "no follow offer without a link";

    world.services.followLink = "https://example.org/tilwan";
    offers.offerHint(hint);
    EXPECT_EQ(world.services.popups.back().text, "هل تريد متابعة صفحتنا على   والحصول على 3 مساعدات؟");
    world.services.answer(false);
    EXPECT_TRUE(world.services.opened.empty());
    EXPECT_EQ(world.model->settings.getInt(AppSettings::followSuggested), 1);
    EXPECT_EQ(world.model->settings.getInt(AppSettings::followUsCount), 0);

    // Asked once in the app's life: a restart does not ask again.
    world.restart();
    HintOffers later(world.modules(), 1, "كتاب");
    later.offerHint(hint);
    EXPECT_EQ(world.services.popups.size(), 2u);
}

}  // namespace
