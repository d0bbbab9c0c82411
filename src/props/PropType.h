/*
 * Numbers the props and pairs each number with its text name.
 */
#pragma once
// The props a car can use; the values are also the prop table's row ids.
#include "foundation/EnumNames.h"

// Values are written out because they double as row ids, so lines may be reordered but not
// renumbered. PropControl keeps the held prop as a plain int of these values, with 0 for an empty
// hand.
enum class PropType {
    None = 0,
    SpeedUp = 11,
    FlyBmob = 12,
    Shield = 13,
    ShapeShift = 14,
    Missile = 15,
    BananaPeel = 16,
    Mushroom = 17,
    FireBall = 18,
    Mine = 19,
    Gloves = 20,
    CuttleFish = 21,
    GreenTurtleShell = 22,
    RedTurtleShell = 23,
    Lighting = 24,
    SpeedAdd = 25,
};

// Kept in step with the enum by hand: a new prop needs a line here too, or it has no text name in
// this table.
template <>
struct EnumTraits<PropType> {
    static constexpr EnumEntry<PropType> entries[] = {
        {PropType::None, "None"},
        {PropType::SpeedUp, "SpeedUp"},
        {PropType::FlyBmob, "FlyBmob"},
        {PropType::Shield, "Shield"},
        {PropType::ShapeShift, "ShapeShift"},
        {PropType::Missile, "Missile"},
        {PropType::BananaPeel, "BananaPeel"},
        {PropType::Mushroom, "Mushroom"},
        {PropType::FireBall, "FireBall"},
        {PropType::Mine, "Mine"},
        {PropType::Gloves, "Gloves"},
        {PropType::CuttleFish, "CuttleFish"},
        {PropType::GreenTurtleShell, "GreenTurtleShell"},
        {PropType::RedTurtleShell, "RedTurtleShell"},
        {PropType::Lighting, "Lighting"},
        {PropType::SpeedAdd, "SpeedAdd"},
    };
};
