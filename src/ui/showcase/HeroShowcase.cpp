/*
 * Shows one of several character models as a live picture inside the UI. Each showcase owns a
 * stage far from the scene, with a turntable, a camera and sometimes a light; the camera films
 * into a render texture that the UIRawImage displays. SetModels fills the entries, ShowIndex picks
 * the one that is active and frames it, and the updates turn the table, play out the drop and keep
 * the texture at the picture's size. Enabling and disabling the showcase switches the stage and
 * the idle timer with it.
 */
#include "ui/showcase/HeroShowcase.h"

#include <algorithm>
#include <cmath>

#include "data/ModelData.h"
#include "foundation/GlobalConst.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Prefabs.h"
#include "platform/ui/UIRawImage.h"
#include "race/presentation/AnimatorManager.h"
#include "race/presentation/looks/RaceLooks.h"
#include "race/scenes/RaceScenes.h"

namespace {
constexpr const char* kIdleInvoke = "PlayModelAnim";
// Far below every road and scenery, so no race camera ever sees a stage.
constexpr float kStageDepth = -4000;
// Stage n stands at x = 200 * n, so the fourth one (index 3) is at 600; the gap is twice the stage
// camera's far plane of 100.
constexpr float kStageSpacing = 200;
constexpr float kStartAngle = 215;  // a three-quarter front view when it comes on
int g_stages = 0;                   // stages made in this process: each gets its own place

// False without a render system or with the null backend; a stage then gets its turntable and
// models but no camera, light or texture.
bool GlRenderer() {
    RenderSystem* rs = RenderSystem::Get();
    return rs && !rs->nullBackend();
}

// Joins the world boxes of the renderers under root. The first box is copied rather than merged,
// so whatever out held before does not widen the result; with no usable box it returns false and
// leaves out untouched.
bool Bounds3(GameObject* root, Bounds& out) {
    bool any = false;
    for (Renderer* r : root->GetComponentsInChildren<Renderer>()) {
        Bounds b;
        if (!r->GetWorldBounds(b)) continue;
        if (!any) {
            out = b;
            any = true;
        } else {
            out.Encapsulate(b.min());
            out.Encapsulate(b.max());
        }
    }
    return any;
}
}  // namespace

HeroShowcase* HeroShowcase::Create(Transform* uiParent, Vector2 size, std::string_view name) {
    GameObject* go = GameObject::Create(std::string(name), uiParent);
    if (uiParent) go->SetLayer(uiParent->gameObject()->layer());
    auto* image = go->AddComponent<UIRawImage>();
    image->SetSize(size.x, size.y);
    image->color = {1, 1, 1, 1};
    // The UI samples a render texture the way the camera wrote it: no flip.
    image->uvRect = {0, 0, 1, 1};
    auto* showcase = go->AddComponent<HeroShowcase>();
    showcase->image_ = image;
    // The counter only goes up, so the place of a destroyed stage is not used again.
    showcase->BuildStage(g_stages++);
    // Made under a hidden screen, its OnEnable has not run and OnDisable will not
    // until it was shown: the stage waits switched off rather than filming into
    // a picture nobody sees.
    if (!go->activeInHierarchy())
        if (GameObject* stage = showcase->stage_.get()) stage->SetActive(false);
    return showcase;
}

void HeroShowcase::BuildStage(int index) {
    // Created without a parent, so the UI's scale and position do not affect it; in return
    // OnDestroy has to remove it explicitly.
    GameObject* stage = GameObject::Create("ShowcaseStage");
    stage->SetLayer(kRenderLayer);
    stage->transform()->SetPosition({kStageSpacing * static_cast<float>(index), kStageDepth, 0});
    stage_ = stage;
    GameObject* table = GameObject::Create("Turntable", stage->transform());
    table->SetLayer(kRenderLayer);
    turntable_ = table->transform();
    angle_ = kStartAngle;
    turntable_->SetLocalRotation(Quaternion::Euler(0, angle_, 0));
    // With camera_ left null, Frame and FitTexture return early, and the picture is switched off
    // because nothing would fill it.
    if (!GlRenderer()) {
        if (image_) image_->SetEnabled(false);
        return;
    }
    GameObject* camObject = GameObject::Create("ShowcaseCamera", stage->transform());
    camObject->SetLayer(kRenderLayer);
    camera_ = camObject->AddComponent<Camera>();
    camera_->clearFlags = CameraClearFlags::SolidColor;
    // Zero alpha keeps the texture transparent wherever the model does not cover it.
    camera_->backgroundColor = {0, 0, 0, 0};
    camera_->cullingMask = LayerMask::Of(kRenderLayer);
    camera_->fieldOfView = fieldOfView;
    camera_->nearClipPlane = 0.1f;
    camera_->farClipPlane = 100;
    camera_->depth = -50;  // before the screen's cameras; it draws only into its texture
    // The renderer lights with the brightest light of the scene: a stage in the
    // race scene keeps the race's sun, one in the menus brings its own (each
    // stage: another screen's stage may be switched off while this one shows).
    if (GlobalConst::SceneName != SceneType::GameScene) {
        GameObject* lightObject = GameObject::Create("ShowcaseLight", stage->transform());
        light_ = lightObject->AddComponent<Light>();
        light_->intensity = 0.9f;
        lightObject->transform()->SetRotation(Quaternion::Euler(42, -35, 0));
    }
    FitTexture();
}

