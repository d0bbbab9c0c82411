/*
 * Turns entries of the Themes document into LooksTheme values and hands them out by scene name.
 * For answers from a cache that is emptied when the documents are dropped, and calls FromJson only
 * on a miss. FromJson starts from the struct's defaults and overwrites them key by key, so an
 * empty object still yields a complete theme. The colour picks draw from a sequence the caller
 * passes in, so the same seed and order of calls give the same colours.
 */
#include "race/presentation/looks/LooksTheme.h"

#include <map>

#include "platform/core/Log.h"

using LooksKit::Json;

// An empty list gives white without drawing from `rng`, so giving a rule its first colours also
// shifts what later draws return.
Color SceneryRule::Pick(LooksKit::Rng& rng) const {
    if (colors.empty()) return Color::white();
    return colors[static_cast<size_t>(rng.RangeInt(0, static_cast<int>(colors.size())))];
}

// Without roof colours this makes a fresh draw from `colors`, which need not match an earlier
// Pick.
Color SceneryRule::PickRoof(LooksKit::Rng& rng) const {
    if (roofColors.empty()) return Pick(rng);
    return roofColors[static_cast<size_t>(rng.RangeInt(0, static_cast<int>(roofColors.size())))];
}

namespace {
// Accepts an array or a single colour. A missing key gives an empty list, which the picks treat as
// "use the fallback"; a malformed entry becomes white instead of being dropped, so the other
// entries keep their share of the draws.
std::vector<Color> ReadColors(const Json& j, std::string_view key, const std::string& where) {
    std::vector<Color> out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    if (!it->is_array()) {
        out.push_back(LooksKit::ParseColor(*it, Color::white(), where + "." + std::string(key)));
        return out;
    }
    for (const auto& c : *it)
        out.push_back(LooksKit::ParseColor(c, Color::white(), where + "." + std::string(key)));
    return out;
}

}  // namespace

