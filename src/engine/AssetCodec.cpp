#include "engine/AssetCodec.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Hash128.h"
#include "engine/JsonNumber.h"
#include "engine/SpriteCollection.h"
#include "engine/TemplateDocument.h"

namespace engine {
namespace {

// A sprite's place on its collection's pages: "page" (index), "region" [x, y, width, height] in
// texels from the page's upper left, "pivot" [x, y] as fractions from the lower left.
bool ReadPlacement(const nlohmann::json& item, SpriteDefinition& sprite, std::string& error) {
    sprite.textureId = JsonValueOrThrow(item, "page", -1);
    if (auto region = item.find("region"); region != item.end()) {
        // A list shorter than four throws from at, which FromDocument catches; further entries are
        // ignored.
        sprite.region = {JsonNumberOrThrow<float>(region->at(0)), JsonNumberOrThrow<float>(region->at(1)),
                         JsonNumberOrThrow<float>(region->at(2)), JsonNumberOrThrow<float>(region->at(3))};
        const Rect& r = sprite.region;
        // The comparisons stand under one negation so that a NaN, which fails them, is refused
        // too. An empty region such as [0, 0, 0, 64] is refused as well. The bound is the largest
        // texture side, not the size of the sprite's own page.
        if (!(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= Texture2D::kMaxSide &&
              r.y + r.height <= Texture2D::kMaxSide)) {
            error = "sprite " + sprite.name + " has a region outside any page";
            return false;
        }
    }
    if (auto pivot = item.find("pivot"); pivot != item.end())
        sprite.pivot = {JsonNumberOrThrow<float>(pivot->at(0)), JsonNumberOrThrow<float>(pivot->at(1))};
    if (sprite.textureId < -1) {
        error = "sprite " + sprite.name + " has a bad page";
        return false;
    }
    return true;
}

std::shared_ptr<Asset> FromDocument(AssetType type, const nlohmann::json& doc, std::string& error) {
    // An array, a number or null stops here, before the lookups by key.
    if (!doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    // Missing keys and wrong types surface as exceptions from at, get and get_ref. The catch below
    // turns them into the reason, and the half-built asset is dropped.
    try {
        switch (type) {
            case AssetType::Template: {
                auto document = TemplateDocument::FromJson(doc, error);
                if (!document) return nullptr;
                auto asset = std::make_shared<TemplateAsset>();
                asset->document = std::move(*document);
                return asset;
            }
            case AssetType::SpriteCollection: {
                auto asset = std::make_shared<SpriteCollection>();
                asset->dataGuid = doc.value("guid", std::string());
                // Taking the array by reference throws for anything else. Iterating the value
                // directly would accept an object, or treat a single number as a list of one.
                for (const nlohmann::json& item :
                     doc.at("sprites").get_ref<const nlohmann::json::array_t&>()) {
                    SpriteDefinition sprite;
                    sprite.name = item.at("name").get<std::string>();
                    sprite.width = JsonValueOrThrow(item, "width", 0);
                    sprite.height = JsonValueOrThrow(item, "height", 0);
                    sprite.texelWidth = JsonValueOrThrow(item, "texel_width", sprite.texelWidth);
                    if (auto borders = item.find("borders"); borders != item.end()) {
                        for (std::size_t i = 0; i < sprite.borders.size(); ++i)
                            sprite.borders[i] = JsonNumberOrThrow<float>(borders->at(i));
                    }
                    // Zero width or height passes, being what a missing key gives. The negated
                    // test on the texel width refuses NaN along with zero and negative values.
                    if (sprite.width < 0 || sprite.height < 0 || !(sprite.texelWidth > 0)) {
                        error = "sprite " + sprite.name + " has no size";
                        return nullptr;
                    }
                    if (!ReadPlacement(item, sprite, error)) return nullptr;
                    asset->sprites.push_back(std::move(sprite));
                }
                if (auto pages = doc.find("pages"); pages != doc.end())
                    asset->pageNames = pages->get<std::vector<std::string>>();
                if (auto textures = doc.find("textures"); textures != doc.end()) {
                    for (const nlohmann::json& size : textures->get_ref<const nlohmann::json::array_t&>()) {
                        const std::array<int, 2> wh{JsonNumberOrThrow<int>(size.at(0)),
                                                    JsonNumberOrThrow<int>(size.at(1))};
                        if (wh[0] <= 0 || wh[1] <= 0 || wh[0] > Texture2D::kMaxSide ||
                            wh[1] > Texture2D::kMaxSide) {
                            error = "a texture size is out of range";
                            return nullptr;
                        }
                        asset->textureSizes.push_back(wh);
                    }
                }
                // This has to follow the reading of sprites, pages and sizes, as the longer of the
                // two lists decides how many pages exist. With two page names and no sizes the
                // count is 2: page 1 passes, page 2 is refused, and -1 is skipped. The shorter
                // list may still end before a sprite's page.
                const std::size_t textureCount = std::max(asset->pageNames.size(), asset->textureSizes.size());
                for (const SpriteDefinition& sprite : asset->sprites) {
                    if (sprite.textureId >= 0 && static_cast<std::size_t>(sprite.textureId) >= textureCount) {
                        error = "sprite " + sprite.name + " lies on a page the collection does not have";
                        return nullptr;
                    }
                }
                return asset;
            }
            case AssetType::SpriteAsset: {
                auto asset = std::make_shared<SpriteAsset>();
                asset->sprites = doc.at("sprites").get<std::vector<std::string>>();
                return asset;
            }
            case AssetType::AudioClip: {
                auto asset = std::make_shared<AudioClip>();
                asset->length = doc.at("length").get<double>();
                asset->frequency = JsonValueOrThrow(doc, "frequency", 44100);
                asset->channels = JsonValueOrThrow(doc, "channels", 2);
                // A clip of length 0 is accepted; a negative length is not.
                if (!(asset->length >= 0) || asset->frequency <= 0 || asset->channels <= 0) {
                    error = "the clip's length or format is out of range";
                    return nullptr;
                }
                return asset;
            }
            // Named here instead of falling under a default, so that a compiler warning about
            // unhandled enumerators points at this switch when a type is added.
            case AssetType::Text:
            case AssetType::Texture:
                break;
        }
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    error = "not a document type";
    return nullptr;
}

nlohmann::json ToDocument(const Asset& asset) {
    switch (asset.type()) {
        case AssetType::Template:
            return static_cast<const TemplateAsset&>(asset).document.ToJson();
        case AssetType::SpriteCollection: {
            nlohmann::json list = nlohmann::json::array();
            const auto& collection = static_cast<const SpriteCollection&>(asset);
            for (const SpriteDefinition& s : collection.sprites) {
                nlohmann::json item{{"name", s.name},
                                    {"width", s.width},
                                    {"height", s.height},
                                    {"texel_width", s.texelWidth},
                                    {"borders", s.borders}};
                if (s.textureId >= 0) item["page"] = s.textureId;
                // A region that was never set has no size and must be left out, since
                // ReadPlacement would refuse it on the way back.
                if (s.region.width > 0 && s.region.height > 0)
                    item["region"] = {s.region.x, s.region.y, s.region.width, s.region.height};
                // Left out at the centre, which reads back unchanged as long as a new
                // SpriteDefinition starts with a pivot of 0.5, 0.5. Both values are exact in a
                // float, so the comparison is reliable.
                if (s.pivot.x != 0.5f || s.pivot.y != 0.5f) item["pivot"] = {s.pivot.x, s.pivot.y};
                list.push_back(std::move(item));
            }
            nlohmann::json doc{{"guid", collection.dataGuid},
                               {"sprites", std::move(list)},
                               {"textures", collection.textureSizes}};
            if (!collection.pageNames.empty()) doc["pages"] = collection.pageNames;
            return doc;
        }
        case AssetType::SpriteAsset:
            return {{"sprites", static_cast<const SpriteAsset&>(asset).sprites}};
        case AssetType::AudioClip: {
            const auto& clip = static_cast<const AudioClip&>(asset);
            return {{"length", clip.length}, {"frequency", clip.frequency}, {"channels", clip.channels}};
        }
        case AssetType::Text:
        case AssetType::Texture:
            break;
    }
    return nlohmann::json::object();
}

}  // namespace

std::shared_ptr<Asset> DecodeAsset(AssetType type, std::string name, std::string_view bytes,
                                   std::string& error) {
    std::shared_ptr<Asset> asset;
    if (type == AssetType::Text) {
        auto text = std::make_shared<TextAsset>();
        text->text = std::string(bytes);
        asset = std::move(text);
    } else if (type == AssetType::Texture) {
        // The picture stays encoded and is not looked into, so decoding a texture, like a text,
        // gives an asset for whatever bytes come in.
        auto texture = std::make_shared<TextureAsset>();
        texture->bytes = std::string(bytes);
        asset = std::move(texture);
    } else {
        // With exceptions turned off, a parse error gives a discarded value, which has to be
        // tested before use.
        auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (doc.is_discarded()) {
            error = "not valid JSON";
            return nullptr;
        }
        asset = FromDocument(type, doc, error);
        if (!asset) return nullptr;
    }
    asset->name = std::move(name);
    // A collection written without its GUID gets one that stays the same from build to build.
    if (auto* collection = dynamic_cast<SpriteCollection*>(asset.get());
        collection && collection->dataGuid.empty())
        collection->dataGuid = Hash128::Compute(collection->name).ToString();
    return asset;
}

// The result does not hold the name: whoever stores the bytes must keep it and pass it to
// DecodeAsset again.
std::string EncodeAsset(const Asset& asset) {
    if (asset.type() == AssetType::Text) return static_cast<const TextAsset&>(asset).text;
    if (asset.type() == AssetType::Texture) return static_cast<const TextureAsset&>(asset).bytes;
    return ToDocument(asset).dump();
}

std::shared_ptr<Asset> AssetFromSource(const nlohmann::json& source, std::string& error) {
    if (!source.is_object()) {
        error = "an asset is not a JSON object";
        return nullptr;
    }
    auto name = source.find("name");
    auto typeName = source.find("type");
    // The kinds are checked before get is called, as this function has no catch around these
    // reads.
    if (name == source.end() || !name->is_string() || typeName == source.end() || !typeName->is_string()) {
        error = "an asset needs a name and a type";
        return nullptr;
    }
    auto type = ParseAssetType(typeName->get<std::string>());
    if (!type) {
        error = "unknown asset type " + typeName->get<std::string>();
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    // Refused before any data is looked at. FromDocument would turn a texture down too, but with a
    // less telling reason.
    if (*type == AssetType::Texture) {
        error = "the texture " + name->get<std::string>() + " is written by the bundle tool's packing";
        return nullptr;
    }
    if (*type == AssetType::Text) {
        auto text = source.find("text");
        if (text == source.end() || !text->is_string()) {
            error = "the text asset " + name->get<std::string>() + " has no text";
            return nullptr;
        }
        auto made = std::make_shared<TextAsset>();
        made->text = text->get<std::string>();
        asset = std::move(made);
    } else {
        auto data = source.find("data");
        // The reason gets the asset's name in front, as in "asset CardHit: not a JSON object", so
        // a bad entry can be found in a long source. A collection without a GUID keeps it empty
        // here; DecodeAsset is what fills it in.
        asset = data == source.end() ? nullptr : FromDocument(*type, *data, error);
        if (!asset) {
            error = "asset " + name->get<std::string>() + ": " + (error.empty() ? "no data" : error);
            return nullptr;
        }
    }
    asset->name = name->get<std::string>();
    return asset;
}

}  // namespace engine
