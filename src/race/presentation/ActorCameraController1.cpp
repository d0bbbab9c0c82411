/*
 * Sets the showcase camera's drawing depth, finding the camera on demand so that a call before
 * Start works too.
 */
#include "race/presentation/ActorCameraController1.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void ActorCameraController1::Start() {
    actorCamera = GetComponent<Camera>();
}

void ActorCameraController1::SetCameraDepth(int depth) {
    if (!actorCamera) actorCamera = GetComponent<Camera>();
    if (actorCamera) actorCamera->depth = static_cast<float>(depth);
}
