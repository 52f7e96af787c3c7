#include <gtest/gtest.h>

#include "RegistryFixture.h"
#include "assets/AssetBundleManager.h"
#include "net/JSONObject.h"

namespace {

using Ostrolux::AssetBundleManager;
using BundlePrompt = RegistryFixture;

TEST_F(BundlePrompt, PromptAndDownloadBundles_PromptsOnlyWhenAskedNotAcceptedAndSomethingNeedsIt) {
    const struct {
        const char* name;
        bool promptAsked;
        bool needsDownload;
        bool prompts;
        int downloadStarts;
    } cases[] = {
        {"no prompt asked", false, true, false, 1},
        {"prompt, nothing needed", true, false, false, 0},
        {"prompt, a bundle needed", true, true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreateRegistry();
        ASSERT_TRUE(StepUntilReady());
        auto tree = VyxCore::Data::JSONObject::FromText(
            std::string(R"({"config_data":{"show_download_prompt":)") + (c.promptAsked ? "1" : "0") + "}}");
        Managers::DispatchAPIResponse(*tree);
        AssetBundleManager& assets = *Managers::Assets();
        assets.SetBundles({{"cards", true, false}, {"maps", !c.needsDownload, false}});
        const engine::RoutineHandle routine = assets.StartCoroutine(assets.PromptAndDownloadBundles());
        EXPECT_EQ(assets.PromptOpen(), c.prompts);
        EXPECT_EQ(routine.IsRunning(), c.prompts);
        EXPECT_EQ(assets.DownloadStarts(), c.downloadStarts);
        if (c.prompts) {
            engine_->StepFrames(3);
            EXPECT_TRUE(routine.IsRunning());
            assets.OnPromptEnded(true);
            engine_->Step();
            EXPECT_FALSE(routine.IsRunning());
            EXPECT_EQ(assets.DownloadStarts(), 1);
            // Accepted before: the next run downloads at once.
            assets.StartCoroutine(assets.PromptAndDownloadBundles());
            EXPECT_FALSE(assets.PromptOpen());
            EXPECT_EQ(assets.DownloadStarts(), 2);
        }
        engine::Destroy(&Managers::Instance()->gameObject());
        engine_->Step();
    }
}

}  // namespace
