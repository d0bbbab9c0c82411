/*
 * Draws pick-up feedback by filling in the hooks of DropItemManage. Awake builds a fixed set of
 * hidden coins, finds the label and installs the hooks, which forward to the current Instance. A
 * coin's active flag is the whole pool state: active means in flight, and the last step of its
 * sequence switches it off for reuse. OnDestroy takes the hooks back.
 */
#include "screens/race/RaceDropFeedback.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "props/pickups/DropItemManage.h"

void RaceDropFeedback::Awake() {
    Instance = this;
    for (int i = 0; i < coinSprites; ++i) {
        GameObject* coin = GameObject::Create("FlyingCoin" + std::to_string(i), transform());
        coin->SetLayer(gameObject()->layer());
        auto* sprite = coin->AddComponent<UISprite>();
        sprite->SetSpriteName("coin_icon");
        sprite->SetSize(40, 40);
        sprite->sortingOrder = 25;
        coin->SetActive(false);
        coins_.push_back(coin);
    }
    if (Transform* t = transform()->Find("DropLabel")) {
        label_ = t->gameObject()->GetComponent<UILabel>();
        t->gameObject()->SetActive(false);
    }
    // The hooks capture nothing and look up Instance when called, so they reach whichever feedback
    // object woke last and do nothing once it is gone.
    DropItemManage::showDropCoins = [](Vector3 uiPos, int count) {
        if (Instance) Instance->DropCoins(uiPos, count);
    };
    DropItemManage::showLabel = [](const std::string& text) {
        if (Instance) Instance->ShowLabel(text);
    };
    DropItemManage::worldToUI = [](Vector3 world) { return WorldToUI(world); };
}

void RaceDropFeedback::OnDestroy() {
    // If a newer object has already replaced Instance, the hooks belong to it, and clearing them
    // here would silence it.
    if (Instance != this) return;
    Instance = nullptr;
    DropItemManage::showDropCoins = nullptr;
    DropItemManage::showLabel = nullptr;
    DropItemManage::worldToUI = nullptr;
}

Vector3 RaceDropFeedback::WorldToUI(Vector3 world) {
    Camera* camera = Camera::main();
    // Without a main camera the world point comes back unchanged.
    if (!camera) return world;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    // The camera counts from the bottom, the window from the top.
    const Vector2 ui = UIRoot::ScreenToUI({screen.x, static_cast<float>(Screen::height()) - screen.y});
    return {ui.x, ui.y, 0};
}

Vector3 RaceDropFeedback::CounterPos() const {
    // The counter icon is searched from the parent, as it sits beside this node and not below it;
    // failing that, the position stored in DropItemManage is used.
    Transform* root = transform()->parent() ? transform()->parent() : transform();
    if (Transform* icon = root->Find("Coins/Icon")) return icon->position();
    return DropItemManage::coinCounterPos;
}

int RaceDropFeedback::coinsInFlight() const {
    int n = 0;
    for (GameObject* c : coins_) n += c->activeSelf() ? 1 : 0;
    return n;
}

void RaceDropFeedback::DropCoins(Vector3 uiPos, int count) {
    const Vector3 target = CounterPos();
    for (GameObject* coin : coins_) {
        if (count <= 0) break;
        // Coins still flying are skipped without using up the count. With 16 sprites and 10 in
        // flight, a drop of 8 shows 6 coins and the other 2 are not drawn.
        if (coin->activeSelf()) continue;
        --count;
        Transform* t = coin->transform();
        coin->SetActive(true);
        t->SetPosition(uiPos);
        t->SetLocalScale(Vector3::one());
        // The offset is in design units, so the world scale converts it. A random value of 0.5
        // gives 40 + 20 = 60 units, which at scale 0.5 moves the coin by 30.
        const Vector3 burst = uiPos + Vector3{40 + 40 * Random::value(), 40 + 40 * Random::value(), 0} * t->lossyScale().x;
        // The callback runs 1.2 seconds later and may outlast the coin, so it holds a Ref and
        // checks it instead of keeping the raw pointer.
        Ref<GameObject> live(coin);
        auto seq = Tweens::NewSequence();
        seq->Append(Tweens::Move(t, burst, 0.6f)->SetEase(Ease::OutExpo))
            ->Append(Tweens::Move(t, target, 0.6f))
            ->AppendCallback([live] {
                if (GameObject* c = live.get()) c->SetActive(false);
            });
        seq->SetTarget(coin);
    }
}

void RaceDropFeedback::ShowLabel(const std::string& text) {
    if (!label_) return;
    GameObject* go = label_->gameObject();
    label_->SetText(text);
    go->SetActive(true);
    Transform* t = go->transform();
    Tweens::KillTarget(t);
    // Starting from zero makes the label grow to 1.2, settle at 1, wait and shrink away. With the
    // default labelSeconds that is 0.15 + 0.15 + 1.2 + 0.2 = 1.7 seconds.
    t->SetLocalScale(Vector3::zero());
    Ref<GameObject> live(go);
    auto seq = Tweens::NewSequence();
    seq->Append(Tweens::Scale(t, 1.2f, 0.15f))
        ->Append(Tweens::Scale(t, 1.0f, 0.15f))
        ->AppendInterval(labelSeconds)
        ->Append(Tweens::Scale(t, 0.0f, 0.2f))
        ->AppendCallback([live] {
            if (GameObject* g = live.get()) g->SetActive(false);
        });
    seq->SetTarget(go);
}
