// The table loader: any text either loads or throws DataError; a loaded table
// answers every cell, and the road table's point lists parse or throw DataError.
#include <string>

#include "FuzzSupport.h"
#include "data/DataError.h"
#include "data/RoadData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoadData table;
    try {
        table.InitDataFromText("Data/RoadData", fuzz::Text(data, size));
    } catch (const DataError&) {
        return 0;
    }
    for (const std::string& key : table.RowKeys()) {
        for (const std::string& column : table.ColumnNames()) table.GetProperty(column, key);
        char* end = nullptr;
        long id = std::strtol(key.c_str(), &end, 10);
        if (end == key.c_str() || *end || id < INT32_MIN || id > INT32_MAX) continue;
        try {
            table.GetPointList(static_cast<int>(id));
        } catch (const DataError&) {
        }
    }
    return 0;
}
