#pragma once
// A built race (paused before its start, so nothing moves unless a test moves
// it) with a spawner of the test's own: its group list, its mode, the item
// group table extended by small groups of the test. The spawner's passes run
// only when the test calls them, at the player distance the test sets.
#include <string>
#include <vector>

#include "race/support/RaceFlowFixture.h"

class CreatePropManager;
class GameObject;
class PropControl;
struct ItemContentStru;

class PickupFixture : public RaceFlowFixture {
protected:
    // Rows "id,content,desc" appended to the shipped item group table.
    void AddGroups(const std::vector<std::string>& rows);
    // Races from here read the shipped prop table with these box chances for
    // props 14..25 (player column, opponents' column).
    void SetBoxChances(const std::vector<float>& player, const std::vector<float>& npc);
    // Builds the race and replaces its spawner by one laying `ids` in order.
    CreatePropManager* StartSpawner(const std::vector<std::string>& ids, bool endless = false);
    // The player at distance `len`, then one round of the spawner's passes.
    void PassAt(float len);

    // The spawned objects of template `name`, in road order.
    std::vector<GameObject*> Spawned(const std::string& name) const;
    // The spawned entry of `object`.
    const ItemContentStru* EntryOf(const GameObject* object) const;
    PropControl* playerProps();
    PropControl* opponentProps(int index = 0);

    CreatePropManager* spawner = nullptr;

private:
    void LinkShippedFolders();
};

// "Name^x*0*z^" for group contents.
std::string At(const std::string& name, float x, float z, const std::string& info = "");
