/*
 * Composes the message once, at construction, and keeps the four parts beside it so that a handler
 * need not parse the text.
 */
#include "data/DataError.h"

namespace {
// An empty row or column drops its label too, leaving "file: problem".
std::string Compose(std::string_view file, std::string_view row, std::string_view column,
                    std::string_view problem) {
    std::string text(file);
    if (!row.empty()) text += " row " + std::string(row);
    if (!column.empty()) text += " column " + std::string(column);
    text += ": ";
    text += problem;
    return text;
}
}  // namespace

DataError::DataError(std::string_view file, std::string_view row, std::string_view column,
                     std::string_view problem)
    : std::runtime_error(Compose(file, row, column, problem)),
      file_(file),
      row_(row),
      column_(column),
      problem_(problem) {}
