#pragma once
// An engine with its clocks stepped by hand, the general serializer's settings installed, and a
// player manager stand-in whose configuration a test sets from "config_data" text.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Application.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"
#include "support/EngineTest.h"

class ConfiguredPlayer : public IPlayerState {
  public:
    std::shared_ptr<const ServiceConfigData> config;
    std::shared_ptr<const ServiceConfigData> ConfigData() const override { return config; }
    std::int64_t FTUECompletionTime() const override { return 0; }
};

class BundleListFixture : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        IPlayerState::SetCurrent(&player);
    }
    void TearDown() override {
        IPlayerState::SetCurrent(nullptr);
        EngineTest::TearDown();
    }

    // The text is compacted first: the JSON tree reads compact text, as the server sends it.
    void Configure(const std::string& configJson) {
        const std::string compact = nlohmann::json::parse(configJson).dump();
        player.config =
            std::make_shared<const ServiceConfigData>(VyxCore::Data::JSONObject::FromText(compact));
    }
    static void RunAs(engine::RuntimePlatform platform) { engine::Application::SetPlatform(platform); }
    // A log line that is exactly this text.
    bool HasLine(std::string_view text) const {
        for (const engine::LogLine& line : log.Lines()) {
            if (line.text == text) return true;
        }
        return false;
    }

    ConfiguredPlayer player;
};
