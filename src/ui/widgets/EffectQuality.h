#pragma once
// What the UI and scene effect players ask of the device's quality tier.
#include "foundation/QualitySetting.h"

class EffectQuality {
public:
    static bool IsLow() { return QualitySetting::deviceQualityLevel == DeviceQualityLevel::Low; }
};
