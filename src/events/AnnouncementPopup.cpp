/*
 * Fills the popup from a server announcement and pages through its steps. Init copies the data,
 * resets the page and the closed flag, applies the styling common to all pages and ends in
 * Refresh. Prev and Next move currStep_ by one within range and call Refresh, which sets up
 * buttons, texts and layout from that index. Close acts once per Init. The parts are handles that
 * may be empty, so each is checked before use.
 */
#include "events/AnnouncementPopup.h"

#include <algorithm>
#include <cctype>

#include "assets/SpriteManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/Task.h"
#include "ui/ScreenManager.h"
#include "ui/StoreNavigationData.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Missing, empty and whitespace-only texts all count as blank. The lambda takes unsigned char
// because isspace is undefined for negative values other than EOF.
bool Blank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A missing text gives an empty string, so a label is cleared instead of keeping the previous
// page's words.
std::string Message(const std::optional<std::string>& text) {
    return text ? LocalizationUtil::LocalizeMessage(*text) : std::string();
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// For a component's handle: switches the whole object it sits on, not just the component.
template <class T>
void SetShown(const engine::Handle<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

void LoadStyled(engine::SpriteView* view, const std::optional<SpriteData>& sprite,
                const std::optional<ServiceColorData>& colour) {
    // Sprite and colour are independent; one that is missing leaves the view's current one as it
    // is.
    if (!view) return;
    if (sprite)
        if (SpriteManager* sprites = Managers::Sprite()) engine::Forget(sprites->LoadSprite(view, sprite));
    if (colour) view->SetColor(colour->Color());
}

}  // namespace

AnnouncementPopup& AnnouncementPopup::Init(const ServiceAnnouncementData& announcement) {
    Popup::Init();
    announcement_ = announcement;
    currStep_ = 0;
    closed_ = false;
    // Measured once, because Refresh narrows this same label. Measuring again on a later Init
    // could shrink it each time: 500 to 300, then to 180.
    if (baseSubtitleWidth_ <= 0 && subTitle) baseSubtitleWidth_ = subTitle->rect().width;
    if (announcement_.Steps.empty())
        SLog::Data::Warn("AnnouncementPopup | announcement " + std::to_string(announcement_.ID) + " has no pages");
    if (title) title->SetText(Message(announcement_.Title));
    SetShown(titlePrefab, announcement_.TitlePrefab.has_value());
    if (titlePrefab && announcement_.TitlePrefab)
        titlePrefab->LoadAsset(announcement_.TitlePrefab, std::string(AssetPrefab::DefaultPrefix),
                               std::string(AssetPrefab::DefaultLoadingPath));
    ApplyStyling();
    Refresh();
    return *this;
}

void AnnouncementPopup::ApplyStyling() {
    LoadStyled(background.get(), announcement_.PanelBackground, announcement_.PanelColor);
    LoadStyled(descriptionBackground.get(), announcement_.DescriptionBackground, announcement_.DescriptionColor);
    for (const auto& arrow : arrowSprites) LoadStyled(arrow.get(), announcement_.ArrowImage, announcement_.ArrowColor);
}

void AnnouncementPopup::Refresh() {
    const int pages = PageCount();
    // With three pages, step 0 shows only next, step 1 both arrows, step 2 prev and a confirm
    // button. With none, 0 >= -1 holds, so the popup can still be closed.
    const bool last = currStep_ >= pages - 1;
    SetShown(prev, currStep_ > 0);
    SetShown(next, currStep_ < pages - 1);
    // Without pages there is nothing but the close button.
    static const ServiceAnnouncementStepData kNoPage;
    const ServiceAnnouncementStepData& page = pages > 0 ? announcement_.Steps[currStep_] : kNoPage;
    const bool described = page.Description && !page.Description->empty();
    // On the last page exactly one of the two confirm buttons is chosen: the corner one when there
    // is a description, the other when there is not.
    SetShown(confirm, last && !described);
    SetShown(confirmCorner, last && described);
    const std::string label =
        LocalizationUtil::LocalizeUI(Blank(announcement_.ButtonText) ? std::string("Let's Go!") : *announcement_.ButtonText);
    for (const auto& text : confirmTexts)
        if (text) text->SetText(label);

    if (image && page.Prefab)
        image->LoadAsset(page.Prefab, std::string(AssetPrefab::DefaultPrefix), std::string(AssetPrefab::DefaultLoadingPath));
    if (subTitle) subTitle->SetText(Message(page.SubTitle));
    if (description) description->SetText(Message(page.Description));
    SetShown(descriptionContainer.get(), described);

    // currStep_ counts from 0, so step 1 of three pages reads "2/3".
    if (pageCount) pageCount->SetText(StringFormat::Format("{0}/{1}", currStep_ + 1, pages));
    SetShown(pageCount, pages > 1 && !page.HidePageCount);

    // Both sides are hidden first, since the previous page may have had its character on the other
    // side.
    SetShown(leftCharacter, false);
    SetShown(rightCharacter, false);
    float subtitleWidth = baseSubtitleWidth_;
    engine::GameObject* place = center.get();
    if (page.Character) {
        AssetPrefab* stand = page.MoveCharacterRight ? rightCharacter.get() : leftCharacter.get();
        if (stand) {
            stand->gameObject().SetActive(true);
            stand->LoadAsset(page.Character, std::string(AssetPrefab::DefaultPrefix),
                             std::string(AssetPrefab::DefaultLoadingPath));
        }
        // The content goes to the side opposite the character, and the subtitle is narrowed to
        // match.
        place = page.MoveCharacterRight ? left.get() : right.get();
        subtitleWidth = kCharacterSubtitleShare * baseSubtitleWidth_;
    }
    // Local positions are copied, so the content lands exactly on the anchor only if both share a
    // parent space.
    if (content && place) content->transform().SetLocalPosition(place->transform().localPosition());
    // The width always derives from the stored base, so paging back to a page without a character
    // restores it in full.
    if (subTitle && baseSubtitleWidth_ > 0) subTitle->SetSize({subtitleWidth, subTitle->rect().height});
}

void AnnouncementPopup::Prev() {
    if (currStep_ <= 0) return;
    --currStep_;
    Refresh();
}

void AnnouncementPopup::Next() {
    // Without pages the limit is -1, so the step stays 0.
    if (currStep_ >= PageCount() - 1) return;
    ++currStep_;
    Refresh();
}

void AnnouncementPopup::Close() {
    if (closed_) return;
    // Set before the calls below, so a second tap or a nested Close does not mark or navigate
    // again.
    closed_ = true;
    announcement_.MarkAsWatched();
    if (announcement_.DeepLink != 0) {
        if (ScreenManager* screens = Managers::Screen())
            screens->GoToLink(StoreNavigationData("announcement_popup", "", -1), announcement_.DeepLink, -1,
                              announcement_.DeepLinkSubtype);
    }
    Hide();
}
