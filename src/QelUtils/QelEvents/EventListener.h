#pragma once
// EventListener: one callable on the event bus, with the identity the bus compares: its target object
// (by address, or none for a free function) and its function. Two listeners built separately for the
// same object and the same method are equal, which is how a screen unsubscribes what it subscribed.
// A listener bound to an object that carries a life watch (a `Watch()` returning engine::LifeWatch, as
// LifeToken gives) is skipped, never called, once that object is gone.

#include "engine/core/LifeToken.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>

namespace zeph {

// The bus's notion of a signature: the decayed parameter types, so `void(const std::string&)` and
// `void(std::string)` listen to the same events, while `int` and an enumeration differ.
template <class... D>
struct EventSignature {};

template <class... A>
std::type_index SignatureOf() {
    return typeid(EventSignature<std::decay_t<A>...>);
}

template <class T>
concept HasLifeWatch = requires(const T& t) {
    { t.Watch() } -> std::convertible_to<engine::LifeWatch>;
};

class EventListener {
  public:
    // A method of `target`.
    template <class T, class... A>
    static EventListener Bind(T* target, void (T::*method)(A...)) {
        return MakeBound<A...>(target, method,
                               [target, method](const std::decay_t<A>&... a) { (target->*method)(a...); });
    }
    template <class T, class... A>
    static EventListener Bind(const T* target, void (T::*method)(A...) const) {
        return MakeBound<A...>(target, method,
                               [target, method](const std::decay_t<A>&... a) { (target->*method)(a...); });
    }
    // A free function.
    template <class... A>
    static EventListener Bind(void (*function)(A...)) {
        EventListener l(SignatureOf<A...>(), nullptr, {});
        l.SetKey(function);
        l.impl_ = MakeImpl<A...>([function](const std::decay_t<A>&... a) { function(a...); });
        return l;
    }
    // A function object taking A...; every call of Of makes a new identity, shared by copies of the
    // returned listener. `target` (optional) makes RemoveTarget reach it; `watch` lets the bus skip it
    // once its owner is gone.
    template <class... A, class F>
    static EventListener Of(F&& function, const void* target = nullptr, engine::LifeWatch watch = {}) {
        EventListener l(SignatureOf<A...>(), target, std::move(watch));
        static std::atomic<std::uint64_t> nextId{1};
        const std::uint64_t id = nextId.fetch_add(1);
        struct LambdaKey {};
        l.keyType_ = typeid(LambdaKey);
        std::memcpy(l.key_.data(), &id, sizeof id);
        l.keySize_ = sizeof id;
        l.impl_ = MakeImpl<A...>(std::forward<F>(function));
        return l;
    }

    [[nodiscard]] std::type_index Signature() const { return signature_; }
    [[nodiscard]] const void* Target() const { return target_; }
    // False once the listener's object is gone (always true for listeners without a watch).
    [[nodiscard]] bool TargetAlive() const { return watch_.Empty() || watch_.Alive(); }

    friend bool operator==(const EventListener& a, const EventListener& b) {
        return a.target_ == b.target_ && a.keyType_ == b.keyType_ && a.keySize_ == b.keySize_ &&
               std::memcmp(a.key_.data(), b.key_.data(), a.keySize_) == 0;
    }

    // `args` points at a std::tuple<const D&...> of this listener's signature.
    void Invoke(const void* args) const { impl_->Invoke(args); }

  private:
    struct Impl {
        virtual ~Impl() = default;
        virtual void Invoke(const void* args) const = 0;
    };
    template <class F, class... D>
    struct ImplOf final : Impl {
        explicit ImplOf(F f) : function(std::move(f)) {}
        void Invoke(const void* args) const override {
            std::apply(function, *static_cast<const std::tuple<const D&...>*>(args));
        }
        F function;
    };

    template <class... A, class F>
    static std::shared_ptr<const Impl> MakeImpl(F&& f) {
        return std::make_shared<const ImplOf<std::decay_t<F>, std::decay_t<A>...>>(std::forward<F>(f));
    }

    template <class... A, class T, class M, class F>
    static EventListener MakeBound(T* target, M method, F&& call) {
        engine::LifeWatch watch;
        if constexpr (HasLifeWatch<T>) watch = target->Watch();
        EventListener l(SignatureOf<A...>(), target, std::move(watch));
        l.SetKey(method);
        l.impl_ = MakeImpl<A...>(std::forward<F>(call));
        return l;
    }

    template <class P>
    void SetKey(P pointer) {
        static_assert(sizeof(P) <= sizeof(key_), "function pointer too large for a listener key");
        keyType_ = typeid(P);
        std::memcpy(key_.data(), &pointer, sizeof(P));
        keySize_ = sizeof(P);
    }

    EventListener(std::type_index signature, const void* target, engine::LifeWatch watch)
        : signature_(signature), target_(target), watch_(std::move(watch)) {}

    std::type_index signature_;
    const void* target_;
    engine::LifeWatch watch_;
    std::type_index keyType_ = typeid(void);
    std::array<unsigned char, 32> key_{};
    std::size_t keySize_ = 0;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace zeph
