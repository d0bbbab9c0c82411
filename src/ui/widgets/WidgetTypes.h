#pragma once
// Registers the game's UI components with the prefab registry, so layouts and
// templates can carry them with their per-instance fields:
//   {"type": "Grid", "arrangement": "Grid", "cellWidth": 120, "GridWidthNum": 4}
//   {"type": "ProgressBar", "width": 300, "fill": "Fill"}
// Fields left out keep their defaults; a field of the wrong kind is reported
// with the file and node path and the component is skipped.
class WidgetTypes {
public:
    static void RegisterAll();
};
