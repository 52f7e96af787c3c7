// Text other players chose: its mark-up never acts and it is cut by characters.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerText.h"
#include "engine/RichText.h"

namespace {

std::string Visible(const std::string& text) {
    std::string out = engine::RichText::Parse(text).plain;
    for (std::size_t at; (at = out.find("\u200B")) != std::string::npos;) out.erase(at, 3);
    return out;
}

TEST(PlayerText, Neutralise_NoTagActsAndTheTextReadsAsTyped) {
    for (const std::string name : {"<color=red>Rex</color>", "<color=#FF0000>a<color=blue>b", "</color>x<",
                                   "<sprite=0>", "plain", ""}) {
        SCOPED_TRACE(name);
        const std::string safe = PlayerText::Neutralise(name);
        EXPECT_TRUE(engine::RichText::Parse(safe).runs.empty());
        EXPECT_EQ(Visible(safe), name);
    }
    // Inside a coloured frame of the system's own, the name cannot close the frame early.
    const auto framed = engine::RichText::Parse("<color=yellow>" + PlayerText::Neutralise("a</color>b") + "</color>");
    ASSERT_EQ(framed.runs.size(), 1u);
    EXPECT_EQ(framed.runs[0].end, framed.plain.size());
}

TEST(PlayerText, Shorten_ByCharactersNotBytes) {
    struct Case {
        std::string name;
        std::string shown;
    };
    for (const Case& c : {Case{"Bartholomew", "Bartholo..."}, Case{"Ninechars", "Ninechars"},
                          Case{"", ""}, Case{"ÉÉÉÉÉÉÉÉÉ", "ÉÉÉÉÉÉÉÉÉ"}, Case{"ÉÉÉÉÉÉÉÉÉÉ", "ÉÉÉÉÉÉÉÉ..."},
                          Case{"日本語の名前がとても長い", "日本語の名前がと..."}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerText::Shorten(c.name, 9, 8), c.shown);
    }
}

}  // namespace
