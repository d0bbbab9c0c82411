/*
 * Builds the table of sound effects, pairing each id with a loudness target, a loop flag and a
 * function that synthesises it. Nothing is synthesised while the table is built: Mono only wraps
 * the function, and the sound is made when a recipe's make is called. Single effects are listed
 * first, then families whose ids are put together in loops from a character, a number or a voice.
 * The ids are plain text, so a changed spelling here is a changed id for whoever looks the sound
 * up.
 */
#include "Catalogue.h"

#include "SfxParts.h"

namespace {
using dsp::Buffer;
using dsp::Stereo;

// The lambda keeps its own copy of make, so a recipe stays valid after this call returns. The
// samples go into the left channel, and the empty right one marks the sound as mono.
SoundRecipe Mono(std::string id, double db, std::function<Buffer()> make, bool loop = false) {
    return {std::move(id), "Sound", db, loop, [make] { return Stereo{make(), {}}; }};
}
}  // namespace

// Loudness targets: everyday feedback around -16 dBFS, big impacts a little
// louder, sustained loops and voices under the action, the empty-slot tap faint.
std::vector<SoundRecipe> SoundEffects() {
    using namespace sfx;
    // Recipes take no arguments, so a synthesiser that needs some is wrapped in a lambda that
    // fixes them. Only the Engine rows and Drifting pass true and loop.
    std::vector<SoundRecipe> list = {
        Mono("ButtonClick", -17, ButtonClick),
        Mono("CloseBtClick", -17, CloseBtClick),
        Mono("UpgredeUi", -16, UpgredeUi),
        Mono("UpgradeJijia", -16, UpgradeJijia),
        Mono("UpgredeMidLevel", -16, UpgredeMidLevel),
        Mono("UpgredeMaxLevel", -15, UpgredeMaxLevel),
        Mono("CashMachine", -16, CashMachine),
        Mono("CoinCollision", -17, CoinCollision),
        Mono("Lose", -16, Lose),
        Mono("Star", -16, Star),
        Mono("WinCheer", -16, WinCheer),
        Mono("Win", -15, Win),
        Mono("GetCoin", -18, GetCoin),
        Mono("GetScore", -17, GetScore),
        Mono("Bang", -14, Bang),
        Mono("Magnet", -17, Magnet),
        Mono("Shield", -16, Shield),
        Mono("ShieldBroken", -15, ShieldBroken),
        Mono("Jump", -16, Jump),
        Mono("Transmit", -16, Transmit),
        Mono("CompleteLevel", -16, CompleteLevel),
        Mono("CountDown", -15, CountDown),
        Mono("StartGo", -14, StartGo),
        Mono("Bomb", -13, Bomb),
        Mono("ChangeRobot", -15, ChangeRobot),
        Mono(
            "Engine_High", -20, [] { return Engine(118, false, 901); }, true),
        Mono(
            "Engine_Limiter", -20, [] { return Engine(131, true, 902); }, true),
        Mono(
            "Engine_Middle", -20, [] { return Engine(72, false, 903); }, true),
        Mono("Null", -28, Null),
        Mono("Explosion", -13, Explosion),
        Mono("Fuelout", -16, Fuelout),
        Mono("IndoorDoctor", -17, IndoorDoctor),
        Mono("HitBomb", -13, HitBomb),
        Mono("Warming", -17, Warming),
        Mono("Shooting", -15, Shooting),
        Mono("LeftFoot", -16, [] { return Foot(true); }),
        Mono("RightFoot", -16, [] { return Foot(false); }),
        Mono("FlyBoost", -15, FlyBoost),
        Mono("GetExp", -17, GetExp),
        Mono("MissileExplode", -13, MissileExplode),
        Mono("SpeedUp", -15, SpeedUp),
        Mono("CuttleFish", -16, CuttleFish),
        Mono("FireBall", -15, FireBall),
        Mono("Mushroom", -16, Mushroom),
        Mono("BananaSlip", -16, BananaSlip),
        Mono("ShellShoot", -16, ShellShoot),
        Mono("ShellHit", -15, ShellHit),
        Mono("ShapeShift", -16, ShapeShift),
        Mono("CarCrash", -13, CarCrash),
        Mono("CarCrashFly", -13, CarCrashFly),
        Mono("Lighting", -13, Lighting),
        Mono("Drifting", -20, Drifting, true),
        Mono("Stun", -16, Stun),
        Mono("LastLap", -15, LastLap),
        Mono("CommonGift", -17, CommonGift),
    };
    const char* characters[5] = {"Lumo", "Mirel", "Rusk", "Wenna", "Yarro"};
    // The index chooses both the name and the sound, so the order of the names matters: c = 2
    // gives SkillRusk and ChangeRusk, each made with 2. It is captured by value because the
    // recipes run after this loop has ended.
    for (int c = 0; c < 5; ++c) {
        list.push_back(Mono(std::string("Skill") + characters[c], -15, [c] { return Skill(c); }));
        list.push_back(Mono(std::string("Change") + characters[c], -15, [c] { return Change(c); }));
    }
    // Both ends are included: Get0 to Get14 makes 15 ids, and the loop after it makes six.
    for (int i = 0; i <= 14; ++i)
        list.push_back(Mono("Get" + std::to_string(i), -18, [i] { return GetChain(i); }));
    for (int i = 0; i <= 5; ++i)
        list.push_back(Mono("GetPower" + std::to_string(i), -17, [i] { return GetPowerChain(i); }));
    for (bool female : {false, true}) {
        const char* g = female ? "Female" : "Male";
        list.push_back(Mono(std::string("Fly") + g, -15, [female] { return Fly(female); }));
        list.push_back(Mono(std::string("SecondJump") + g, -15, [female] { return SecondJump(female); }));
        list.push_back(Mono(std::string("Exert") + g, -15, [female] { return Exert(female); }));
    }
    for (const char* id :
         {"ZorvanArdent", "ZorvanBorel", "ZorvanCorvin", "ZorvanDravo", "ZorvanMother", "ZorvanArdentShow",
          "ZorvanBorelShow", "ZorvanCorvinShow", "ZorvanDravoShow", "ZorvanMotherShow", "ZorvanKuizeng",
          "ZorvanXiongdi", "ZorvanXueping", "ZorvanDeath"}) {
        // The same text serves as the id and as the argument that selects the voice, so renaming
        // an entry changes both.
        std::string name = id;
        list.push_back(Mono(name, -15, [name] { return CharacterVoice(name); }));
    }
    return list;
}
