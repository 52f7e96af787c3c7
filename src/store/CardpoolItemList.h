#pragma once
// The collection strip of a card pool: one tile per pool entry (the card, or the item) with a bar
// of copies received against copies in the pool when both are known. The strip is built over
// frames, waiting for card art to load, and revealed all at once.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"

class CardView;
class ComboMasteryToken;
class ServiceBoxPoolData;
class ServiceItemData;
class UIProgressBar;

class CardpoolItem : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/CardpoolItem";
    static constexpr const char* kMasteryTokenTemplate = "Prefabs/ComboMasteryToken";
    static constexpr int kMasteryShardBase = 2000000;

    engine::Handle<engine::GameObject> ItemContainer;
    engine::Handle<engine::GameObject> ProgressContainer;
    engine::Handle<UIProgressBar> ProgressBar;
    engine::Handle<AssetPrefab> Prefab;
    // The art of an item that names a sprite ("icon") rather than an object template of its own.
    engine::Handle<engine::SpriteView> Icon;
    engine::Handle<CardView> CardSprite;
    engine::Handle<ComboMasteryToken> MasteryToken;
    std::shared_ptr<const ServiceItemData> item;

    int Current() const { return current_; }
    void Current(int value);
    int Max() const { return max_; }
    void Max(int value);

    void initialize(const ServiceBoxPoolData& entry, int current, int max, bool showProgress);
    void OnTap();
    void OnDown();
    void OnUp();

    static void RegisterTemplate();

  private:
    void Redraw();
    void Place(engine::GameObject& shown);

    int current_ = 0, max_ = 0;
};

class CardpoolItemList : public engine::Component {
  public:
    using Counts = std::map<int, int>;
    static constexpr double kFirstWait = 0.2;

    engine::Handle<engine::ScrollArea> ScrollPane;
    engine::Handle<engine::GameObject> Loading;
    std::string CardpoolItemPrefab = CardpoolItem::kTemplate;
    float _CardWidth = 2.32f;
    float _ItemWidth = 2.02f;
    float _ItemSpacing = 0.1f;
    std::vector<engine::Handle<CardpoolItem>> items;

    // Progress shows only when both tables are given.
    void SetItems(std::vector<std::shared_ptr<ServiceBoxPoolData>> entries, std::optional<Counts> currentProgresses,
                  std::optional<Counts> maxProgresses);
    bool Building() const { return building_.IsRunning(); }
    float ContentLength() const { return contentLength_; }

  private:
    engine::Routine Build(std::vector<std::shared_ptr<ServiceBoxPoolData>> entries,
                          std::optional<Counts> currentProgresses, std::optional<Counts> maxProgresses);
    engine::GameObject& TileParent();

    engine::RoutineHandle building_;
    float contentLength_ = 0;
};
