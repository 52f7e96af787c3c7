#pragma once
// The framed title of a chapter (its full name, the frame fitted to the text) or of a mission
// (chapter-mission number and the opponent's name), in the campaign's own frame art.
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiSpriteView.h"

namespace Quobbly::Data {
class Campaign;
}

class CampaignTitleFrame : public engine::Component {
  public:
    // The frame art of campaigns whose own frame is missing.
    static constexpr const char* kDefaultFrame = "brindlewood";
    static constexpr float kMinWidth = 7.5f;
    static constexpr float kOneLineLowering = 0.4f;

    engine::Handle<engine::LayoutContainer> Layout;
    engine::Handle<engine::SlicedSprite> Panel;
    engine::Handle<engine::Label> Title;
    engine::Handle<engine::SpriteView> LeftDecoration;
    engine::Handle<engine::SpriteView> RightDecoration;

    // Mission id 0 or less: the chapter title.
    void Init(const std::shared_ptr<const Quobbly::Data::Campaign>& campaign, int missionID);
    int CampaignID() const { return campaignID_; }
    // Taken when the component first runs (or at the first Init, if that comes earlier).
    engine::Vector2 dimensions() const { return dimensions_; }
    float maxWidth() const { return maxWidth_; }
    float maxHeight() const { return maxHeight_; }

    void Start() override { Capture(); }

  private:
    void Capture();
    void FitToChapterTitle();
    void StretchMiddleParts(const engine::Rect& before);
    void SetArt(const std::string& frameImage);

    bool captured_ = false;
    engine::Vector2 dimensions_;
    float maxWidth_ = 0;
    float maxHeight_ = 0;
    int campaignID_ = 0;
};
