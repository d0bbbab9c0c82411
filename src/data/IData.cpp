#include "data/IData.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/ConvertTool.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace {
// Gives one piece more than there are separators, so even empty text yields one empty piece;
// rows[0] and cells[0] rely on that. The pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Commas count as blank, so a row such as "\n,,," is treated like an empty line.
bool AllBlank(std::string_view piece) {
    for (char c : piece)
        if (!IsSpace(c) && c != ',') return false;
    return true;
}
}  // namespace

void IData::InitData(std::string fileName) {
    auto text = Resources::LoadText(fileName);
    if (!text) throw DataError(fileName, "", "", "the table resource is missing");
    InitDataFromText(std::move(fileName), *text);
}

void IData::InitDataFromText(std::string fileName, std::string_view text) {
    // Parse into locals first so that a failure keeps nothing half-loaded.
    std::unordered_map<std::string, std::string, KeyHash, KeyEqual> table;
    std::vector<std::string> keys;
    std::vector<std::string_view> rows = Split(text, '\r');
    // Rows end with CR LF. A file saved with bare LF line ends reads as one
    // header row holding every line: say so, rather than whatever that header
    // happens to break.
    if (rows[0].find('\n') != std::string_view::npos)
        throw DataError(fileName, "", "", "the rows end with a bare line feed; the tables' rows end with CR LF");
    std::vector<std::string_view> header = Split(rows[0], ',');
    std::vector<std::string> columns;
    // A hash set keeps the repeated-name check linear in the header's width.
    std::unordered_set<std::string_view> seen;
    seen.reserve(header.size());
    for (size_t c = 1; c < header.size(); ++c) {
        if (!seen.insert(header[c]).second)
            throw DataError(fileName, "", header[c], "the column is named twice in the header");
        columns.emplace_back(header[c]);
    }
    int dataRows = static_cast<int>(rows.size()) - 1;
    // Reserve by the rows that hold data: a blank row costs two bytes in the file
    // but would otherwise reserve a whole row of cells. Every stored cell follows
    // its own comma, so the text's size bounds the count even when short rows
    // (refused below) are among them.
    size_t filledRows = 0;
    for (size_t r = 1; r < rows.size(); ++r)
        if (!AllBlank(rows[r])) ++filledRows;
    table.reserve(std::min(filledRows * columns.size(), text.size()));
    for (size_t r = 1; r < rows.size(); ++r) {
        std::string_view piece = rows[r];
        std::vector<std::string_view> cells = Split(piece, ',');
        // A blank line (or a row of empty cells) is skipped; a row with values but
        // no key is an error rather than data silently dropped.
        if (AllBlank(piece)) {
            --dataRows;
            continue;
        }
        std::string key(Trim(cells[0]));
        if (key.empty())
            throw DataError(fileName, "after " + (keys.empty() ? std::string("the header") : keys.back()), "",
                            "the row has values but no key");
        if (cells.size() < header.size())
            throw DataError(fileName, key, columns[cells.size() - 1],
                            "the row has " + std::to_string(cells.size()) + " cells, the header " +
                                std::to_string(header.size()));
        for (size_t c = 1; c < header.size(); ++c) {
            auto [it, added] = table.emplace(columns[c - 1] + "_" + key, std::string(cells[c]));
            if (!added) throw DataError(fileName, key, columns[c - 1], "the row key is repeated");
        }
        keys.push_back(std::move(key));
    }
    DataTable = std::move(table);
    FileNameValue = std::move(fileName);
    DataRow = dataRows;
    rowKeys_ = std::move(keys);
    columns_ = std::move(columns);
}

bool IData::HasRow(std::string_view id) const {
    for (const auto& k : rowKeys_)
        if (k == id) return true;
    return false;
}

const std::string& IData::GetProperty(std::string_view name, std::string_view id) const {
    // Static, so the reference returned for a missing cell stays valid after the call.
    static const std::string empty;
    // The buffer is reused between calls to spare an allocation per look-up. As it changes even in
    // this const method, a table must not be read from two threads at once.
    keyBuffer_.assign(name);
    keyBuffer_ += '_';
    keyBuffer_ += id;
    if (auto it = DataTable.find(std::string_view(keyBuffer_)); it != DataTable.end()) return it->second;
    if (LogsMissingCells())
        Log::Warning("Data", "<color=yellow>This File : " + FileNameValue + " key : " + std::string(id) +
                                 " and " + std::string(name) +
                                 " is missing! Please Check Data File.</color>");
    return empty;
}

// This overload is virtual and feeds the typed readers, so an override changes what they read as
// well.
const std::string& IData::GetProperty(std::string_view name, int id) const {
    return GetProperty(name, std::string_view(std::to_string(id)));
}

void IData::Fail(std::string_view name, int id, std::string_view problem) const {
    throw DataError(FileNameValue, std::to_string(id), name, problem);
}

// A missing cell arrives here as empty text, so it is first logged where the table logs such
// cells, then thrown as not an integer.
int IData::ReadInt(std::string_view name, int id) const {
    const std::string& text = GetProperty(name, id);
    if (auto v = ConvertTool::ParseInt(text)) return *v;
    Fail(name, id, "'" + text + "' is not an integer");
}

float IData::ReadFloat(std::string_view name, int id) const {
    const std::string& text = GetProperty(name, id);
    if (auto v = ConvertTool::ParseFloat(text)) return *v;
    Fail(name, id, "'" + text + "' is not a number");
}

bool IData::ReadBool(std::string_view name, int id) const {
    const std::string& text = GetProperty(name, id);
    if (auto v = ConvertTool::ParseBool(text)) return *v;
    Fail(name, id, "'" + text + "' is not true or false");
}

std::optional<std::vector<int>> IData::ReadIntList(std::string_view name, int id, char split) const {
    const std::string& text = GetProperty(name, id);
    try {
        return ConvertTool::StringToAnyTypeArray<int>(text, split);
    } catch (const ConvertError& e) {
        // The conversion error knows only the text, so it is rethrown with the cell's location.
        Fail(name, id, "'" + text + "': " + e.what());
    }
}

std::optional<std::vector<std::string>> IData::ReadTextList(std::string_view name, int id, char split) const {
    return ConvertTool::StringToAnyTypeArray<std::string>(GetProperty(name, id), split);
}
