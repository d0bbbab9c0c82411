/*
 * Turns the table's row keys into integer ids and rejects malformed ones.
 */
#include "ui/loading/LoadingTipsData.h"

#include <charconv>

std::vector<int> LoadingTipsData::Ids() const {
    std::vector<int> ids;
    ids.reserve(RowKeys().size());
    for (const std::string& key : RowKeys()) {
        int id = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        // Parsing stops at the first non-digit, so "12a" would pass as 12 without the check that
        // the whole key was read.
        if (ec != std::errc() || end != key.data() + key.size())
            throw DataError(FileName(), key, "ID", "'" + key + "' is not an integer");
        ids.push_back(id);
    }
    return ids;
}
