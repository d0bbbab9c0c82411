#pragma once
// The three kinds of car that share one movement model.
#include "foundation/EnumNames.h"

enum class CarType { PlayerCar = 0, OpponentCar = 1, NormalCar = 2 };

template <>
struct EnumTraits<CarType> {
    static constexpr EnumEntry<CarType> entries[] = {
        {CarType::PlayerCar, "PlayerCar"}, {CarType::OpponentCar, "OpponentCar"}, {CarType::NormalCar, "NormalCar"}};
};