// Returns an object in any case: an id that throws, a missing prefab or a failed instantiation
// ends in an empty one named after the type, such as Model_12 for id 1203. That way entries keep
// the same indices as the ids passed to SetModels.
GameObject* HeroShowcase::MakeModel(int modelId) {
    std::string prefab;
    try {
        prefab = ModelData::Instance().GetPrefabName(ModelData::GetValidId(modelId));
    } catch (const std::exception& e) {
        Log::Warning("UI", std::string("showcase: ") + e.what());
    }
    GameObject* model = nullptr;
    const std::string path = "Characters/" + prefab;
    if (!prefab.empty() && RaceScenes::withLooks) RaceLooks::RegisterAll();  // idempotent
    if (!prefab.empty() && Prefabs::Exists(path)) model = Prefabs::Instantiate(path, turntable_);
    // Stays true once any real model was made, even if later ones are empty objects.
    withModels_ = withModels_ || model;
    if (!model) model = GameObject::Create("Model_" + std::to_string(modelId / 100), turntable_);
    model->transform()->SetLocalPosition({0, 0, 0});
    model->transform()->SetLocalRotation(Quaternion::identity());
    model->transform()->SetLocalScale(Vector3::one());
    // The stage camera draws only kRenderLayer, so child objects left on their prefab's layer
    // would be absent from the picture.
    model->SetLayerRecursively(kRenderLayer);
    model->SetActive(false);
    return model;
}

// Rebuilds the entries in the order of the ids, reusing a model when the id without its last two
// digits matches: 1203 and 1207 are both type 12. Whatever is left in the old list afterwards is
// destroyed.
void HeroShowcase::SetModels(const std::vector<int>& modelIds) {
    std::vector<Entry> next;
    next.reserve(modelIds.size());
    for (int id : modelIds) {
        Entry e;
        e.modelId = id;
        // A type's model stays when only its level changed.
        auto same = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& old) {
            return old.model.get() && old.modelId / 100 == id / 100;
        });
        if (same != entries_.end()) {
            e.model = same->model;
            e.anim = same->anim;
            // Emptying the old reference saves the reused model from the destroy loop below and
            // from a second match; another id of the same type gets a model of its own.
            same->model = Ref<GameObject>();
        } else {
            GameObject* model = MakeModel(id);
            e.model = model;
            e.anim = model->GetComponent<AnimatorManager>();
            if (!e.anim) e.anim = model->AddComponent<AnimatorManager>();
            e.anim->Init();
        }
        next.push_back(std::move(e));
    }
    for (Entry& old : entries_)
        if (GameObject* go = old.model.get()) GameObject::Destroy(go);
    entries_ = std::move(next);
    // An index that is still in range is kept, but a newly made model there stays inactive until
    // ShowIndex is called.
    if (shown_ >= Count()) shown_ = -1;
}

int HeroShowcase::modelIdAt(int index) const {
    return index >= 0 && index < Count() ? entries_[static_cast<size_t>(index)].modelId : 0;
}

GameObject* HeroShowcase::Model(int index) const {
    return index >= 0 && index < Count() ? entries_[static_cast<size_t>(index)].model.get() : nullptr;
}

// The animator sits on the model, so it is handed out only while the model is alive.
AnimatorManager* HeroShowcase::Anim(int index) const {
    return Model(index) ? entries_[static_cast<size_t>(index)].anim : nullptr;
}

// An index outside the list, such as -1, hides all models and stops the idle timer. With drop set
// the model starts at dropHeight, and Update lowers it over dropSeconds.
void HeroShowcase::ShowIndex(int index, bool drop) {
    shown_ = index >= 0 && index < Count() ? index : -1;
    for (int i = 0; i < Count(); ++i)
        if (GameObject* m = Model(i)) m->SetActive(i == shown_);
    GameObject* model = Model(shown_);
    if (!model) {
        StopIdleTimer();
        return;
    }
    model->transform()->SetLocalPosition({0, drop ? dropHeight : 0, 0});
    dropLeft_ = drop ? dropSeconds : 0;
    Frame(model);
    RestartIdleTimer();
}

