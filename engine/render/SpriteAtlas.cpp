/*
 * Turns a JSON frame list and a texture into named sprites, and looks them up by name. Load reads
 * the list and the image and passes both to FromJson, where ParseFrames checks the list through
 * ReadNumber and ReadArray. Parsing is all or nothing: the first bad frame rejects the whole list,
 * and the sprites move into the atlas after the last frame has passed. Parse errors travel up as
 * strings and are logged once, in FromJson, with the source's name.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace zeph::engine {
namespace {

using nlohmann::json;

// Reads `key` of `frame` as a finite number; a missing or non-number field fails the whole list.
bool ReadNumber(const json& frame, const char* key, float& out, std::string& error) {
    const auto it = frame.find(key);
    if (it == frame.end() || !it->is_number()) {
        error = fmt::format("field '{}' is missing or not a number", key);
        return false;
    }
    out = it->get<float>();
    return true;
}

// Reads an optional array of exactly `count` numbers into `out`, which must have room for them. An
// absent key returns true and leaves `out` alone, so the caller fills in defaults first. A bad
// element fails after earlier ones were written, so `out` is not to be used after false.
bool ReadArray(const json& frame, const char* key, std::size_t count, float* out, std::string& error) {
    const auto it = frame.find(key);
    if (it == frame.end()) return true;
    if (!it->is_array() || it->size() != count) {
        error = fmt::format("field '{}' must be an array of {} numbers", key, count);
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) {
            error = fmt::format("field '{}' must be an array of {} numbers", key, count);
            return false;
        }
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

bool ParseFrames(const json& doc, const Texture& texture, std::vector<Sprite>& sprites, std::string& error) {
    // `doc` is const, and the const operator[] of nlohmann::json must not be given a missing key,
    // so contains() is tested first.
    if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array()) {
        error = "no 'frames' array";
        return false;
    }
    float ppu = 100.0f;
    if (doc.contains("pixelsPerUnit")) {
        if (!doc["pixelsPerUnit"].is_number() || !(doc["pixelsPerUnit"].get<float>() > 0.0f)) {
            error = "'pixelsPerUnit' must be a positive number";
            return false;
        }
        ppu = doc["pixelsPerUnit"].get<float>();
    }
    std::set<std::string, std::less<>> names;
    std::size_t index = 0;
    for (const json& frame : doc["frames"]) {
        const std::string where = fmt::format("frame {}: ", index++);
        if (!frame.is_object() || !frame.contains("name") || !frame["name"].is_string() ||
            frame["name"].get<std::string>().empty()) {
            error = where + "no name";
            return false;
        }
        Sprite sprite;
        sprite.name = frame["name"].get<std::string>();
        sprite.pixelsPerUnit = ppu;
        if (!ReadNumber(frame, "x", sprite.rect.x, error) || !ReadNumber(frame, "y", sprite.rect.y, error) ||
            !ReadNumber(frame, "w", sprite.rect.w, error) || !ReadNumber(frame, "h", sprite.rect.h, error)) {
            error = where + error;
            return false;
        }
        const Rect& r = sprite.rect;
        // A frame may end exactly on the image's edge: in an image 256 pixels wide, x 192 with w
        // 64 passes and x 193 does not. The size tests are negated so that a NaN fails them too.
        if (!(r.w > 0.0f) || !(r.h > 0.0f) || r.x < 0.0f || r.y < 0.0f ||
            r.XMax() > static_cast<float>(texture.Width()) ||
            r.YMax() > static_cast<float>(texture.Height())) {
            error = fmt::format("{}'{}' ({}, {}, {}, {}) lies outside the {}x{} image", where, sprite.name,
                                r.x, r.y, r.w, r.h, texture.Width(), texture.Height());
            return false;
        }
        float pivot[2] = {0.5f, 0.5f};
        float border[4] = {0, 0, 0, 0};
        if (!ReadArray(frame, "pivot", 2, pivot, error) || !ReadArray(frame, "border", 4, border, error)) {
            error = where + error;
            return false;
        }
        sprite.pivot = {pivot[0], pivot[1]};
        for (float b : border) {
            if (b < 0.0f) {
                error = where + "negative border";
                return false;
            }
        }
        sprite.border = {border[0], border[1], border[2], border[3]};
        // insert reports false for a name already in the set. GetSprite returns the first match,
        // so a second sprite of the same name could not be reached by name.
        if (!names.insert(sprite.name).second) {
            error = where + "duplicate name '" + sprite.name + "'";
            return false;
        }
        sprites.push_back(std::move(sprite));
    }
    return true;
}

}  // namespace

SpriteAtlas SpriteAtlas::FromJson(std::shared_ptr<Texture> texture, std::string_view text,
                                  std::string_view sourceName) {
    SpriteAtlas atlas;
    // Set before anything can fail, so that an empty atlas still names its source in GetSprite's
    // log line.
    atlas.name_ = std::string(sourceName);
    if (!texture) {
        log::Warn("SpriteAtlas '{}': no texture", sourceName);
        return atlas;
    }
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        log::Warn("SpriteAtlas '{}': the frame list is not valid JSON", sourceName);
        return atlas;
    }
    std::vector<Sprite> sprites;
    std::string error;
    if (!ParseFrames(doc, *texture, sprites, error)) {
        log::Warn("SpriteAtlas '{}': {}", sourceName, error);
        return atlas;
    }
    // Each sprite shares ownership of the texture, so a copy from GetSprite keeps it alive after
    // the atlas is gone. This has to happen before `texture` is moved from.
    for (Sprite& s : sprites) s.texture = texture;
    atlas.texture_ = std::move(texture);
    atlas.sprites_ = std::move(sprites);
    return atlas;
}

SpriteAtlas SpriteAtlas::Load(const std::string& pngPath, const std::string& jsonPath) {
    // The list is read before the image, so a missing list costs no image load. If either cannot
    // be loaded, the atlas returned has no name.
    std::ifstream in(jsonPath, std::ios::binary);
    if (!in) {
        log::Warn("SpriteAtlas '{}': cannot read the frame list", jsonPath);
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto texture = Texture::Load(pngPath);
    if (!texture) return {};  // Texture::Load logged why
    return FromJson(std::move(texture), text.str(), jsonPath);
}

std::optional<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Sprite& s : sprites_) {
        if (s.name == name) return s;
    }
    log::Warn("SpriteAtlas '{}': no sprite named '{}'", name_, name);
    return std::nullopt;
}

// Unlike GetSprite this logs nothing on a miss, so it suits asking for a sprite that may be
// absent.
bool SpriteAtlas::Has(std::string_view name) const {
    for (const Sprite& s : sprites_) {
        if (s.name == name) return true;
    }
    return false;
}

}  // namespace zeph::engine
