/*
 * Builds two popups in code: each RegisterTemplate stores a builder under its class's template
 * key, and the builder adds the component and its parts to the root object it receives. A repeated
 * registration is skipped. On an instance of the notice, Init fills the texts and keeps the
 * callback, which a tap on OkButton reaches through OnClick.
 */
#include "ui/OutOfItemPopup.h"

#include "engine/Templates.h"
#include "ui/DialogParts.h"

OutOfItemPopup& OutOfItemPopup::Init(const std::string& speech, const std::string& message,
                                     const std::optional<ServiceAssetPrefabData>& character,
                                     std::function<void()> onClick) {
    Popup::Init();
    if (MessageText) MessageText->SetText(message);
    if (CharacterText) CharacterText->SetText(speech);
    if (character && CharacterAsset)
        CharacterAsset->LoadAsset(character, std::string(AssetPrefab::DefaultPrefix),
                                  std::string(AssetPrefab::DefaultLoadingPath));
    onClick_ = std::move(onClick);
    return *this;
}

void OutOfItemPopup::OnClick() {
    // The callback is copied to a local because Hide may end this popup's life; after it, no
    // member is read. An empty one is skipped, since calling an empty std::function throws.
    const std::function<void()> handler = onClick_;
    Hide();
    if (handler) handler();
}

void OutOfItemPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        OutOfItemPopup& popup = root.AddComponent<OutOfItemPopup>();
        popup.CharacterText = &dialogparts::Text(root, "CharacterText");
        popup.MessageText = &dialogparts::Text(root, "MessageText");
        popup.CharacterAsset =
            &engine::GameObject::Create("CharacterAsset", &root).AddComponent<AssetPrefab>();
        // The lambda refers to the component added just above, so each built instance closes
        // itself.
        dialogparts::Button(root, "OkButton", {0, -2.0f, 0}, popup, [&popup] { popup.OnClick(); });
    });
}

void PlatinumWelcomePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        PlatinumWelcomePopup& popup = root.AddComponent<PlatinumWelcomePopup>();
        dialogparts::Text(root, "Title", "Platinum League");
        dialogparts::Button(root, "OkButton", {0, -2.0f, 0}, popup, [&popup] { popup.Hide(); });
    });
}
