#pragma once
// The race camera's radial blur, drawn while a boost runs: the frame is shrunk
// to an eighth, blurred along the lines towards the centre (pass 0) and laid
// over the sharp frame, stronger towards the edges. Alone on its camera it draws
// over the finished frame (pass 2), so the race holds no full-size copy of its
// picture; behind another effect it mixes the copy it is handed (pass 1).
// Not in use, it asks for nothing and the camera draws straight to the screen.
#include <memory>

#include "platform/render/ImageEffect.h"

class Material;
class Shader;

class CameraEffect : public ImageEffect {
public:
    static inline CameraEffect* Instance = nullptr;

    Shader* RadialBlurShader = nullptr;
    std::shared_ptr<Material> RadialBlurMaterial;
    float SampleDist = 0.17f;
    float SampleStrength = 1.3f;
    bool isUse = false;  // the blur is drawn only while set
    float centerX = 0.5f;
    float centerY = 0.5f;

    // The size of the last blurred image (0 x 0 before any blur).
    int lastBlurWidth = 0;
    int lastBlurHeight = 0;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    Use use() const override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;
    void OnRenderOver(int width, int height) override;
    std::string TypeName() const override { return "CameraEffect"; }

    void StartEffect() { isUse = true; }
    void StopEffect() { isUse = false; }

private:
    bool Blurs() const;
    void SetUniforms(int width, int height);
};
