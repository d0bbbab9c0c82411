/*
 * Lists device facts as text labels. Awake makes sure there is a UI root, asks Rows for the texts
 * with their positions, and creates one label per row. Rows reads SystemInfo afresh on each call
 * and creates no objects, so the layout can be examined without any UI.
 */
#include "foundation/ShowSystemInfo.h"

#include "foundation/DiagnosticLabel.h"
#include "platform/core/GameObject.h"
#include "platform/core/SystemInfo.h"
#include "platform/ui/UILabel.h"

std::vector<ShowSystemInfo::Row> ShowSystemInfo::Rows() const {
    const std::vector<std::pair<std::string, std::string>> first = {
        {"Device model", SystemInfo::deviceModel()},
        {"Device name", SystemInfo::deviceName()},
        {"Device type", SystemInfo::deviceType()},
        {"Graphics device id", std::to_string(SystemInfo::graphicsDeviceID())},
        {"Graphics device name", SystemInfo::graphicsDeviceName()},
        {"Graphics device type", SystemInfo::graphicsDeviceTypeName()},
        {"Graphics device vendor", SystemInfo::graphicsDeviceVendor()},
    };
    const std::vector<std::pair<std::string, std::string>> second = {
        {"Graphics vendor id", std::to_string(SystemInfo::graphicsDeviceVendorID())},
        {"Graphics API version", SystemInfo::graphicsDeviceVersion()},
        {"Graphics memory size", std::to_string(SystemInfo::graphicsMemorySize())},
        {"Processor count", std::to_string(SystemInfo::processorCount())},
        {"Processor type", SystemInfo::processorType()},
        {"System memory size", std::to_string(SystemInfo::systemMemorySize())},
    };
    std::vector<Row> rows;
    // The row index sets the height: with eachY at 80, "Device type" at index 2 sits 160 pixels
    // from the top.
    for (size_t i = 0; i < first.size(); ++i)
        rows.push_back({first[i].first + ":" + first[i].second, 500, eachY * static_cast<float>(i)});
    // The index restarts at 0, so this column also begins at the top, to the left of the first
    // one. Its labels are 400 wide from x = 100 and so end where the other column starts, at 500.
    for (size_t i = 0; i < second.size(); ++i)
        rows.push_back({second[i].first + ":" + second[i].second, 100, eachY * static_cast<float>(i)});
    return rows;
}

void ShowSystemInfo::Awake() {
    DiagnosticLabel::EnsureRoot(transform(), layer);
    // Runs on across both columns, giving each label object its own name: Info0 to Info6 for the
    // first column, Info7 to Info12 for the second.
    int n = 0;
    for (const Row& row : Rows()) {
        UILabel* label = DiagnosticLabel::Make(transform(), "Info" + std::to_string(n++), {row.x, row.y},
                                               {400, 200}, 20, Color(0, 0, 0, 1), layer);
        label->SetText(row.text);
    }
}
