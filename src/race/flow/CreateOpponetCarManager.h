#pragma once
// Extra opponents laid out from an item group: each object of the group is a
// driving opponent placed at its distance and lateral offset.
#include "platform/core/Component.h"

class SpawnPool;

class CreateOpponetCarManager : public Component {
public:
    static inline CreateOpponetCarManager* Instance = nullptr;

    int carGroupID = 0;  // an item group id
    SpawnPool* itemPool = nullptr;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void CreateGroup(int groupId);
};
