/*
 * Keeps the one map behind the registry and the parts of it that need no template: type names,
 * untyped deletion and the log lines. The templates in the header reach the map through
 * uiModels().
 */
#include "screens/ModelDataManager.h"

#include "engine/core/Log.h"

#include <cxxabi.h>
#include <cstdlib>

namespace zeph {

std::string ModelDataManager::FullTypeName(const std::type_info& type) {
    int status = 0;
    // The returned buffer is malloc'ed, so it is copied into a string and then freed; on failure
    // the raw name serves and free(nullptr) does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

ModelDataManager::Models& ModelDataManager::uiModels() {
    // Built on the first call, so it is ready even for callers that run during static
    // initialisation.
    static Models models;
    return models;
}

void ModelDataManager::DeleteModel(std::string_view name) {
    if (const auto it = uiModels().find(name); it != uiModels().end()) uiModels().erase(it);
}

void ModelDataManager::DeleteAllModel() {
    uiModels().clear();
}

void ModelDataManager::WarnExists(std::string_view name) {
    engine::log::Warn("Model 已存在:" + std::string(name));
}

void ModelDataManager::LogAdded(std::string_view name) {
    engine::log::Info("自动加入 Model" + std::string(name));
}

void ModelDataManager::LogRemoved(std::string_view name) {
    engine::log::Info("移除 Model:" + std::string(name));
}

void ModelDataManager::LogWrongType(std::string_view name, std::string_view asked) {
    engine::log::Error("Model {} is not a {}; nothing returned", name, asked);
}

}  // namespace zeph
