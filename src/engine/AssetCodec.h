#pragma once
// How each kind of asset is written inside a bundle file: a text as its bytes, every other kind
// as a JSON document:
//   Template          a TemplateDocument (engine/TemplateDocument.h)
//   SpriteCollection  {"guid": "...", "sprites": [{"name": "icon", "width": 64, "height": 64,
//                      "texel_width": 0.01, "borders": [0.1, 0.1, 0.2, 0.2], "page": 0,
//                      "region": [0, 0, 64, 64], "pivot": [0.5, 0.5]}], "textures": [[512, 512]],
//                      "pages": ["UI_Common.page0"]}
//                     (everything but the sprites' names may be left out; "pages" names the Texture
//                     assets of the same bundle, "page" indexes them, "region" is in texels from the
//                     page's upper left)
//   Texture           the encoded picture's bytes (PNG or JPEG)
//   SpriteAsset       {"sprites": ["coin", "gem"]}
//   AudioClip         {"length": 1.5, "frequency": 44100, "channels": 2}
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/SpriteCollection.h"

namespace engine {

// The object an asset's bytes describe; none, with the reason in `error`, when they do not read.
std::shared_ptr<Asset> DecodeAsset(AssetType type, std::string name, std::string_view bytes,
                                   std::string& error);
std::string EncodeAsset(const Asset& asset);

// An asset from its source description, as bundle sources write it:
//   {"name": "CardHit", "type": "Template", "data": {...}}  or  {"name": "Intro", "type": "Text", "text":
//   "..."}
std::shared_ptr<Asset> AssetFromSource(const nlohmann::json& source, std::string& error);

}  // namespace engine
