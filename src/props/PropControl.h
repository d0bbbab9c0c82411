#pragma once
// Every racing car's prop holder: the prop it holds, what each prop does when
// the car uses it (a timed state on the car, or projectiles and traps from the
// "ItemPool"), the hits other cars' props deal it, the short invincibility after
// a hit, the robot form and an opponent's automatic use.
//
// Every timed state and delayed launch counts physics steps of unpaused race
// (GameData.IsPause freezes them) in FixedUpdate, so a race is the same step for
// step and a step allocates nothing. Deactivating the car stops them all without
// their end actions, as timed steps end with their object.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "props/PropType.h"

class CarMove;
class CarParticleControl;
class GameObject;
class ItemBase;
class Material;
class Renderer;
class SpawnPool;
class Transform;

class PropControl : public Component {
public:
    PropControl() { executionOrder = 12; }  // after the car moved, before projectiles

    bool isPlayer = false;
    CarMove* carMove = nullptr;
    CarParticleControl* carParticleControl = nullptr;
    GameObject* magnetCheckGO = nullptr;  // the player's "MagnetCheck" child; none on opponents
    SpawnPool* itemPool = nullptr;
    ItemBase* item = nullptr;  // the pick-up last touched (set by the pick-up)

    bool isSpeedUp = false;
    float speedUpTime = 0;  // seconds left
    bool isSpeedAdd = false;
    float speedAddTime = 0;
    bool isMagnet = false;
    float magnetTime = 0;
    bool isShield = false;
    float shieldTime = 0;
    bool isFireBall = false;  // kept by FireBallBehaviour
    bool isGlove = false;     // kept by GlovesBehaviour
    bool isMushroom = false;
    float mushroomTime = 0;
    float cuttleFishTime = 0;  // the ink overlay, player only
    bool isInvincible = false;
    float invincibleTime = 2.6f;  // seconds
    float colorA = 1.0f;          // alpha of the blink tint
    // Looked up on the first invincibility: every renderer of the car model.
    std::vector<Renderer*> carMeshRenderer;
    std::vector<Material*> carMaterials;
    Transform* carTrans = nullptr;         // the kart model
    Transform* shapeShiftTrans = nullptr;  // the robot model
    bool isShapeShift = false;
    float shapeShftTime = 0;
    int curHavePropId = 0;  // a PropType value; 0: none
    int incomingMissiles = 0;  // missiles flying at this car now (kept by them)

    // Figures of the launches (the design's fixed values).
    static constexpr float kInvincibleTime = 2.6f;
    static constexpr float kInvincibleDelay = 0.8f;  // before the blink and the countdown
    static constexpr float kMissileInterval = 0.5f;
    static constexpr int kFlyBombVolleys = 10;
    static constexpr float kFlyBombInterval = 0.5f;
    static constexpr float kShellSpeedFactor = 2.6f;
    static constexpr float kLaunchAhead = 5;  // projectiles start this far ahead of the car
    static constexpr float kMushroomScale = 1.8f;
    static constexpr float kScaleSeconds = 0.3f;

    // Takes the pool, the car's movement and effects and (player) "MagnetCheck".
    void Init();

    void GetProp(int propId);
    void UseCurProp();
    void UsePropByType(PropType propType);

    void StartSpeedUp(float lastTime);
    void StartSpeedAdd(float lastTime);
    void StartMagnet(float lastTime);
    void StartShield(float lastTime);
    void StartMushroom(float lastTime);
    void StartFireBall(float lastTime);
    void StartShapeShift(float lastTime);
    void StartGloves();
    void StartMissile(int missileCount);
    void StartFlyBomb(int bombCount);
    void StartGreenTurtleShell();
    void StartRedTurtleShell();
    void StartBananaPeel();
    void StartMine();
    void StartLighting();
    void StartCuttleFish();
    void StopShield();
    void StartInvincible();
    void ChangeToCar();

    void MissileHit();
    void FlyBombHit();
    void FireBallHit();
    void MushroomHit();
    void GlovesHit();
    void SlipHit();
    void LightingHit();
    void TurtleShellHit();
    void MineHit();
    void CuttleFishHit();

    // The lateral start of a red shell volley for a car at `xOffset`.
    static float RedShellStartOffset(float xOffset);
    // Whether the automatic use of an opponent is waiting (tests, autoplay).
    bool AutoUsePending() const { return autoUse_.on; }
    // Whether any timed state, launch or countdown of this car is running.
    bool AnyTimerRunning() const;

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    struct StepTimer {
        bool on = false;
        float left = 0;  // seconds
    };
    // One of the hit handlers' common start: false when the hit is ignored or
    // only breaks the shield.
    bool TakeHit(bool guardInvincible);
    void CountBeHit();
    void EndSpeedUp();
    void EndSpeedAdd();
    void EndMagnet();
    void EndShield();
    void EndMushroom();
    void SetScale(float scale);
    void StepTimers(float step);
    void StepShapeShift(float step);
    void StepInvincible(float step);
    void FireMissile();
    void FireFlyBombVolley();
    void FinishToCar();
    void ShowBoost(bool on, bool lockButtons);
    void FindCarMaterials();
    void WriteBlinkColor();
    Transform* SpawnItem(const char* templateName);
    Transform* FindAttached(const char* name) const;
    Transform* AttachBehind(const char* templateName);
    // The kart and robot models of this car from the racer manager, once.
    bool FindModels();
    void StepBlink(float step);
    void StepScale(float step);

    StepTimer speedUp_, speedAdd_, magnet_, shield_, mushroom_, ink_;
    StepTimer invincibleDelay_, invincible_;
    StepTimer shapeOpen_, shapeCountdown_, shapeBack_;
    StepTimer missile_, flyBomb_, lightingFlash_, lightingStrike_, autoUse_;
    StepTimer scaleAnim_;
    float scaleFrom_ = 1, scaleTo_ = 1;
    float blinkClock_ = -1;  // seconds into the blink; < 0: none
    int missilesLeft_ = 0;
    int missileIndex_ = 0;
    std::array<CarMove*, 4> missileTargets_{};
    int flyBombVolleysLeft_ = 0;
    int flyBombCount_ = 0;
    bool materialsFound_ = false;
    bool inited_ = false;
};
