/*
 * Takes the coin off the road and plays a burst on the car that took it; the value, the flying
 * coin and the sound follow only when that car is the player's.
 */
#include "props/pickups/CoinProp.h"

#include "audio/AudioManger.h"
#include "props/PropControl.h"
#include "props/pickups/DropItemManage.h"
#include "race/cars/CarMove.h"
#include "race/scenes/RaceHooks.h"

void CoinProp::GetItem(PropControl* propCon) {
    if (!propCon) return;  // the magnet only brings it to the car
    // Read before TakeOff, so the flying coin starts from where the coin lay.
    const Vector3 at = transform()->position();
    TakeOff();
    propCon->item = this;
    if (Transform* car = propCon->transform())
        RaceHooks::PlaySceneParticle("FX_jinbi01_hg", car->position() + car->forward() * 3.5f, car, 0);
    if (!propCon->isPlayer) return;
    AddValueByID();
    if (DropItemManage* drop = DropItemManage::Instance) drop->DropCoin(at, 1);
    if (AudioManger* audio = AudioManger::Instance())
        audio->PlaySound(coinType == CoinType::Big ? SoundName::GetCoin : SoundName::Get);
}
