/*
 * Checks what the crash reporter holds as custom keys after they are set through the helper.
 */
#include "core/CrashReportKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/CrashReports.h"

namespace {

TEST(CrashReportKeys, Set_CutsKeysAndValuesAndSendsEmptyValuesAsOneBlank) {
    engine::CrashReports::Reset();
    CrashReportKeys::Set("loaded_assets", "");
    CrashReportKeys::Set(std::string(300, 'k'), std::string(2000, 'v'));
    CrashReportKeys::Set("", "ignored");
    EXPECT_EQ(engine::CrashReports::CustomKey("loaded_assets"), " ");
    EXPECT_EQ(engine::CrashReports::CustomKey(std::string(255, 'k')), std::string(1024, 'v'));
    // Two, not three: the empty key is dropped, and the long key is stored only under its first
    // 255 letters.
    EXPECT_EQ(engine::CrashReports::CustomKeys().size(), 2u);
}

}  // namespace
