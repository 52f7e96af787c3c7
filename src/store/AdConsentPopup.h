#pragma once
// A consent screen of the client's own, with its texts in several languages from a text asset
// (a JSON list, one entry per system language; the first entry when none names the device's).
// Nothing in the client opens it; a scene object would start ShowPopup, and the continue button
// closes it and calls OnUserContinue.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"

class AdConsentPopup : public engine::Component {
  public:
    struct AdConsentLocalizationStruct {
        std::string Language;
        std::map<std::string, std::string> Texts;
    };

    static constexpr const char* kTemplate = "Prefabs/AdConsentPopup";
    static constexpr const char* kLocalizationAsset = "AdConsentLocalization";

    bool IsReady = false;
    std::function<void()> OnUserContinue;

    engine::Handle<engine::Label> _label1, _label2, _label3, _continueLabelOn, _continueLabelOff, _titleLabel;
    engine::Handle<engine::GameObject> _frame;
    std::shared_ptr<const engine::TextAsset> _localizationJSON;

    engine::Routine ShowPopup();
    void OnButtonPress();
    engine::Routine ShowiOSPromptAndClose();

    // The entries of the text asset; none (logged) when it does not read as the list.
    static std::vector<AdConsentLocalizationStruct> ParseLocalization(const std::string& json);
    // The entry of the language, else the first; none for an empty list.
    static const AdConsentLocalizationStruct* ChooseEntry(const std::vector<AdConsentLocalizationStruct>& entries,
                                                          const std::string& language);

    static void RegisterTemplate();
};
