/*
 * Answers device queries from the operating system on each call, with a fallback where a source is
 * missing. The graphics type is the exception: its name comes from the stored graphics values.
 */
#include "platform/core/SystemInfo.h"

#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <sys/utsname.h>

std::string SystemInfo::graphicsDeviceTypeName() {
    switch (graphicsDeviceType()) {
        case GraphicsDeviceType::Null: return "Null";
        case GraphicsDeviceType::OpenGLES2: return "OpenGLES2";
        case GraphicsDeviceType::OpenGLES3: return "OpenGLES3";
        case GraphicsDeviceType::OpenGLCore: return "OpenGLCore";
        case GraphicsDeviceType::Vulkan: return "Vulkan";
    }
    return "Null";
}

int SystemInfo::systemMemorySize() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    // sysconf reports -1 for an unknown value; 0 then means the size is unknown.
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying so the byte count fits: 4194304 pages of 4096 bytes give 16384
    // MB.
    return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
}

int SystemInfo::processorCount() {
    unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown.
    return n ? static_cast<int>(n) : 1;
}

std::string SystemInfo::processorType() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            auto colon = line.find(':');
            if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }
    // Without a "model name" line, the machine architecture, such as "aarch64", stands in.
    struct utsname u {};
    return uname(&u) == 0 ? u.machine : "unknown";
}

std::string SystemInfo::deviceModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (std::getline(in, model) && !model.empty()) return model;
    return "PC";
}

std::string SystemInfo::deviceName() {
    // Zero-filled and passed one byte short, so a truncated name is still terminated.
    char host[256] = {};
    return gethostname(host, sizeof host - 1) == 0 ? host : "localhost";
}

std::string SystemInfo::operatingSystem() {
    struct utsname u {};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}
