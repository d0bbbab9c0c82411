/*
 * Turns a mangled type name into readable text for naming singleton objects, and returns the
 * mangled text unchanged when demangling fails.
 */
#include "foundation/MonoSingletonBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace foundation_detail {
std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}
}  // namespace foundation_detail
