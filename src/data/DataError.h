#pragma once
// The typed error of bad table data. Its message names the file, the row key and
// the column so that a designer can fix the cell:
//   "Data/LevelData row 7 column CircleCount: 'x' is not an integer"
// Loading and typed getters throw it; the engine's callback boundary logs it.
#include <stdexcept>
#include <string>
#include <string_view>

class DataError : public std::runtime_error {
public:
    // `row` or `column` may be empty when the fault concerns the whole file or row.
    DataError(std::string_view file, std::string_view row, std::string_view column, std::string_view problem);

    const std::string& file() const { return file_; }
    const std::string& row() const { return row_; }
    const std::string& column() const { return column_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_, row_, column_, problem_;
};
