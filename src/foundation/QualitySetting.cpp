/*
 * Sorts the device into a quality tier. Init gathers the system figures, passes them to Classify,
 * stores the result in the shared deviceQualityLevel and logs it with the figures behind it.
 * Classify depends only on its argument, so it can be tried with made-up figures without touching
 * the stored tier.
 */
#include "foundation/QualitySetting.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

QualitySetting::DeviceFacts QualitySetting::ReadSystemInfo() {
    DeviceFacts f;
    f.graphicsDeviceVersion = SystemInfo::graphicsDeviceVersion();
    f.graphicsDeviceType = SystemInfo::graphicsDeviceType();
    f.graphicsMemorySize = SystemInfo::graphicsMemorySize();
    f.systemMemorySize = SystemInfo::systemMemorySize();
    f.processorCount = SystemInfo::processorCount();
    return f;
}

DeviceQualityLevel QualitySetting::Classify(const DeviceFacts& facts) {
    std::string version = facts.graphicsDeviceVersion;
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 can have.
    std::transform(version.begin(), version.end(), version.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool es3Class = facts.graphicsDeviceType == GraphicsDeviceType::OpenGLES3 ||
                          facts.graphicsDeviceType == GraphicsDeviceType::OpenGLCore;
    // Tested before the memory figures, so an ES 2 device is Low however much memory it has.
    if (version.find("opengl es 2") != std::string::npos || !es3Class) return DeviceQualityLevel::Low;
    // One short figure is enough for Middle: 180 MB graphics, 4096 MB system and 8 cores give
    // Middle, while exactly 181, 1025 and 2 give High.
    if (facts.graphicsMemorySize < 181 || facts.systemMemorySize < 1025 || facts.processorCount < 2)
        return DeviceQualityLevel::Middle;
    return DeviceQualityLevel::High;
}

void QualitySetting::Init() {
    const DeviceFacts facts = ReadSystemInfo();
    deviceQualityLevel = Classify(facts);
    // Indexed by the enum's numeric value, so the order must follow DeviceQualityLevel: High 0,
    // Middle 1, Low 2.
    static constexpr const char* kNames[] = {"High", "Middle", "Low"};
    Log::Info("Quality", std::string("device quality ") + kNames[static_cast<int>(deviceQualityLevel)] + " (" +
                             facts.graphicsDeviceVersion + ", " + std::to_string(facts.graphicsMemorySize) +
                             " MB graphics, " + std::to_string(facts.systemMemorySize) + " MB system, " +
                             std::to_string(facts.processorCount) + " cores)");
}
