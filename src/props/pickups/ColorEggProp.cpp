/*
 * Takes the egg off the road, counts it and gives the feedback without looking at who touched it,
 * so a null PropControl needs no check.
 */
#include "props/pickups/ColorEggProp.h"

#include "audio/AudioManger.h"
#include "foundation/GlobalConst.h"
#include "props/pickups/DropItemManage.h"
#include "race/flow/GameData.h"

void ColorEggProp::Init() {
    PropsBase::Init();
    // Tested after the base Init, because ItemBase's Init switches an inactive object on and would
    // undo the hiding.
    if (GlobalConst::seams.payVersionType && GlobalConst::seams.payVersionType() == kShenHePayVersion)
        gameObject()->SetActive(false);
}

void ColorEggProp::GetItem(PropControl*) {
    TakeOff();
    if (GameData* data = GameData::Instance) ++data->curEggCount;
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(SoundName::GetCoin);
    if (DropItemManage* drop = DropItemManage::Instance) drop->ShowGetColorEgg();
}
