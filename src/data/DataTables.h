#pragma once
// Process-wide operations over every typed table: loading them all (the content
// check, the benchmark), forgetting them (tests that point the resources at a
// fixture folder), and installing the values foundation reads from the tables.
namespace DataTables {
// Loads every table of the race, character and item data; throws DataError.
void LoadAll();
// Forgets every loaded table; the next Instance() loads it again.
void UnloadAll();
// Records a loaded table's unloader (called by TableBase).
void RegisterUnloader(void (*unload)());
// Points GlobalConst's table-derived values (MaxLevel) at the tables.
void InstallSeams();
}  // namespace DataTables
