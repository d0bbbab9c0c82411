#pragma once
// Unix timestamps as local date-times.
#include <cstdint>
#include <string_view>

// A local calendar date and time of day.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t unixSeconds = 0;  // the instant, seconds since 1970-01-01 00:00 UTC

    bool SameDay(const LocalDateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
};

class TimeTool {
public:
    // `timeStamp`: whole seconds since 1970-01-01 00:00 UTC as decimal text. Throws
    // ConvertError for text that is not an integer or an instant out of range
    // (the count must fit 64-bit 100-nanosecond ticks).
    static LocalDateTime TimestampToDateTime(std::string_view timeStamp);
    static LocalDateTime FromUnixSeconds(int64_t seconds);
};
