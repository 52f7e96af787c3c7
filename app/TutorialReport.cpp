#include "app/TutorialReport.h"

#include <string_view>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Log.h"
#include "tutorial/TutorialManager.h"

namespace {

// The manager's lines for an offered event and for a started step.
constexpr std::string_view kMarkers[] = {"Tutorial Event: ", "Tutorial #"};

}  // namespace

TutorialReport::TutorialReport(LineSink line) : line_(std::move(line)) {}

TutorialReport::~TutorialReport() {
    if (sinkId_ != 0) engine::Log::RemoveSink(sinkId_);
}

void TutorialReport::Attach() {
    sinkId_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view text) {
        for (std::string_view marker : kMarkers) {
            const auto at = text.find(marker);
            if (at == std::string_view::npos) continue;
            std::string_view rest = text.substr(at);
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\n')) rest.remove_suffix(1);
            line_("tutorial: " + std::string(rest));
            return;
        }
    });
    // The step's own line comes a frame later; the display opening is told at once.
    Messenger::AddListener<>("TUTORIAL_ACTIVATED", owner_.Watch(), [this] {
        const TutorialManager* tutorials = Managers::Tutorial();
        if (tutorials) line_("tutorial: tutorial " + std::to_string(tutorials->ActiveTutorialID()) + " shows a step");
    });
}
