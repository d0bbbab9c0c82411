/*
 * Gives the touching car a prop, hides the box and brings it back after a countdown. GetItem
 * starts the countdown in returnIn_, which also blocks further takes, and Update runs it down and
 * then disables the component. Only the children are hidden, the trigger among them; the root
 * stays active so that the countdown goes on.
 */
#include "props/pickups/RandomProp.h"

#include "audio/AudioManger.h"
#include "platform/core/Time.h"
#include "props/PropControl.h"
#include "props/pickups/DropItemManage.h"
#include "race/cars/CarMove.h"
#include "race/flow/GameData.h"
#include "race/presentation/CarParticleControl.h"

void RandomProp::ShowChildren(bool show) {
    for (auto& child : gameObject()->children())
        if (child->activeSelf() != show) child->SetActive(show);
}

void RandomProp::Reset() {
    PropsBase::Reset();
    // PropsBase::Reset makes the item absorbable, so this has to come after it.
    isCanBeAbsorb = false;
    carParticleCon = nullptr;
    // A fixed prop must be set after Reset, or it is lost and the prop is drawn at random.
    propId = 0;
    returnIn_ = 0;
}

void RandomProp::Init() {
    PropsBase::Init();
    ShowChildren(true);
    returnIn_ = 0;  // a pending return is dropped
    SetFrameWork(false);
}

void RandomProp::GetItem(PropControl* propCon) {
    if (!propCon || returnIn_ > 0) return;
    ShowChildren(false);
    int prop = propId;
    if (prop == 0) prop = DropItemManage::Instance ? DropItemManage::Instance->GetRandomPropId(propCon->isPlayer)
                                                   : DropItemManage::kFallbackPropId;
    // From here id names the granted prop; templateId still names the box.
    id = prop;
    propCon->item = this;
    propCon->GetProp(prop);
    carParticleCon = propCon->carMove ? propCon->carMove->carParticleCon : nullptr;
    if (carParticleCon) carParticleCon->PlayParticle(CarParticleType::RandomProp, true, kParticleSeconds);
    if (propCon->isPlayer)
        if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(SoundName::GetScore);
    returnIn_ = kReturnSeconds;
    SetFrameWork(true);
}

void RandomProp::Update() {
    if (returnIn_ <= 0) {
        SetFrameWork(false);
        return;
    }
    if (!GameData::IsRunning()) return;
    returnIn_ -= Time::deltaTime();
    if (returnIn_ <= 0) {
        returnIn_ = 0;
        ShowChildren(true);
        SetFrameWork(false);
    }
}
