/*
 * Hides the marker and reports its step when the player's car arrives; opponents and carless calls
 * leave it standing.
 */
#include "props/pickups/GuideItem.h"

#include "platform/core/GameObject.h"
#include "props/PropControl.h"

void GuideItem::GetItem(PropControl* propCon) {
    if (!propCon || !propCon->isPlayer) return;
    gameObject()->SetActive(false);
    if (onReached) onReached(curStep);
}
