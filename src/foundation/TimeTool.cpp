/*
 * Converts Unix seconds, given as text or as a number, into calendar fields in the device's local
 * time zone. The text form checks syntax and range first and then hands over to the numeric form.
 */
#include "foundation/TimeTool.h"

#include <ctime>
#include <limits>
#include <string>

#include "foundation/ConvertTool.h"

LocalDateTime TimeTool::TimestampToDateTime(std::string_view timeStamp) {
    auto seconds = ConvertTool::ParseInt64(timeStamp);
    if (!seconds) throw ConvertError("'" + std::string(timeStamp) + "' is not a whole number of seconds");
    // The tick count (seconds × 10^7) must fit 64 bits.
    constexpr int64_t kTicksPerSecond = 10'000'000;
    // Integer division gives 922337203685 seconds, so the text "922337203686" is rejected; the
    // same bound applies to negative times.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kTicksPerSecond;
    if (*seconds > kLimit || *seconds < -kLimit)
        throw ConvertError("'" + std::string(timeStamp) + "' is out of the date-time range");
    return FromUnixSeconds(*seconds);
}

LocalDateTime TimeTool::FromUnixSeconds(int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // localtime_r returns null when the result cannot be represented, for instance when the year
    // overflows tm_year.
    if (!localtime_r(&t, &local)) throw ConvertError(std::to_string(seconds) + " has no local date-time");
    LocalDateTime out;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.unixSeconds = seconds;
    return out;
}
