// Every prop in action in the race scene with its looks, on SDL's offscreen GL
// driver: the pooled objects carry their models (and the car-borne states
// their effects) while they fly, and, with MK_SCREENSHOT_DIR set, each moment
// is written out as prop_<name>.png to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/pools/SpawnPool.h"
#include "platform/render/GlWindow.h"
#include "platform/render/OffscreenGl.h"
#include "platform/render/Renderer.h"
#include "props/PropControl.h"
#include "props/PropItems.h"
#include "race/cars/CarMove.h"
#include "race/flow/CarManager.h"
#include "race/flow/GameController.h"
#include "race/flow/GameData.h"
#include "race/presentation/CarCameraFollow.h"
#include "race/presentation/CarParticleControl.h"
#include "race/scenes/RaceScenes.h"
#include "race/support/RaceFlowFixture.h"
#include "race/support/RaceLooksWindow.h"
#include "support/GlContextRequirement.h"

namespace {
class PropShotsTest : public RaceLooksWindow<RaceFlowFixture> {
protected:
    void Run(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    void Shot(const std::string& name) { SaveShot("prop_" + name + ".png"); }
    // Live objects of a template that draw something.
    int Drawn(const char* templateName) {
        // Launched objects sit under the pool's node, car-borne ones under the car.
        int n = 0;
        for (Transform* parent : {PropItems::ItemPool()->transform(), player()->transform()})
            for (int i = 0; i < parent->childCount(); ++i) {
                GameObject* o = parent->GetChild(i)->gameObject();
                if (o->name() == templateName && o->activeInHierarchy() &&
                    !o->GetComponentsInChildren<Renderer>().empty())
                    ++n;
            }
        return n;
    }
};

struct PropShot {
    PropType type;
    float after;           // seconds from the use to the picture
    const char* drawn;     // a pool object that must show its model then, or null
    CarParticleType fx;    // else an effect on the car
};

TEST_F(PropShotsTest, EveryPropShowsItsModelOrEffectInTheRace) {
    SelectLevel(1);
    BuildRace();
    CarCameraFollow* camera = CarCameraFollow::Instance;
    camera->isStartRun = true;
    camera->SetupStartPos();
    GameController::Instance->StartGo();
    Run(2.0f);
    PropControl* me = player()->propCon;
    const PropShot shots[] = {
        {PropType::Missile, 0.45f, PropItems::kMissile, {}},
        {PropType::GreenTurtleShell, 0.3f, PropItems::kGreenShell, {}},
        {PropType::RedTurtleShell, 0.3f, PropItems::kRedShell, {}},
        {PropType::Mine, 0.85f, PropItems::kMine, {}},
        {PropType::FlyBmob, 0.6f, PropItems::kFlyBomb, {}},
        {PropType::BananaPeel, 0.2f, PropItems::kBanana, {}},
        {PropType::FireBall, 0.5f, PropItems::kFireBall, {}},
        {PropType::Gloves, 0.5f, PropItems::kGloves, {}},
        {PropType::Lighting, 0.3f, PropItems::kLighting, {}},
        {PropType::Shield, 0.3f, nullptr, CarParticleType::Shield},
        {PropType::SpeedAdd, 0.4f, nullptr, CarParticleType::SpeedUp},
        {PropType::SpeedUp, 0.4f, nullptr, CarParticleType::SpeedUp},
        {PropType::Mushroom, 0.5f, nullptr, CarParticleType::Mushroom},
        {PropType::ShapeShift, 1.2f, nullptr, CarParticleType::ShapeSpeedUp},
    };
    for (const PropShot& s : shots) {
        SCOPED_TRACE(EnumName(s.type));
        // The field starts close together: a missile would home in on the car
        // just ahead at once, so the player drops back to watch it fly.
        if (s.type == PropType::Missile) player()->moveLen -= 60;
        // A peel stays where it was dropped, behind the camera: the nearest
        // rival ahead drops this one, on the road the player looks at.
        PropControl* user = me;
        if (s.type == PropType::BananaPeel)
            for (CarMove* car : cars()->carMoveList)
                if (car != player() && car->moveLen > player()->moveLen &&
                    (user == me || car->moveLen < user->carMove->moveLen))
                    user = car->propCon;
        user->UsePropByType(s.type);
        Run(s.after);
        if (s.drawn)
            EXPECT_GT(Drawn(s.drawn), 0);
        else
            EXPECT_TRUE(player()->carParticleCon->IsPlaying(s.fx));
        Shot(std::string(EnumName(s.type)));
        Run(1.0f);  // the next one joins what is still running, as in a race
    }
}
}  // namespace
