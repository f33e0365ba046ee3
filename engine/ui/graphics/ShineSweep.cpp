/*
 * Moves a child band across the rect with a linear tween, clipped by a RectMask2D that Play adds
 * if needed. The band is made once and reused: Play shows it, and finishing or disabling hides it.
 */
#include "engine/ui/graphics/ShineSweep.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"

namespace zeph::engine {

void ShineSweep::Play() {
    GameObject* own = gameObject();
    if (!own->GetComponent<RectMask2D>()) own->AddComponent<RectMask2D>();
    if (!band_) {
        GameObject* band = GameObject::Create("Shine", own);
        EnsureRectTransform(band);
        auto* image = band->AddComponent<Image>();
        // Keeps the band from taking pointers meant for what lies under it.
        image->raycastTarget = false;
        band_ = band;
    }
    if (auto* image = band_->GetComponent<Image>()) image->color = bandColor;
    band_->SetActive(true);
    // The earlier sweep ends first, so that two tweens never move one band.
    sweep_.Kill();
    // With bandWidth 0.25 the band starts at -0.25 to 0 and ends at 1 to 1.25, outside the rect
    // both times.
    Place(-bandWidth);
    Handle<ShineSweep> self(this);
    sweep_ = Tween::Number(-bandWidth, 1.0f, duration,
                           [self](float at) {
                               if (ShineSweep* s = self.Get()) s->Place(at);
                           })
                 .SetEase(Ease::Linear)
                 .SetTarget(this, own->Watch())
                 .OnComplete([self] {
                     if (ShineSweep* s = self.Get())
                         if (GameObject* band = s->band_.Get()) band->SetActive(false);
                 });
}

void ShineSweep::OnDisable() {
    sweep_.Kill();
    if (GameObject* band = band_.Get()) band->SetActive(false);
}

void ShineSweep::Place(float at) {
    progress_ = at;
    if (GameObject* band = band_.Get())
        band->GetComponent<RectTransform>()->Set({at, 0}, {at + bandWidth, 1}, {0, 0}, {0, 0});
}

}  // namespace zeph::engine
