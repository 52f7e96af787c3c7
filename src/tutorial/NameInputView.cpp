/*
 * Takes the new player's name from the text input, checks it and hands it to the player manager.
 * ConfirmAndClose trims the text and asks Refusal about it: a refusal is shown in a popup and
 * leaves the view open for another try, while a good name is sent, the view pops out and
 * "nameEntered" is raised. Lengths and white space are judged by code point, through a small UTF-8
 * reader that Trimmed and Utf16Length share. Show runs Start itself, so the input is prepared
 * before it appears.
 */
#include "tutorial/NameInputView.h"

#include <cstdint>
#include <vector>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/RegexExtensions.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UiCanvasGroup.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPop.h"
#include "tutorial/TutorialViewTemplates.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"

namespace {

// One code point of UTF-8 from `at`, which moves past it; a broken sequence reads as one byte.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
    // sequence.
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    // Also catches a sequence cut off by the end of the text, so the loop below does not read past
    // it. Advancing by at least one byte lets the callers' loops end.
    if (extra <= 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return lead;
    }
    // The mask keeps the lead byte's payload, and six bits are added per following byte: E2 80 89
    // gives 2, then 0x80, then 0x2009.
    std::uint32_t cp = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// White space as a trim counts it: the separators and the white-space controls.
bool IsWhiteSpace(std::uint32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

std::string NameInputView::Trimmed(std::string_view text) {
    // begin equal to the size means no visible character found yet. In "  Al Bo " begin becomes 2
    // and end finishes at 7, so the inner space stays; a text of white space alone leaves end at 0
    // and gives an empty string.
    std::size_t begin = text.size(), end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (!IsWhiteSpace(NextCodePoint(text, at))) {
            if (begin == text.size()) begin = start;
            end = at;
        }
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

std::size_t NameInputView::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // Code points from 0x10000 take a surrogate pair, so three emoji such as U+1F600 count 6 and
    // reach kMinLength, though they are 12 bytes long.
    for (std::size_t at = 0; at < text.size();) units += NextCodePoint(text, at) >= 0x10000 ? 2 : 1;
    return units;
}

std::optional<std::string> NameInputView::Refusal(std::string_view name) {
    using Quobbly::Utils::LocalizationUtil;
    if (RegexExtensions::ContainsInvalidCharacters(name)) return LocalizationUtil::LocalizeMessage(kInvalid);
    // Five units are refused, six pass. There is no upper limit here.
    if (Utf16Length(name) < kMinLength) return LocalizationUtil::LocalizeMessage(kTooShort);
    return std::nullopt;
}

void NameInputView::Start() {
    // Show may have run this already; a second run would wipe what the player has typed.
    if (started_) return;
    started_ = true;
    if (!TextInput) return;
    const PlayerManager* player = Managers::Player();
    // The current name is shown as the placeholder, not entered as text: confirming without typing
    // is checked as an empty name.
    TextInput->SetPlaceholder(player ? player->PlayerName() : std::string());
    TextInput->SetText("", false);
}

void NameInputView::Update() {
    if (!TextInput || !Shown) return;
    // Copied every frame, so Shown follows the typing without a change listener; the placeholder
    // is grey, typed text black.
    const bool empty = TextInput->text().empty();
    Shown->SetText(empty ? TextInput->placeholder() : TextInput->text());
    Shown->SetColor(empty ? engine::Color{0.4f, 0.4f, 0.4f, 1} : engine::Color{0, 0, 0, 1});
}

void NameInputView::Show() {
    Start();
    TutorialViewTemplates::DrawOnTop(gameObject());
    // Taps wait for the pop to settle.
    engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (group) group->SetInteractable(false);
    engine::Handle<engine::CanvasGroup> groupHandle(group);
    TutorialPop::In(transform())->OnComplete([groupHandle] {
        if (groupHandle) groupHandle->SetInteractable(true);
        TutorialViewTemplates::ReportShown("NameInput");
    });
}

void NameInputView::ConfirmAndClose() {
    if (closing_ || !TextInput) return;
    const std::string name = Trimmed(TextInput->text());
    // This path returns with closing_ still false, so the player can correct the name and confirm
    // again.
    if (const auto refusal = Refusal(name)) {
        PopupManager* popups = Managers::Popup();
        MessagePopup* popup =
            popups ? popups->Message(*refusal, {}, {}, 4.0f, 2.1f, 600.0f, 208.0f) : nullptr;
        if (!popup) return;
        // Drawn above the tutorial overlay.
        engine::Vector3 p = popup->transform().localPosition();
        p.z -= 20;
        popup->transform().SetLocalPosition(p);
        TutorialViewTemplates::DrawOnTop(popup->gameObject());
        return;
    }
    // Set only once the name has passed, and before the pop-out starts, so further taps during the
    // animation send nothing.
    closing_ = true;
    // An unchanged name sends nothing.
    if (PlayerManager* player = Managers::Player()) player->SetPlayerName(name);
    TextInput->Blur();
    engine::Handle<NameInputView> self(this);
    TutorialPop::Out(transform(), [self] {
        if (!self) return;
        // Taken before the event, because its handlers may destroy the view; the object is then
        // asked whether it still exists before it is hidden.
        engine::GameObject& object = self->gameObject();
        if (ITutorialEvents* tutorials = ITutorialEvents::Current()) tutorials->EventTriggered("nameEntered");
        if (!object.IsDestroyed()) object.SetActive(false);
    });
}
