#pragma once
// The built-in templates of the bundle contents: the tile, the scroller's section, a grid of two
// rows of three tiles with its overflow button, and a vertical scroller.
namespace bundlecontent {

constexpr const char* kSectionTemplate = "Prefabs/StoreBundleContentSection";
constexpr const char* kGridTemplate = "Prefabs/BundleContentGrid";
constexpr const char* kScrollerTemplate = "Prefabs/BundleContentScroller";
constexpr int kSectionItems = 4;

void RegisterTemplates();

}  // namespace bundlecontent
