/*
 * Builds a consent dialog, fills its labels in the device's language and calls back once the
 * player continues. RegisterTemplate creates the labels and loads the text asset into
 * _localizationJSON; ShowPopup parses that asset, picks one entry, writes the labels and scales
 * the popup in. The continue button starts ShowiOSPromptAndClose, which scales the popup out,
 * deactivates it and only then calls OnUserContinue. Both routines yield for the length of their
 * tween, so they must run as coroutines.
 */
#include "store/AdConsentPopup.h"

#include <nlohmann/json.hpp>

#include "core/SLog.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "ui/DialogParts.h"
#include "ui/PopScale.h"

std::vector<AdConsentPopup::AdConsentLocalizationStruct> AdConsentPopup::ParseLocalization(const std::string& json) {
    std::vector<AdConsentLocalizationStruct> entries;
    // With exceptions turned off, bad JSON gives a discarded value instead of throwing. An empty
    // string is bad JSON too, so a popup without its asset ends in the error below and an empty
    // list.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        SLog::Default::Error("AdConsentPopup | the consent texts are not a JSON list");
        return entries;
    }
    for (const nlohmann::json& item : doc) {
        if (!item.is_object()) continue;
        AdConsentLocalizationStruct entry;
        // An entry whose language is missing or not a string is kept with an empty Language, so it
        // can still be the fallback when it comes first.
        if (auto language = item.find("Language"); language != item.end() && language->is_string())
            entry.Language = language->get<std::string>();
        if (auto texts = item.find("Texts"); texts != item.end() && texts->is_object())
            for (const auto& [key, value] : texts->items())
                if (value.is_string()) entry.Texts[key] = value.get<std::string>();
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The match is exact and case-sensitive. With entries for English and German, "German" gives the
// second and "French" falls back to the first. The pointer refers into the vector, so the caller
// must keep the vector alive and unchanged while using it.
const AdConsentPopup::AdConsentLocalizationStruct* AdConsentPopup::ChooseEntry(
    const std::vector<AdConsentLocalizationStruct>& entries, const std::string& language) {
    for (const auto& entry : entries)
        if (entry.Language == language) return &entry;
    return entries.empty() ? nullptr : &entries.front();
}

engine::Routine AdConsentPopup::ShowPopup() {
    const std::vector<AdConsentLocalizationStruct> entries =
        ParseLocalization(_localizationJSON ? _localizationJSON->text : std::string());
    if (const AdConsentLocalizationStruct* entry = ChooseEntry(entries, engine::Application::systemLanguage())) {
        // A key the entry lacks gives an empty string, which blanks its label. With no entry at
        // all this block is skipped and the labels keep the text they had.
        const auto text = [entry](const char* key) {
            auto found = entry->Texts.find(key);
            return found == entry->Texts.end() ? std::string() : found->second;
        };
        if (_titleLabel) _titleLabel->SetText(text("TitleText"));
        if (_label1) _label1->SetText(text("ConsentText1"));
        if (_label2) _label2->SetText(text("ConsentText2"));
        if (_label3) _label3->SetText(text("ConsentText3"));
        if (_continueLabelOn) _continueLabelOn->SetText(text("ContinueButtonText"));
        if (_continueLabelOff) _continueLabelOff->SetText(text("ContinueButtonText"));
    }
    transform().SetLocalScale({0.5f, 0.5f, 1});
    auto chain = PopScale::In(transform());
    chain->Play();
    // Set as the scaling starts, not when it ends.
    IsReady = true;
    co_yield engine::WaitForSeconds(chain->duration());
}

void AdConsentPopup::OnButtonPress() {
    StartCoroutine(ShowiOSPromptAndClose());
}

engine::Routine AdConsentPopup::ShowiOSPromptAndClose() {
    auto chain = PopScale::Out(transform());
    chain->Play();
    co_yield engine::WaitForSeconds(chain->duration());
    // Copied to a local, so the callback is not read from the popup after deactivation, and a
    // handler that replaces OnUserContinue does not destroy the function being run.
    std::function<void()> onContinue = OnUserContinue;
    gameObject().SetActive(false);
    if (onContinue) onContinue();
}

void AdConsentPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<AdConsentPopup>();
        popup._localizationJSON = engine::Resources::Load<engine::TextAsset>(kLocalizationAsset);
        engine::GameObject& frame = engine::GameObject::Create("Frame", &root);
        popup._frame = &frame;
        popup._titleLabel = &dialogparts::Text(frame, "TitleLabel");
        popup._label1 = &dialogparts::Text(frame, "Label1");
        popup._label2 = &dialogparts::Text(frame, "Label2");
        popup._label3 = &dialogparts::Text(frame, "Label3");
        popup._label1->transform().SetLocalPosition({0, 1.0f, 0});
        popup._label3->transform().SetLocalPosition({0, -1.0f, 0});
        popup._titleLabel->transform().SetLocalPosition({0, 2.2f, 0});
        engine::Button& button =
            dialogparts::Button(frame, "ContinueButton", {0, -2.4f, 0}, popup, [&popup] { popup.OnButtonPress(); });
        popup._continueLabelOn = &dialogparts::Text(button.gameObject(), "LabelOn");
        popup._continueLabelOff = &dialogparts::Text(button.gameObject(), "LabelOff");
    });
}