void HeroShowcase::Frame(GameObject* model) {
    if (!camera_) return;
    Bounds b;
    // A model without bounds is framed as a box 1.6 high standing on its origin.
    if (!Bounds3(model, b)) b = {model->transform()->position() + Vector3{0, 0.8f, 0}, {1.2f, 0.8f, 1.2f}};
    // The model turns: frame the circle its footprint sweeps, not today's box.
    const Vector3 pivot = turntable_->position();
    const float dx = std::max(std::fabs(b.min().x - pivot.x), std::fabs(b.max().x - pivot.x));
    const float dz = std::max(std::fabs(b.min().z - pivot.z), std::fabs(b.max().z - pivot.z));
    // Measured from the pivot to the farthest corner: a box reaching 1 in x and 0.5 in z sweeps a
    // radius of about 1.12.
    const float radius = std::sqrt(dx * dx + dz * dz);
    const float halfHeight = b.extents.y;
    const Vector3 centre{pivot.x, b.center.y, pivot.z};
    const float aspect = textureHeight_ > 0 ? static_cast<float>(textureWidth_) / textureHeight_ : 1.0f;
    // Tangent of half the vertical view angle; a smaller framing value moves the camera back and
    // leaves more margin.
    const float tanV = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f) * framing;
    const float tanH = tanV * aspect;
    // The tighter of height and width decides, and adding the radius makes the near edge of the
    // circle fit too. With half height 0.8, radius 1, tanV 0.2 and aspect 2 the two needs are 4
    // and 2.5, so the camera stands 5 away.
    const float distance = std::max(halfHeight / tanV, radius / tanH) + radius;
    const Vector3 dir = viewDirection.normalized();
    camera_->fieldOfView = fieldOfView;
    Transform* ct = camera_->transform();
    ct->SetPosition(centre - dir * distance);
    ct->SetRotation(Quaternion::LookRotation(dir, Vector3::up()));
}

// Called every LateUpdate, so it makes a new texture only when the size changed. An image 400 wide
// at scale 0.5 gets 200 pixels; the clamp keeps a collapsed image at 16, and fabs allows for
// mirrored parents.
void HeroShowcase::FitTexture() {
    if (!camera_ || !image_) return;
    const Vector3 scale = transform()->lossyScale();
    const int w = std::clamp(static_cast<int>(std::lround(image_->width * std::fabs(scale.x))), 16, 4096);
    const int h = std::clamp(static_cast<int>(std::lround(image_->height * std::fabs(scale.y))), 16, 4096);
    if (w == textureWidth_ && h == textureHeight_) return;
    textureWidth_ = w;
    textureHeight_ = h;
    auto texture = RenderTexture::Create(w, h, 24);
    camera_->targetTexture = texture;
    image_->texture = texture;
    // The aspect may have changed with the size, and the camera distance depends on it.
    if (GameObject* model = Model(shown_)) Frame(model);
}

void HeroShowcase::PlayShowAnimation() {
    if (AnimatorManager* anim = Anim(shown_)) {
        anim->Show();
        ++showsPlayed_;
    }
}

// Cancels first so that two timers never run side by side. The period is drawn once per restart
// and then repeats unchanged, with the first animation played without delay. While the showcase is
// hidden nothing starts; OnEnable calls this again.
void HeroShowcase::RestartIdleTimer() {
    CancelInvoke(kIdleInvoke);
    if (!idleAnimations || !Model(shown_) || !gameObject()->activeInHierarchy()) return;
    const float period = Random::Range(idleMinSeconds, idleMaxSeconds);
    InvokeRepeating(kIdleInvoke, 0, period, [this] { PlayShowAnimation(); });
}

void HeroShowcase::StopIdleTimer() { CancelInvoke(kIdleInvoke); }

void HeroShowcase::Update() {
    // Unscaled time keeps the table turning and the drop falling while game time is slowed or
    // stopped.
    const float dt = Time::unscaledDeltaTime();
    if (turntable && turntable_) {
        angle_ = std::fmod(angle_ + turnDegreesPerSecond * dt, 360.0f);
        turntable_->SetLocalRotation(Quaternion::Euler(0, angle_, 0));
    }
    // Falls at constant speed: with a quarter of dropSeconds left the model is at a quarter of
    // dropHeight. Clamping at zero makes the last step land exactly on the turntable.
    if (dropLeft_ > 0) {
        dropLeft_ = std::max(0.0f, dropLeft_ - dt);
        if (GameObject* m = Model(shown_))
            m->transform()->SetLocalPosition({0, dropHeight * (dropSeconds > 0 ? dropLeft_ / dropSeconds : 0), 0});
    }
}

void HeroShowcase::LateUpdate() { FitTexture(); }

void HeroShowcase::OnEnable() {
    // stage_ can still be empty here, because Create adds the component before it calls
    // BuildStage.
    if (GameObject* stage = stage_.get()) stage->SetActive(true);
    if (Model(shown_)) RestartIdleTimer();
}

void HeroShowcase::OnDisable() {
    // The stage films only while its picture is up, and its picture's GPU copy
    // goes with it: the camera fills it again before the image is next drawn.
    StopIdleTimer();
    if (GameObject* stage = stage_.get()) stage->SetActive(false);
    if (camera_ && camera_->targetTexture) camera_->targetTexture->gpu.reset();
}

void HeroShowcase::OnDestroy() {
    if (GameObject* stage = stage_.get()) GameObject::Destroy(stage);
}
