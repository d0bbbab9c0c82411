#include "foundation/QualityParticleControl.h"

#include "foundation/QualitySetting.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

void QualityParticleControl::OnEnable() {
    if (QualitySetting::deviceQualityLevel != DeviceQualityLevel::Low) return;
    GameObject* self = gameObject();
    // Descendants first: once this object is off its children no longer count as active.
    for (ParticleSystem* p : self->GetComponentsInChildren<ParticleSystem>(true))
        if (p->gameObject() != self) p->gameObject()->SetActive(false);
    if (self->GetComponent<ParticleSystem>()) self->SetActive(false);
}
