// The offer prompts at the home screen's start with the default intervals: the newly appeared
// offer first, else the first limited offer by priority not prompted within the repeat interval,
// at most once per display interval; the tracker's stored text; the per-item markers.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"
#include "support/EngineTest.h"

namespace {

// All times are offsets from here. The offers' end time of 1900000000 is 100000000 seconds later,
// so none of them expires within the roughly 26 hours the tests cover.
constexpr std::int64_t kStart = 1800000000;

class OfferPromptTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        Managers::SetPlayer(&player, player.Watch());
        VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
        // Prompts are switched on through the player's config reply, the same route by which the
        // last but one test switches them off.
        Configure(true);
        // Two limited real-money offers (B before A by priority), one unlimited, one for gems.
        Send(R"({"store_items":[{"id":501,"product_id":"a","end_time":1900000000,"priority":5},
                                {"id":502,"product_id":"b","num_available":2,"priority":1},
                                {"id":503,"product_id":"c"},{"id":504,"hc_cost":5,"end_time":1900000000}]})");
        At(kStart);
    }
    void TearDown() override {
        // The managers are given pointers to the player and the clock, so they are cleared before
        // the engine is taken down.
        Managers::SetPlayer(nullptr, {});
        VyxCore::AbstractManagers::SetGameTime(nullptr, {});
        EngineTest::TearDown();
    }
    void Configure(bool display) {
        player.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            std::string(R"({"config_data":{"display_offers":)") + (display ? "true" : "false") + "}}",
            false));
    }
    void Send(const std::string& reply) {
        store.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(reply).dump(), false));
    }
    void At(std::int64_t seconds) { clock.updateTime(seconds); }
    // The offer the check prompted (its tracker entry written now), or 0.
    int Check() {
        // The prompt itself is not observed; the tracker text before and after the check is
        // compared, and the first entry that is new or changed names the offer. An offer prompted
        // twice in the same second would write the same value and read as 0.
        const std::string before = engine::PlayerPrefs::GetString(StoreManager::kOffersTrackerPref, "{}");
        store.CheckForOfferDisplay();
        const auto tracker =
            nlohmann::json::parse(engine::PlayerPrefs::GetString(StoreManager::kOffersTrackerPref, "{}"));
        // Parsed without exceptions because one test stores text that is not JSON. The result is
        // then not an object, and every entry found afterwards counts as new.
        const auto previous = nlohmann::json::parse(before, nullptr, false);
        for (const auto& [id, until] : tracker.items())
            if (!previous.is_object() || !previous.contains(id) || previous[id] != until)
                return std::stoi(id);
        return 0;
    }

    StoreManager& store = engine::GameObject::Create("Store").AddComponent<StoreManager>();
    PlayerManager& player = engine::GameObject::Create("Player").AddComponent<PlayerManager>();
    TimeManager& clock = engine::GameObject::Create("Clock").AddComponent<TimeManager>();
};

TEST_F(OfferPromptTest, ByPriority_EachOfferRepeatsAfterADay_PromptsTwoHoursApart) {
    // Two limits work together. At +7200 the display interval has just passed and 502 is held
    // until +86400, so 501 is prompted and held until +93600. At +14400 both are held. The display
    // interval ends at exactly 7200, but an offer repeats only after its time is past: 502 at
    // +86401, not +86400. Both +93600 rows are one second short, and at +93601 it is the turn of
    // 501.
    struct Step {
        std::int64_t at;
        int prompted;
    } steps[] = {
        {kStart, 502},
        {kStart + 60, 0},
        {kStart + 7200, 501},
        {kStart + 14400, 0},
        {kStart + 86400, 0},
        {kStart + 86401, 502},
        {kStart + 86401 + 7199, 0},
        {kStart + 86400 + 7200, 0},
        {kStart + 86401 + 7200, 501},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at - kStart);
        At(s.at);
        EXPECT_EQ(Check(), s.prompted);
        if (s.prompted) {
            const auto tracker =
                nlohmann::json::parse(engine::PlayerPrefs::GetString(StoreManager::kOffersTrackerPref, "{}"));
            // The tracker stores, as text, the time until which the offer is held, while the other
            // preference stores the time of the prompt itself.
            EXPECT_EQ(tracker[std::to_string(s.prompted)], std::to_string(s.at + 86400));
            EXPECT_EQ(engine::PlayerPrefs::GetString(StoreManager::kLastOfferDisplayPref, ""),
                      std::to_string(s.at));
        }
    }
}

TEST_F(OfferPromptTest, ANewOffer_IsPromptedAtTheNextStartWhateverTheInterval) {
    EXPECT_EQ(Check(), 502);
    // The second catalogue brings a new limited offer.
    Send(R"({"store_items":[{"id":501,"product_id":"a","end_time":1900000000,"priority":5},
                            {"id":502,"product_id":"b","num_available":2,"priority":1},
                            {"id":505,"product_id":"e","num_available":1,"priority":9}]})");
    // 505 was not in the first catalogue. The very first catalogue marked nothing as new, or the
    // check above would not have gone by priority.
    EXPECT_EQ(StoreManager::NewStoreItemID(), 505);
    At(kStart + 60);
    // Only 60 seconds after the last prompt, and with the lowest precedence of the three, 505
    // still goes first: being new overrides both the interval and the priority.
    EXPECT_EQ(Check(), 505);
    EXPECT_EQ(StoreManager::NewStoreItemID(), 0);
    At(kStart + 120);
    EXPECT_EQ(Check(), 0) << "it started the interval anew";
    // A new id no longer in the catalogue prompts nothing and is cleared.
    StoreManager::NewStoreItemID(777);
    // Check reads the tracker, so this shows that an entry was written for 777, again inside the
    // display interval.
    EXPECT_EQ(Check(), 777) << "recorded as prompted";
    EXPECT_EQ(StoreManager::NewStoreItemID(), 0);
}

TEST_F(OfferPromptTest, Off_OrABadTracker) {
    Configure(false);
    StoreManager::NewStoreItemID(501);
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(StoreManager::NewStoreItemID(), 501) << "kept for later";
    Configure(true);
    // Removes the waiting 501, so that the next check has to choose by priority.
    StoreManager::NewStoreItemID(0);
    engine::PlayerPrefs::SetString(StoreManager::kOffersTrackerPref, "not json");
    // Unreadable tracker text is treated as holding no entries: the usual first offer is prompted,
    // a valid tracker is written and the problem is logged.
    EXPECT_EQ(Check(), 502);
    EXPECT_TRUE(log.Contains("offers tracker"));
}

TEST_F(OfferPromptTest, Markers_ATappedBuyButtonStaysNotified) {
    EXPECT_FALSE(StoreManager::HasNotifiedStoreItem(501));
    StoreManager::SetNotifiedStoreItem(501);
    EXPECT_TRUE(StoreManager::HasNotifiedStoreItem(501));
    EXPECT_FALSE(StoreManager::HasNotifiedStoreItem(502));
    // The marker is one integer preference for each item, named by its ID. A change of the key's
    // form would lose the markers already stored on a device.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("store_item_notified_501", 0), 1);
}

}  // namespace
