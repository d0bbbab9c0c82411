#pragma once
// The device's quality tier, decided once at start-up from its graphics API and
// memory figures. Effects and panel animations consult it and are thinned out or
// skipped below High.
#include <string>

#include "platform/core/SystemInfo.h"

enum class DeviceQualityLevel { High = 0, Middle = 1, Low = 2 };

class QualitySetting {
public:
    // High until Init has run.
    static inline DeviceQualityLevel deviceQualityLevel = DeviceQualityLevel::High;

    static bool IsHighQuality() { return deviceQualityLevel == DeviceQualityLevel::High; }

    // The figures the tier is decided on.
    struct DeviceFacts {
        std::string graphicsDeviceVersion;
        GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
        int graphicsMemorySize = 0;  // MB
        int systemMemorySize = 0;    // MB
        int processorCount = 0;
    };
    static DeviceFacts ReadSystemInfo();
    // ES 2 by name (any letter case) or any API outside the ES 3 class is Low;
    // an ES 3-class device with under 181 MB graphics memory, under 1025 MB
    // system memory or fewer than 2 cores is Middle; else High. A desktop GL 3.3
    // core context offers everything ES 3 does, so it counts as the ES 3 class.
    static DeviceQualityLevel Classify(const DeviceFacts& facts);
    // Classifies this device from SystemInfo.
    static void Init();
    // Back to the value before Init (tests, a new session).
    static void ResetForTests() { deviceQualityLevel = DeviceQualityLevel::High; }
};
