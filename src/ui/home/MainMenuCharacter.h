#pragma once
// One of the two characters standing on the adventure island. LoadCharacters picks a pair from the
// configuration whose art is at hand: built in, or in a bundle already cached.
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiSpriteView.h"
#include "records/SpriteData.h"

class MainMenuCharacter : public engine::Component {
  public:
    // Picks tried before both views keep what they show.
    static constexpr int kMaxPicks = 50;

    engine::Handle<engine::SpriteView> Portrait;

    void SetOnClick(std::function<void()> action) { _OnClick = std::move(action); }
    void OnClick();

    void Init(const SpriteData& sprite);
    // The mirrored drawing when it exists, else the plain one mirrored by the renderer.
    void InitFlipped(const SpriteData& sprite, const SpriteData& flipped);

    static void LoadCharacters(MainMenuCharacter& first, MainMenuCharacter& second);

  private:
    engine::Routine LoadFlipped(SpriteData sprite, SpriteData flipped);

    std::function<void()> _OnClick;
};
