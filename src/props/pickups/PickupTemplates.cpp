/*
 * Builds the road objects that the spawn pool hands out. Fill registers one factory per item
 * template, and each factory calls Build with the template's name. Build sends traffic to
 * BuildTraffic and assembles everything else from a behaviour chosen by name, a trigger box that
 * reports contacts to it, and an optional model. On both paths the ids are set before Prepare,
 * because preparation may look data up by id.
 */
#include "props/pickups/PickupTemplates.h"

#include <string>

#include "data/ItemTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/pools/SpawnPool.h"
#include "platform/resources/Prefabs.h"
#include "props/pickups/CoinProp.h"
#include "props/pickups/ColorEggProp.h"
#include "props/pickups/CommonProp.h"
#include "props/pickups/GuideItem.h"
#include "props/pickups/ItemTrigger.h"
#include "props/pickups/LiBaoProp.h"
#include "props/pickups/RandomProp.h"
#include "props/pickups/SpeedUpProp.h"
#include "race/cars/CarAssembly.h"
#include "race/cars/CarMove.h"
#include "race/cars/NormalCarControl.h"
#include "race/cars/NormalCarItem.h"

namespace {
constexpr float kTriggerHeight = 0.6f;

// What a car must overlap to take the object (width, height, length).
struct Shape {
    // Held as the base type, so Build can set the ids and the contact without knowing which
    // behaviour was chosen.
    ItemBase* item;
    Vector3 size;
};

// A name without its own branch becomes a CommonProp with a 3 x 3 x 3 box, so a new template that
// must behave differently needs a branch here.
Shape AddBehaviour(GameObject* root, std::string_view name) {
    if (name == "SmallCoin" || name == "BigCoin") {
        auto* coin = root->AddComponent<CoinProp>();
        coin->coinType = name == "BigCoin" ? CoinType::Big : CoinType::Small;
        return {coin, name == "BigCoin" ? Vector3{3.2f, 3, 3.2f} : Vector3{2.6f, 3, 2.6f}};
    }
    if (name == "RandomProp") return {root->AddComponent<RandomProp>(), {3.4f, 3, 3.4f}};
    if (name == "SpeedUpProp") return {root->AddComponent<SpeedUpProp>(), {5.0f, 2, 7.0f}};
    if (name == "ColorEgg") return {root->AddComponent<ColorEggProp>(), {2.8f, 3, 2.8f}};
    if (name == "LiBao") return {root->AddComponent<LiBaoProp>(), {3.6f, 3.5f, 3.6f}};
    if (name == "GuideItem") return {root->AddComponent<GuideItem>(), {36, 6, 3}};  // across the road
    return {root->AddComponent<CommonProp>(), {3, 3, 3}};
}

GameObject* BuildTraffic(const ItemTemplate& t, Transform* parent, bool withLooks) {
    const std::string name(t.name);
    GameObject* car = nullptr;
    if (withLooks && Prefabs::Exists("Items/" + name)) car = Prefabs::Instantiate("Items/" + name, parent);
    // Covers three cases: looks are off, no prefab is registered under the name, or instantiating
    // it gave null.
    if (!car) car = CarAssembly::Build(name, 0, CarType::NormalCar, parent)->gameObject();
    car->SetName(name);
    auto* item = car->AddComponent<NormalCarItem>();
    item->id = item->templateId = t.id;
    item->Prepare();
    car->AddComponent<NormalCarControl>();
    return car;
}
}  // namespace

namespace PickupTemplates {
GameObject* Build(std::string_view name, Transform* parent, bool withLooks) {
    const ItemTemplate* t = FindItemTemplate(name);
    if (!t) return nullptr;
    // Traffic returns before the trigger child is made; the ItemTrigger set-up below belongs to
    // the other kinds.
    if (t->type == EditItemType::Traffic) return BuildTraffic(*t, parent, withLooks);
    GameObject* root = GameObject::Create(std::string(name), parent);
    Shape shape = AddBehaviour(root, name);
    shape.item->id = shape.item->templateId = t->id;
    // PropsBase::Prepare looks the coin value up by id, so calling it before the line above would
    // miss this template's coins.
    shape.item->Prepare();
    GameObject* trigger = GameObject::Create("Trigger", root->transform());
    trigger->SetTag("Item");
    // Low on the object: a pick-up drawn up to the magnet's point above the car
    // still overlaps the car's body there and is collected by its contact.
    trigger->transform()->SetLocalPosition({0, kTriggerHeight, 0});
    auto* box = trigger->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(shape.size);
    trigger->AddComponent<ItemTrigger>()->item = shape.item;
    shape.item->contact = trigger;
    const std::string looks = "Items/" + std::string(name);
    // A missing model is no error: the object keeps its behaviour and trigger and can still be
    // collected.
    if (withLooks && Prefabs::Exists(looks)) {
        if (GameObject* model = Prefabs::Instantiate(looks, root->transform())) {
            if (auto* gift = dynamic_cast<LiBaoProp*>(shape.item)) {
                // The box's own spin turns the models it keeps under "Model".
                for (auto& child : model->children())
                    if (child->name() == "Model") gift->modelArray.push_back(child->transform());
                // The prefab's root may itself be the turning model.
                if (model->name() == "Model") gift->modelArray.push_back(model->transform());
            }
        }
    }
    return root;
}

void Fill(SpawnPool& pool, bool withLooks) {
    for (const ItemTemplate& t : ItemTemplates()) {
        const std::string name(t.name);
        // The factory can be called after this loop pass has ended, so it owns copies of the name
        // and the flag; a captured reference to the local name would dangle. A different withLooks
        // takes another call of Fill.
        pool.AddTemplate(name, [name, withLooks](Transform* parent) { return Build(name, parent, withLooks); });
    }
}
}  // namespace PickupTemplates
