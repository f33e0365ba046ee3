#pragma once
// ModelDataManager: the process-wide registry of screens' model objects by name. An empty name stands for
// the model type's full name. GetModel of a name never added makes, stores and returns a new model; of a
// name that holds a model of another type it returns nothing and logs, rather than handing out the wrong
// type.

#include "screens/IModel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace zeph {

class ModelDataManager {
  public:
    using Models = std::map<std::string, std::shared_ptr<IModel>, std::less<>>;

    // The full name of a type, namespaces included ("zeph::TaskModel").
    [[nodiscard]] static std::string FullTypeName(const std::type_info& type);
    [[nodiscard]] static Models& uiModels();

    // Stores `model` (a new T when none is given) under `name`; an existing name keeps its model.
    template <class T>
    static void AddModel(std::string name = {}, std::shared_ptr<T> model = nullptr) {
        name = NameOf<T>(std::move(name));
        if (uiModels().contains(name)) {
            WarnExists(name);
            return;
        }
        uiModels().emplace(std::move(name), model ? std::move(model) : std::make_shared<T>());
    }

    template <class T>
    [[nodiscard]] static std::shared_ptr<T> GetModel(std::string name = {}) {
        name = NameOf<T>(std::move(name));
        const auto it = uiModels().find(name);
        if (it == uiModels().end()) {
            auto model = std::make_shared<T>();
            uiModels().emplace(name, model);
            LogAdded(name);
            return model;
        }
        if (auto model = std::dynamic_pointer_cast<T>(it->second)) return model;
        LogWrongType(name, FullTypeName(typeid(T)));
        return nullptr;
    }

    template <class T>
    static void DeleteModel(std::string name = {}) {
        DeleteModel(std::string_view(NameOf<T>(std::move(name))));
    }
    static void DeleteModel(std::string_view name);

    // Every model that is a T.
    template <class T>
    static void DeleteAllModel() {
        for (auto it = uiModels().begin(); it != uiModels().end();) {
            if (dynamic_cast<T*>(it->second.get())) {
                LogRemoved(it->first);
                it = uiModels().erase(it);
            } else {
                ++it;
            }
        }
    }
    static void DeleteAllModel();

  private:
    template <class T>
    static std::string NameOf(std::string name) {
        return name.empty() ? FullTypeName(typeid(T)) : name;
    }
    static void WarnExists(std::string_view name);
    static void LogAdded(std::string_view name);
    static void LogRemoved(std::string_view name);
    static void LogWrongType(std::string_view name, std::string_view asked);
};

}  // namespace zeph
