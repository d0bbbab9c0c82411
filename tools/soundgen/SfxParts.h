#pragma once
// Building blocks shared by the effect recipes, and the recipes themselves.
#include "Dsp.h"
#include "Voice.h"

namespace sfx {
using dsp::Buffer;

// Air rushing past: band-passed noise whose centre sweeps from `fromHz` to `toHz`.
Buffer Whoosh(double seconds, uint64_t seed, double fromHz, double toHz, double peakAt);
// A struck metal part: a short noise hit and a few inharmonic ringing partials.
Buffer Clank(double seconds, double hz, uint64_t seed);
// An electric motor turning, pitch gliding from `fromHz` to `toHz`.
Buffer Servo(double seconds, double fromHz, double toHz, uint64_t seed);
// Shaped noise blast: a bright crack falling into a rumble, with a sub thump.
Buffer Blast(double seconds, uint64_t seed, double brightness, double rumble);
// Tinkling debris after a crash.
Buffer Debris(double seconds, uint64_t seed, int pieces);

// Menu and rewards.
Buffer ButtonClick();
Buffer CloseBtClick();
Buffer CashMachine();
Buffer CoinCollision();
Buffer Lose();
Buffer Star();
Buffer WinCheer();
Buffer Win();
Buffer GetCoin();
Buffer GetScore();
Buffer GetChain(int index);
Buffer GetPowerChain(int index);
Buffer GetExp();
Buffer CommonGift();
Buffer UpgredeUi();
Buffer UpgradeJijia();
Buffer UpgredeMidLevel();
Buffer UpgredeMaxLevel();
Buffer CompleteLevel();
Buffer CountDown();
Buffer StartGo();
Buffer Fuelout();
Buffer Warming();
Buffer LastLap();
Buffer Null();

// Race.
Buffer Bang();
Buffer Bomb();
Buffer Explosion();
Buffer MissileExplode();
Buffer HitBomb();
Buffer Shooting();
Buffer Magnet();
Buffer Shield();
Buffer ShieldBroken();
Buffer Jump();
Buffer Transmit();
Buffer ChangeRobot();
Buffer Engine(double rpmHz, bool limiter, uint64_t seed);
Buffer Skill(int character);
Buffer Change(int character);
Buffer IndoorDoctor();
Buffer Foot(bool left);
Buffer FlyBoost();
Buffer SpeedUp();
Buffer CuttleFish();
Buffer FireBall();
Buffer Mushroom();
Buffer BananaSlip();
Buffer ShellShoot();
Buffer ShellHit();
Buffer ShapeShift();
Buffer CarCrash();
Buffer CarCrashFly();
Buffer Lighting();
Buffer Drifting();
Buffer Stun();

// Voices.
Buffer Fly(bool female);
Buffer SecondJump(bool female);
Buffer Exert(bool female);
Buffer CharacterVoice(const std::string& id);

}  // namespace sfx
