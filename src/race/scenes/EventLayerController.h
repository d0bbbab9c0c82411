#pragma once
// Decides which UI layer receives touches by setting the touch masks of the UI
// camera and the dialog cameras (the toolkit's UI cameras, and the touch
// stand-ins the race display reads while it has no camera of its own). One per scene; the scene's UI manager calls
// Init at set-up and SetEventLayer whenever a module is shown or hidden.
#include <optional>

#include "platform/core/Component.h"
#include "race/scenes/EventLayer.h"
#include "foundation/UISceneModuleType.h"

class UITouchCamera;
class UICamera;
class GameObject;

class EventLayerController : public Component {
public:
    static inline EventLayerController* Instance = nullptr;

    UITouchCamera* UICamera = nullptr;
    UITouchCamera* DialogCamera1 = nullptr;
    UITouchCamera* DialogCamera2 = nullptr;
    GameObject* CameraObj = nullptr;  // scratch while looking the cameras up
    // The toolkit cameras on the same objects, when the scene's UI has them.
    ::UICamera* uiCamera = nullptr;
    ::UICamera* dialogUICamera1 = nullptr;
    ::UICamera* dialogUICamera2 = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // UICamera defaults to the touch camera on this object; the dialog cameras to
    // those on the objects named "DialogCamera1" and "DialogCamera2", if any;
    // the toolkit cameras likewise.
    void Init();
    void SetEventLayer(EventLayer layer);
    // Modules outside the table leave the masks as they are.
    void SetEventLayer(UISceneModuleType module);

    static int MaskOf(EventLayer layer);
    // The layer a module's screens live on; none for the modules that keep the mask.
    static std::optional<EventLayer> LayerOf(UISceneModuleType module);
};
