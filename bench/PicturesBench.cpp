// The resident memory of the running client on the home road: the start-up's popups tapped
// through to the home screen, then pictures of it while it stays there, twenty pictures in all.
// One run writes the pictures and reads the resident set after each one is written; a run of the
// same taps that writes none gives the peak to compare with. Each run is a child process of its own
// (the client's state is per process), its own output silenced.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/ClientRoot.h"
#include "game/Startup.h"

namespace {

constexpr int kPictures = 20;

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMB(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            double kb = 0;
            value >> kb;
            return kb / 1024;
        }
    }
    return 0;
}

std::vector<std::string> HomeRoad(bool pictures) {
    const std::string reward = "/V2Container/RewardPopup/ContinueButton";
    std::vector<std::string> taps = {reward,
                                     "/V2Container/QuestCompletePopup/TapArea",
                                     reward,
                                     reward,
                                     "/V2Container/DailyRewardsPopup/MainPanel/CloseButton",
                                     "/V2Container/RewardChoicePopup/ScrollArea/Content/Choice",
                                     "/V2Container/RewardChoicePopup/AcceptContainer",
                                     "@wait 200",
                                     "/V2Container/RewardChoicePopup/CloseContainer"};
    // The road's own pictures (each scene and popup) come to about half; the rest are taken at rest.
    for (int i = 0; i < kPictures; ++i) {
        taps.push_back("@wait 60");
        if (pictures) taps.push_back("@shot home-" + std::to_string(i + 1));
    }
    return taps;
}

// Reads the resident set once per new picture in the folder.
class PictureProbe : public engine::Component {
  public:
    std::filesystem::path dir;
    std::FILE* out = nullptr;

    void LateUpdate() override {
        if (dir.empty()) return;
        std::error_code error;
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir, error))
            if (entry.path().extension() == ".png") ++count;
        while (seen_ < count && seen_ < static_cast<std::size_t>(kPictures)) {
            ++seen_;
            std::fprintf(out, "picture %zu: resident %.1f MB\n", seen_, StatusMB("VmRSS"));
            std::fflush(out);
        }
    }

  private:
    std::size_t seen_ = 0;
};

// One run in a child process; its report lines go to `report`.
int RunChild(bool pictures, const std::filesystem::path& work, std::FILE* report) {
    AppOptions options;
    options.dataDir = (work / (pictures ? "data-pictures" : "data-none")).string();
    if (pictures) options.screenshotsDir = (work / "pictures").string();
    options.taps = HomeRoad(pictures);
    App app(options);
    const int code = app.Run(
        [&](engine::Engine&) {
            ClientRoot::Install();
            auto& object = engine::GameObject::Create("PictureProbe");
            engine::DontDestroyOnLoad(&object);
            auto& probe = object.AddComponent<PictureProbe>();
            if (pictures) probe.dir = options.screenshotsDir;
            probe.out = report;
        },
        Startup::kSceneName);
    std::fprintf(report, "%s: peak resident %.1f MB, at the end %.1f MB (exit %d)\n",
                 pictures ? "with pictures" : "without pictures", StatusMB("VmHWM"), StatusMB("VmRSS"), code);
    std::fflush(report);
    return code;
}

int Run(bool pictures, const std::filesystem::path& work) {
    int channel[2];
    if (pipe(channel) != 0) return 1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::FILE* report = fdopen(channel[1], "w");
        std::fflush(nullptr);
        _exit(RunChild(pictures, work, report));
    }
    close(channel[1]);
    std::FILE* in = fdopen(channel[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, in)) std::fputs(line, stdout);
    std::fclose(in);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main() {
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("quobbly-bench-pictures-" + std::to_string(getpid()));
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    const int none = Run(false, work);
    const int pictures = Run(true, work);
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
    return none != 0 || pictures != 0 ? 1 : 0;
}
