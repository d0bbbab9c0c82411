#pragma once
// Authoring aid: lays out a random block of traffic cars (at most three a row)
// as children, to be saved as an item group.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class GameObject;

class GroupCar : public Component {
public:
    int carCount = 2;
    float preDistance = 10;
    bool isExecute = false;  // set to rebuild the block on the next frame
    int colCount = 3;        // rows
    float lenZ = 10;         // row spacing along the road
    float lenX = 7;          // column spacing across it
    std::array<std::string, 9> carPrefabName{"NormalCar1",    "NormalCar2",    "NormalCar3",
                                             "NormalCar4",    "NormalCar5",    "NormalNPCCar1",
                                             "NormalNPCCar2", "NormalNPCCar3", "NormalNPCCar4"};
    std::vector<GameObject*> itemList;

    void Update() override;
    void Rebuild();
    void PutItemInGroup();
    void PutItemOutGroup();
};
