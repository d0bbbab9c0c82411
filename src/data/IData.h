#pragma once
// Base of every game table: one comma-separated text resource loaded into a map
// from "<column>_<row key>" to the cell text, with typed readers that turn a bad
// cell into a DataError naming the file, the row and the column.
//
// File format: rows end with CR (files are written CR LF, so each later row starts
// with the LF, which is trimmed off the row key only); cells are split at ","
// with no quoting; row 0 is the header (cell 0 ignored, names kept exactly as
// written); in each data row cell 0 is the key, trimmed, and the other cells are
// kept exactly as written. A row whose key cell is empty or a lone LF is blank:
// skipped and not counted, wherever it stands. Extra cells are ignored.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/DataError.h"
#include "foundation/EnumNames.h"

class IData {
public:
    virtual ~IData() = default;

    // Loads and parses the text resource `fileName` ("Data/LevelData"). Throws
    // DataError when the resource is missing or malformed; nothing is kept then.
    void InitData(std::string fileName);
    // Parses `text` as the content of `fileName` (tests, tools).
    void InitDataFromText(std::string fileName, std::string_view text);

    int GetDataRow() const { return DataRow; }
    const std::string& FileName() const { return FileNameValue; }
    // Row keys of the data rows, in file order.
    const std::vector<std::string>& RowKeys() const { return rowKeys_; }
    const std::vector<std::string>& ColumnNames() const { return columns_; }
    bool HasRow(std::string_view id) const;
    bool HasRow(int id) const { return HasRow(std::to_string(id)); }

    // The cell text; a missing cell logs the yellow "is missing" line and yields "".
    const std::string& GetProperty(std::string_view name, std::string_view id) const;
    virtual const std::string& GetProperty(std::string_view name, int id) const;

protected:
    // Typed readers over the integer look-up. Empty or malformed cells throw.
    int ReadInt(std::string_view name, int id) const;
    float ReadFloat(std::string_view name, int id) const;
    bool ReadBool(std::string_view name, int id) const;
    // A "|"-list (or `split`); an empty cell gives no list.
    std::optional<std::vector<int>> ReadIntList(std::string_view name, int id, char split = '|') const;
    std::optional<std::vector<std::string>> ReadTextList(std::string_view name, int id,
                                                         char split = '|') const;
    template <class E>
    E ReadEnum(std::string_view name, int id, bool allowNumber) const {
        const std::string& text = GetProperty(name, id);
        if (auto value = EnumParse<E>(text, allowNumber)) return *value;
        Fail(name, id, "'" + text + "' is not a known name");
    }
    [[noreturn]] void Fail(std::string_view name, int id, std::string_view problem) const;

    // Whether a missing cell writes the yellow log line (one table stays quiet).
    virtual bool LogsMissingCells() const { return true; }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };

protected:
    // Column + "_" + row key -> cell text.
    std::unordered_map<std::string, std::string, KeyHash, KeyEqual> DataTable;
    std::string FileNameValue;
    int DataRow = 0;

private:
    std::vector<std::string> rowKeys_;
    std::vector<std::string> columns_;
    mutable std::string keyBuffer_;
};
