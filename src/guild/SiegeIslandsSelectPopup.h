#pragma once
// The officers' choice of the guild's five defense islands: five slots and the islands the server
// offers in a horizontal scroller. A tap on an offered island fills the first empty slot or frees
// its slot again, a tap on a slot empties it, and done sends the choice when it differs.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"

class ServiceSiegeLocationIslandData;
class ServiceSiegeStatusData;

class GuildSiegeIslandSelectView : public engine::Component {
  public:
    engine::Handle<engine::GameObject> Selected;
    engine::Handle<engine::SpriteView> IslandSprite;
    engine::Handle<engine::SpriteView> BGESprite;
    engine::Handle<engine::Label> BGEText;
    std::shared_ptr<const ServiceSiegeLocationIslandData> Data;

    void Init(std::shared_ptr<const ServiceSiegeLocationIslandData> data);
    bool IsSelected() const { return Selected && Selected->activeSelf(); }
    void IsSelected(bool selected) {
        if (Selected) Selected->SetActive(selected);
    }
};

class SiegeIslandsSelectPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SiegeIslandsSelectPopup";
    static constexpr const char* kIslandTemplate = "Prefabs/GuildSiegeIslandSelectView";
    static constexpr engine::Vector2 kIslandSize{2.4f, 2.6f};

    std::vector<engine::Handle<GuildSiegeIslandSelectView>> SelectedIslands;
    std::vector<engine::Handle<engine::GameObject>> EmptyIslands;
    engine::Handle<engine::ScrollArea> Scroller;
    engine::Handle<engine::LayoutContainer> ScrollerItems;
    std::string IslandPrefab = kIslandTemplate;

    using Popup::Init;
    SiegeIslandsSelectPopup& Init(std::shared_ptr<const ServiceSiegeStatusData> siege);
    void Refresh();
    void OnIslandClick(GuildSiegeIslandSelectView& item);
    void OnSelectedIslandClick(GuildSiegeIslandSelectView& item);
    void OnDone();

    // The views active under ScrollerItems.
    std::vector<GuildSiegeIslandSelectView*> AllIslands() const;
    // Slot order; none for an empty slot.
    const std::vector<std::shared_ptr<const ServiceSiegeLocationIslandData>>& selected() const { return _selected; }
    // The ordered choice differs from the guild's current islands.
    bool Changed() const;

    static void RegisterTemplates();

  private:
    engine::Routine Save();

    std::shared_ptr<const ServiceSiegeStatusData> _siege;
    std::vector<std::shared_ptr<const ServiceSiegeLocationIslandData>> _selected;
};
