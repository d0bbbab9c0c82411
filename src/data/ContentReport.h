#pragma once
// A designer's summary of the shipped race and character content: levels by mode
// with laps, time limits, roads and estimated race times; endless segments; and
// the characters with their speeds and prices. Throws DataError on bad tables.
#include <iosfwd>

void WriteContentReport(std::ostream& out);
