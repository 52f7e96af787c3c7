#pragma once
// The store visuals' fixture with a store manager for the visits the popups report, and popups
// made from their templates, active as the popup manager shows them.
#include <gtest/gtest.h>

#include <string>

#include "StoreVisualsFixture.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "store/StoreManager.h"
#include "ui/Popup.h"
#include "ui/ShopCostDisplay.h"
#include "ui/StoreNavigationData.h"

namespace storepopupstest {

class StorePopupsFixture : public storevisualstest::StoreVisualsFixture {
  protected:
    void SetUp() override {
        StoreVisualsFixture::SetUp();
        ShopCostDisplay::RegisterTemplates();
        Managers::SetStore(&store, store.Watch());
        // Exits are reported too.
        Dispatch(R"({"config_data": {"track_nav_exit": true}})");
    }
    void TearDown() override {
        Managers::SetStore(nullptr, {});
        StoreVisualsFixture::TearDown();
    }
    template <class T>
    static T& Open() {
        engine::GameObject* object = engine::Templates::Instantiate(T::kTemplate);
        EXPECT_NE(object, nullptr);
        object->SetLayerRecursively(Popup::kEnabledLayer);
        return *object->GetComponent<T>();
    }
    // As the popup manager shows it (Init leaves it inactive until then).
    static void MakeVisible(Popup& popup) { popup.gameObject().SetActive(true); }
    // The visit's log line for the action and the item name.
    bool Reported(const std::string& action, const std::string& name) const {
        return log.Contains("A: " + action + "; SI: " + name + ";");
    }

    StoreNavigationData navigation{"shop_button", "Home"};
    StoreManager& store = engine::GameObject::Create("Store").AddComponent<StoreManager>();
};

}  // namespace storepopupstest
