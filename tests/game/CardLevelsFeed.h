#pragma once
// The card catalogue reports Started once "card_level_data" has arrived, the item manager once
// "item_data" and "user_items" have, which in a real start-up come with the "init" reply. These
// tests start the registry without that reply, so once the initialization stage is over (where
// "init" would have been read) the feed hands both the least of it.
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Lifetime.h"
#include "net/JSONObject.h"
#include "session/InitializationManager.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"

class CardLevelsFeed {
  public:
    explicit CardLevelsFeed(engine::LifetimeWatch owner) {
        Messenger::AddListener<int>("INIT_PROGRESS", owner, [](int) { Feed(); });
    }

    static void Feed() {
        InitializationManager* init = Managers::Initialization();
        if (!init || init->Status() != TManagerStatus::Started) return;
        // The managers' own reading, past any recording double's override: this is no reply.
        if (ItemManager* items = Managers::Items(); items && items->Status() != TManagerStatus::Started) {
            auto reply = VyxCore::Data::JSONObject::FromText(R"({"item_data":[],"user_items":[]})");
            items->ItemManager::OnAPIResponse(*reply);
        }
        CardManager* cards = Managers::Card();
        if (!cards || cards->CardLevels()) return;
        auto reply = VyxCore::Data::JSONObject::FromText(
            R"({"card_level_data":{"1":{"1":{"level":1,"rarity":1,"salvage":1,"sp_cost":1,"fusion_level":0}}}})");
        cards->CardManager::OnAPIResponse(*reply);
    }
};
