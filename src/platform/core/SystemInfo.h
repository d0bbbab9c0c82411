#pragma once
// Device facts for quality tiers and the diagnostics panel. The graphics values
// are filled in by the render backend when its context is created; a headless
// run reports the null device.
#include <string>

enum class GraphicsDeviceType { Null, OpenGLES2, OpenGLES3, OpenGLCore, Vulkan };

class SystemInfo {
public:
    static const std::string& graphicsDeviceVersion() { return Get().graphicsDeviceVersion; }
    static GraphicsDeviceType graphicsDeviceType() { return Get().graphicsDeviceType; }
    static std::string graphicsDeviceTypeName();
    static int graphicsMemorySize() { return Get().graphicsMemorySize; }  // MB
    static const std::string& graphicsDeviceName() { return Get().graphicsDeviceName; }
    static const std::string& graphicsDeviceVendor() { return Get().graphicsDeviceVendor; }
    static int graphicsDeviceID() { return Get().graphicsDeviceID; }
    static int graphicsDeviceVendorID() { return Get().graphicsDeviceVendorID; }
    static int systemMemorySize();  // MB
    static int processorCount();
    static std::string processorType();
    static std::string deviceModel();
    static std::string deviceName();
    static std::string deviceType() { return "Desktop"; }
    static std::string operatingSystem();

    struct Graphics {
        std::string graphicsDeviceVersion = "Null Device";
        GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
        int graphicsMemorySize = 0;
        std::string graphicsDeviceName = "Null Device";
        std::string graphicsDeviceVendor = "None";
        int graphicsDeviceID = 0;
        int graphicsDeviceVendorID = 0;
    };
    static void SetGraphics(Graphics graphics) { Get() = std::move(graphics); }

private:
    static Graphics& Get() {
        static Graphics g;
        return g;
    }
};
