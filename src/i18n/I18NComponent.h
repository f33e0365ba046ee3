#pragma once
// I18NComponent: the life every localised component shares. Set up on the first enabling (and tried
// again on the next one when the element it drives is missing), refreshed on every enabling, subscribed
// to I18N's language event (and the font event when Self handles one) until it is destroyed; a disabled
// component keeps following the language.
//
// Self provides: bool Setup() (find the element, cache its defaults; false leaves it not set up),
// bool Rebind() (a copy finds its own object's element), void RefreshCurrent(), void Teardown() (after
// unsubscribing on destruction), HandleLanguageChanged(GameLanguage) and, for texts,
// HandleFontChanged(const I18NFonts*).

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "i18n/I18N.h"

#include <string>
#include <string_view>

namespace zeph {

template <class Self>
class I18NComponent : public engine::ComponentT<Self> {
  public:
    void OnEnable() override {
        Self& self = static_cast<Self&>(*this);
        if (!setUp_) {
            setUp_ = self.Setup();
        } else if (!subscribed_ && !self.Rebind()) {
            // A copy of a set-up component whose object lacks the element: nothing to drive.
            return;
        }
        if (setUp_ && !subscribed_) Subscribe();
        self.RefreshCurrent();
    }

    void OnDestroy() override {
        if (!setUp_) return;
        Unsubscribe();
        static_cast<Self&>(*this).Teardown();
    }

  protected:
    I18NComponent() = default;
    // A copy (object cloning) keeps the set-up state and cached defaults of its source, which hold the
    // key and defaults as they were before translating, but it is not subscribed yet and its element
    // handle still names the source's: the first enabling subscribes it and finds its own element.
    I18NComponent(const I18NComponent& other) : engine::ComponentT<Self>(other), setUp_(other.setUp_) {}
    I18NComponent& operator=(const I18NComponent&) = delete;

    // "Name (Kind)", how the warnings name the component.
    [[nodiscard]] std::string Describe(std::string_view kind) const {
        const engine::GameObject* go = this->gameObject();
        return (go ? go->Name() : std::string("?")) + " (" + std::string(kind) + ")";
    }

  private:
    // The handlers may be inherited (I18NTextBase's): naming Self makes their pointers Self's.
    void Subscribe() {
        Self* self = static_cast<Self*>(this);
        I18N::AddLanguageChanged<Self>(self, &Self::HandleLanguageChanged);
        if constexpr (requires { &Self::HandleFontChanged; })
            I18N::AddFontChanged<Self>(self, &Self::HandleFontChanged);
        subscribed_ = true;
    }
    void Unsubscribe() {
        if (!subscribed_) return;
        Self* self = static_cast<Self*>(this);
        I18N::RemoveLanguageChanged<Self>(self, &Self::HandleLanguageChanged);
        if constexpr (requires { &Self::HandleFontChanged; })
            I18N::RemoveFontChanged<Self>(self, &Self::HandleFontChanged);
        subscribed_ = false;
    }

    bool setUp_ = false;
    bool subscribed_ = false;
};

}  // namespace zeph