LooksTheme LooksTheme::FromJson(const std::string& name, const Json& j) {
    using namespace LooksKit;
    LooksTheme t;
    t.name = name;
    const std::string where = "Looks/Themes " + name;
    t.style = ReadString(j, "style", t.style);
    // A negative seed wraps to a large unsigned one: -1 becomes 4294967295.
    t.seed = static_cast<uint32_t>(ReadInt(j, "seed", 1, where));
    t.skyTop = ReadColor(j, "skyTop", t.skyTop, where);
    t.skyHorizon = ReadColor(j, "skyHorizon", t.skyHorizon, where);
    t.fogColor = ReadColor(j, "fogColor", t.fogColor, where);
    t.fogStart = ReadFloat(j, "fogStart", t.fogStart, where);
    t.fogEnd = ReadFloat(j, "fogEnd", t.fogEnd, where);
    t.ambient = ReadColor(j, "ambient", t.ambient, where);
    t.sunColor = ReadColor(j, "sunColor", t.sunColor, where);
    t.sunIntensity = ReadFloat(j, "sunIntensity", t.sunIntensity, where);
    t.sunEuler = ReadVector(j, "sunEuler", t.sunEuler);
    t.clouds = ReadCount(j, "clouds", t.clouds, LooksTheme::kMaxClouds, where);
    t.cloudColor = ReadColor(j, "cloudColor", t.cloudColor, where);
    t.stars = ReadCount(j, "stars", t.stars, LooksTheme::kMaxStars, where);
    if (auto g = j.find("ground"); g != j.end()) {
        t.groundA = ReadColor(*g, "colorA", t.groundA, where + ".ground");
        t.groundB = ReadColor(*g, "colorB", t.groundB, where + ".ground");
        t.groundDetail = ReadColor(*g, "detail", t.groundDetail, where + ".ground");
        t.groundHeight = ReadFloat(*g, "height", t.groundHeight, where + ".ground");
        t.hills = ReadFloat(*g, "hills", t.hills, where + ".ground");
        t.hillScale = ReadFloat(*g, "hillScale", t.hillScale, where + ".ground");
    }
    t.verge = ReadColor(j, "verge", t.verge, where);
    // The object's presence is the switch: an empty one turns water on with the default colours,
    // while `false` or null leaves it off.
    if (auto w = j.find("water"); w != j.end() && w->is_object()) {
        t.hasWater = true;
        t.water = ReadColor(*w, "color", t.water, where + ".water");
        t.waterDeep = ReadColor(*w, "deep", t.waterDeep, where + ".water");
        t.waterLevel = ReadFloat(*w, "level", t.waterLevel, where + ".water");
    }
    if (auto r = j.find("road"); r != j.end()) {
        const std::string rw = where + ".road";
        t.asphalt = ReadColor(*r, "asphalt", t.asphalt, rw);
        t.kerbA = ReadColor(*r, "kerbA", t.kerbA, rw);
        t.kerbB = ReadColor(*r, "kerbB", t.kerbB, rw);
        t.line = ReadColor(*r, "line", t.line, rw);
        t.lane = ReadColor(*r, "lane", t.lane, rw);
        t.guardRails = ReadBool(*r, "guardRails", t.guardRails);
        t.rail = ReadColor(*r, "rail", t.rail, rw);
        t.gantry = ReadColor(*r, "gantry", t.gantry, rw);
    }
    if (auto s = j.find("scenery"); s != j.end() && s->is_array()) {
        for (const auto& e : *s) {
            SceneryRule rule;
            rule.kind = ReadString(e, "kind", "");
            if (rule.kind.empty()) {
                Log::Warning("Looks", where + ": a scenery entry has no \"kind\"; skipped");
                continue;
            }
            const std::string ew = where + " scenery " + rule.kind;
            rule.count = ReadCount(e, "count", 0, LooksTheme::kMaxSceneryCount, ew);
            rule.nearDistance = ReadFloatIn(e, "near", rule.nearDistance, 0, LooksTheme::kMaxSceneryDistance, ew);
            // Keeps far at or beyond near, so the band never has a negative width: near 150 with
            // no far gives 150, not the default 100.
            rule.farDistance = std::max(
                rule.nearDistance, ReadFloatIn(e, "far", rule.farDistance, 0, LooksTheme::kMaxSceneryDistance, ew));
            ReadRange(e, "scale", rule.scaleMin, rule.scaleMax);
            rule.colors = ReadColors(e, "colors", ew);
            rule.roofColors = ReadColors(e, "roof", ew);
            rule.trunk = ReadColor(e, "trunk", rule.trunk, ew);
            // Either key sets the accent, even if its colour is malformed; "window" wins when both
            // are present.
            if (e.contains("window") || e.contains("snow")) {
                rule.hasAccent = true;
                rule.accent = ReadColor(e, e.contains("window") ? "window" : "snow", rule.accent, ew);
            }
            rule.glow = ReadColor(e, "glow", rule.glow, ew);
            t.scenery.push_back(std::move(rule));
        }
    }
    return t;
}

// The returned reference stays valid while other themes are added, as map nodes don't move, but
// not past the clear that follows a document reload.
const LooksTheme& LooksTheme::For(std::string_view sceneName) {
    static std::map<std::string, LooksTheme, std::less<>> cache;
    static unsigned generation = 0;
    const Json& doc = LooksKit::Document("Themes");
    if (generation != LooksKit::DocumentGeneration()) {
        cache.clear();
        generation = LooksKit::DocumentGeneration();
    }
    auto it = cache.find(sceneName);
    if (it != cache.end()) return it->second;
    const std::string name(sceneName);
    auto found = doc.find(name);
    if (found == doc.end() || !found->is_object()) {
        // The default theme is cached under the unknown name, so the warning appears once per name
        // until the documents are reloaded.
        Log::Warning("Looks", "Looks/Themes has no theme '" + name + "'; the countryside defaults are used");
        return cache.emplace(name, FromJson(name, Json::object())).first->second;
    }
    return cache.emplace(name, FromJson(name, *found)).first->second;
}

std::vector<std::string> LooksTheme::Names() {
    std::vector<std::string> names;
    // Applies the same object test as For, so a name listed here does not end in the defaults for
    // want of an entry.
    for (const auto& [key, value] : LooksKit::Document("Themes").items())
        if (value.is_object()) names.push_back(key);
    return names;
}
