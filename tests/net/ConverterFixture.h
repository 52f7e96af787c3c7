#pragma once
// The general serializer with the program's settings registered, and the log captured quietly.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "net/JsonConverter.h"

class ConverterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        JsonConverterSetup::RegisterCustomConverters();
    }
    void TearDown() override { engine::Log::SetEcho(true); }
    engine::LogCapture log;
};
