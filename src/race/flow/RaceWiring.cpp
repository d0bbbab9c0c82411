/*
 * Words the report of a missing scene object and sends it to the assert handler, the log or both.
 */
#include "race/flow/RaceWiring.h"

#include <string>

#include "platform/core/Log.h"

void RaceWiring::Missing(std::string_view what, std::string_view fix) {
    std::string message = "missing race wiring: ";
    message += what;
    message += " (";
    message += fix;
    message += ")";
    if (loud) AssertFailed("required race wiring", __FILE__, __LINE__, message);
    Log::Error("Race", message);
}
