/*
 * Writes an entry's extra text onto a freshly spawned guide marker or random box, and leaves other
 * objects alone. Malformed text throws, and SpawnItems then returns the object to the pool and
 * passes the error on.
 */
#include "props/pickups/ItemOtherInfo.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "props/pickups/GuideItem.h"
#include "props/pickups/RandomProp.h"

namespace {
int Number(std::string_view text, std::string_view info) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses leftovers: "12x" yields 12 but stops at the x, so it throws, as does
    // an empty piece.
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("item extra information '" + std::string(info) + "': '" + std::string(text) +
                                 "' is not an integer");
    return value;
}
}  // namespace

void ItemOtherInfo::SetOtherInfoOfTrans(Transform* tran, std::string_view info) {
    if (!tran || info.empty()) return;
    GameObject* o = tran->gameObject();
    GuideItem* guide = o->GetComponent<GuideItem>();
    RandomProp* box = guide ? nullptr : o->GetComponent<RandomProp>();
    if (!guide && !box) return;
    const size_t cut = info.find('&');
    if (cut == std::string_view::npos)
        throw std::runtime_error("item extra information '" + std::string(info) + "' needs two pieces joined by '&'");
    const std::string_view first = info.substr(0, cut), second = info.substr(cut + 1);
    if (guide) {
        // "3&7" sets a guide's step to 7 and leaves the 3 unread; a box takes id 3 and propId 7.
        guide->curStep = Number(second, info);
    } else {
        box->id = Number(first, info);
        box->propId = Number(second, info);
    }
}
