#pragma once
// Methods callable by name (messages and delayed calls). A component type lists them once:
//
//     static void RegisterMethods(MethodTable<Foo>& t) { t.Add("OnBtnClick", &Foo::OnBtnClick); }
//
// A method takes no argument, or one `const MessageArg&`. A no-argument method called with an argument
// ignores it; a one-argument method called without one gets an empty MessageArg. A derived component
// type inherits its base type's methods and may replace them by name.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zeph::engine {

class Component;
class Object;

// The argument of a message: nothing, a bool, a number, a text or an object.
class MessageArg {
  public:
    using Value = std::variant<std::monostate, bool, int, float, double, std::string, Object*>;

    MessageArg() = default;
    MessageArg(bool v) : value_(v) {}
    MessageArg(int v) : value_(v) {}
    MessageArg(float v) : value_(v) {}
    MessageArg(double v) : value_(v) {}
    MessageArg(const char* v) : value_(std::string(v)) {}
    MessageArg(std::string v) : value_(std::move(v)) {}
    MessageArg(Object* v) : value_(v) {}

    [[nodiscard]] bool Empty() const { return std::holds_alternative<std::monostate>(value_); }
    template <class T>
    [[nodiscard]] bool Is() const {
        return std::holds_alternative<T>(value_);
    }
    // The value when it is of kind T, else null.
    template <class T>
    [[nodiscard]] const T* Get() const {
        return std::get_if<T>(&value_);
    }
    [[nodiscard]] const Value& value() const { return value_; }

  private:
    Value value_;
};

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class MethodTableBase {
  public:
    using Invoker = std::function<void(Component&, const MessageArg&)>;

    // Index of the method, or -1.
    [[nodiscard]] int Find(std::string_view name) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
    [[nodiscard]] std::string_view NameOf(int index) const {
        return entries_[static_cast<std::size_t>(index)].name;
    }
    [[nodiscard]] std::size_t Size() const { return entries_.size(); }
    void Call(Component& target, int index, const MessageArg& arg) const {
        entries_[static_cast<std::size_t>(index)].invoke(target, arg);
    }

  protected:
    void Set(std::string name, Invoker invoke) {
        const int i = Find(name);
        if (i >= 0) {
            entries_[static_cast<std::size_t>(i)].invoke = std::move(invoke);
        } else {
            entries_.push_back({std::move(name), std::move(invoke)});
        }
    }
    void InheritFrom(const MethodTableBase& base) { entries_ = base.entries_; }

  private:
    struct Entry {
        std::string name;
        Invoker invoke;
    };
    std::vector<Entry> entries_;
};

template <class T>
class MethodTable : public MethodTableBase {
  public:
    MethodTable& Add(std::string name, void (T::*method)()) {
        Set(std::move(name), [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); });
        return *this;
    }
    MethodTable& Add(std::string name, void (T::*method)(const MessageArg&)) {
        Set(std::move(name),
            [method](Component& c, const MessageArg& arg) { (static_cast<T&>(c).*method)(arg); });
        return *this;
    }
    void Inherit(const MethodTableBase& base) { InheritFrom(base); }
};

}  // namespace zeph::engine
