/*
 * Fixes the number of each car effect and turns that number into text in two ways: the
 * enumerator's own name through EnumTraits, and the name of the object to spawn through an array.
 * A new effect needs an entry in the enum, in the EnumTraits table and in that array.
 */
#pragma once
// Effects attached to a car, with the pooled effect object each one spawns.
#include <string_view>

#include "foundation/EnumNames.h"

enum class CarParticleType {
    SpeedUp = 0,
    Shield = 1,
    Magnet = 2,
    Lighting = 3,
    Vertigo = 4,
    Mushroom = 5,
    ShapeSpeedUp = 6,
    RandomProp = 7,
    Attack = 8,
    AttackNolu = 9,
    AttackExplode = 10,
};

template <>
struct EnumTraits<CarParticleType> {
    static constexpr EnumEntry<CarParticleType> entries[] = {
        {CarParticleType::SpeedUp, "SpeedUp"},
        {CarParticleType::Shield, "Shield"},
        {CarParticleType::Magnet, "Magnet"},
        {CarParticleType::Lighting, "Lighting"},
        {CarParticleType::Vertigo, "Vertigo"},
        {CarParticleType::Mushroom, "Mushroom"},
        {CarParticleType::ShapeSpeedUp, "ShapeSpeedUp"},
        {CarParticleType::RandomProp, "RandomProp"},
        {CarParticleType::Attack, "Attack"},
        {CarParticleType::AttackNolu, "AttackNolu"},
        {CarParticleType::AttackExplode, "AttackExplode"},
    };
};

// The effect object each type spawns from "CarParticlePool".
constexpr std::string_view CarParticleObjectName(CarParticleType type) {
    // The enum value is the index into this array, so the order here has to follow the enum's:
    // Vertigo = 4 picks the fifth name, FX_xuanyun01_hg.
    constexpr std::string_view names[] = {"FX_wudijiasu01_hg", "FX_hudun02",        "FX_citie01_hg",
                                          "FX_shandian01_hg",  "FX_xuanyun01_hg",   "FX_bianda01_hg",
                                          "FX_lumojiasu01_hg", "FX_chidaoju01_hg",  "FX_lumogongji_hg",
                                          "FX_nolubianshen01", "FX_baozha01_hg"};
    return names[static_cast<int>(type)];
}
