// The command line: arguments are the input split at NUL bytes. Parsing never
// exits or throws; it gives options or an error.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string_view text = fuzz::Text(data, size);
    while (true) {
        size_t nul = text.find('\0');
        args.emplace_back(text.substr(0, nul));
        if (nul == std::string_view::npos) break;
        text.remove_prefix(nul + 1);
    }
    ParseCommandLine(args);
    return 0;
}
