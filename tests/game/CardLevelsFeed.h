#pragma once
// The card catalogue reports Started only once "card_level_data" has arrived, which in a real
// start-up comes with the "init" reply. These tests start the registry without a server, so the feed
// hands the catalogue a small level table as soon as the start-up reports progress.
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Lifetime.h"
#include "net/JSONObject.h"
#include "state/CardManager.h"

class CardLevelsFeed {
  public:
    explicit CardLevelsFeed(engine::LifetimeWatch owner) {
        Messenger::AddListener<int>("INIT_PROGRESS", owner, [](int) { Feed(); });
    }

    static void Feed() {
        CardManager* cards = Managers::Card();
        if (!cards || cards->CardLevels()) return;
        auto reply = VyxCore::Data::JSONObject::FromText(
            R"({"card_level_data":{"1":{"1":{"level":1,"rarity":1,"salvage":1,"sp_cost":1,"fusion_level":0}}}})");
        // The catalogue's own reading, past any recording double's override: this is no reply.
        cards->CardManager::OnAPIResponse(*reply);
    }
};
