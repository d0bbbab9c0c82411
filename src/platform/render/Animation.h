#pragma once
// The legacy clip player: named clips played one at a time ("SmashEgg").
// A Once clip stops at its end and returns to its first frame; ClampForever
// holds its last frame; looping clips repeat until stopped.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/AnimationClip.h"

class Animation : public Component {
public:
    Animation();

    // Played on activation when playAutomatically.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    float speed = 1;

    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    // The default clip, or the clip named; false when there is no such clip.
    // Playing the clip already playing keeps its time.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const { return playing_ != nullptr; }
    float time() const { return time_; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string TypeName() const override { return "Animation"; }

private:
    struct Entry {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    std::vector<Entry> clips_;
    const Entry* playing_ = nullptr;
    float time_ = 0;
};
