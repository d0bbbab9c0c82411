// The audio container description: any text parses or is refused with a message.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "platform/audio/AudioContainerConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto config = AudioContainerConfig::Parse(fuzz::Text(data, size), "Audio/AudioContainer", error);
    if (!config && error.empty()) std::abort();
    return 0;
}
