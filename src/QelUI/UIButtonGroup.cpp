#include "QelUI/UIButtonGroup.h"
#include "QelUI/UICircleLayout.h"
#include "QelUI/UIGridPattern.h"
#include "QelUI/UILayoutFill.h"

#include "QelUtils/ArrayTool.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Button.h"

#include <cmath>

namespace zeph {

using engine::GameObject;
using engine::Transform;

// ---- UIButtonGroup

void UIButtonGroup::Awake() {
    lastSelectIndex = 0;
    Transform* t = transform();
    engine::Handle<engine::Component> self(this);
    for (int i = 0; i < t->ChildCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        auto* button = child->GetComponent<engine::Button>();
        if (!button) button = child->AddComponent<engine::Button>();
        if (!button) continue;
        engine::Handle<GameObject> target(child);
        button->onClick.AddListener([self, this, target] {
            if (self && target) OnButtonClick(target.Get());
        });
    }
}

void UIButtonGroup::OnButtonClick(GameObject* obj) {
    if (!obj) return;
    lastSelectIndex = obj->transform()->GetSiblingIndex();
    lastSelectObject = obj;
    if (mode == Mode::Index) {
        OnButtonDownIndex.Invoke(lastSelectIndex);
    } else {
        OnButtonDown.Invoke(obj->Name());
    }
}

// ---- UILayoutFill

void UILayoutFill::FillChild(int count) {
    Transform* t = transform();
    if (!templateObject && t->ChildCount() > 0) templateObject = t->GetChild(0)->gameObject();
    if (!templateObject) {
        engine::log::Error("UILayoutFill on '{}': a template object must be set for it",
                           gameObject()->Name());
        return;
    }
    const int n = count - t->ChildCount();
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            GameObject* copy = engine::Instantiate(templateObject.Get(), t);
            std::string name = copy->Name();
            for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
                name.erase(at, 7);
            copy->SetName(name);
        }
        return;
    }
    for (int i = 0; i < t->ChildCount(); ++i) t->GetChild(i)->gameObject()->SetActive(i < count);
}

void UILayoutFill::ForEachChild(const std::function<void(int, Transform*)>& callback) const {
    const Transform* t = transform();
    int position = 0;
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (!child->gameObject()->ActiveSelf()) continue;
        if (callback) callback(position, child);
        ++position;
    }
}

// ---- UIGridPattern

namespace {
template <class Cell, class Read>
std::vector<std::vector<Cell>> SplitRows(const std::string& text, Read read) {
    std::vector<std::vector<Cell>> rows;
    std::vector<Cell> row;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ',') {
            rows.push_back(std::move(row));
            row.clear();
            continue;
        }
        row.push_back(read(text[i]));
        if (i + 1 == text.size()) {
            rows.push_back(std::move(row));
            row.clear();
        }
    }
    return rows;
}
}  // namespace

std::vector<std::vector<int>> UIGridPattern::ConvertToIntArray2D(const std::string& patternText) {
    return SplitRows<int>(patternText, [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; });
}

std::vector<std::vector<char>> UIGridPattern::ConvertToCharArray2D(const std::string& patternText) {
    return SplitRows<char>(patternText, [](char c) { return c; });
}

std::vector<std::vector<int>> UIGridPattern::GetArrayData(const std::string& patternText, int angleDegrees) {
    auto rows = ConvertToIntArray2D(patternText);
    if (angleDegrees != 0) rows = ArrayTool::Rotate2D(rows, angleDegrees);
    return rows;
}

std::vector<engine::Vec2> UIGridPattern::GetArrayPos(const std::string& patternText, int angleDegrees) {
    const auto rows = GetArrayData(patternText, angleDegrees);
    std::vector<engine::Vec2> out;
    if (rows.empty()) return out;
    const float r = static_cast<float>(rows.size());
    const float c = static_cast<float>(rows.front().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            if (rows[i][j] > 0) {
                out.push_back(
                    {static_cast<float>(j) - (c * 0.5f - 0.5f), (r * 0.5f - 0.5f) - static_cast<float>(i)});
            }
        }
    }
    return out;
}

void UIGridPattern::LoadFromData(const std::string& patternText, int angleDegrees) {
    pattern = patternText;
    patternPos = GetArrayPos(patternText, angleDegrees);
    Transform* t = transform();
    if (patternPos.empty())
        engine::log::Warn("UIGridPattern on '{}': pattern '{}' has no cells", gameObject()->Name(),
                          patternText);
    if (t->ChildCount() < static_cast<int>(patternPos.size())) {
        if (t->ChildCount() == 0) {
            engine::log::Warn("UIGridPattern on '{}': no child to copy for the pattern's cells",
                              gameObject()->Name());
        } else {
            GameObject* source = t->GetChild(0)->gameObject();
            while (t->ChildCount() < static_cast<int>(patternPos.size())) {
                GameObject* copy = engine::Instantiate(source);
                copy->transform()->SetParent(t, true);
                copy->transform()->SetLocalScale(engine::Vec3::One());
            }
        }
    }
    UpdateDisplay();
}

void UIGridPattern::UpdateDisplay() {
    Transform* t = transform();
    const engine::Vec3 e = t->EulerAngles();
    t->SetEulerAngles({e.x, e.y, 0});
    for (int k = 0; k < t->ChildCount(); ++k) {
        Transform* child = t->GetChild(k);
        if (k < static_cast<int>(patternPos.size())) {
            child->gameObject()->SetActive(true);
            const engine::Vec2 p = patternPos[static_cast<std::size_t>(k)];
            engine::SetLastingLocalPosition(child, {p.x * gridSize, p.y * gridSize, 0});
        } else {
            child->gameObject()->SetActive(false);
        }
    }
}

// ---- UICircleLayout

void UICircleLayout::Execute() {
    // The laid-out children: active ones that do not ignore layout.
    std::vector<Transform*> children;
    Transform* t = transform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (!child->gameObject()->ActiveSelf()) continue;
        if (auto* element = child->gameObject()->GetComponent<engine::LayoutElement>();
            element && element->ignoreLayout)
            continue;
        children.push_back(child);
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const float step = mode == ModeEnum::FixedStep ? spacing : ONE_CIRCLE / static_cast<float>(n);
    const engine::Vec3 centre = t->Position();
    for (int i = 0; i < n; ++i) {
        const float angle = step * static_cast<float>(i) + offset;
        const engine::Vec3 dir = engine::Quat::AngleAxis(angle, engine::Vec3::Forward()) * engine::Vec3::Up();
        engine::SetLastingPosition(children[static_cast<std::size_t>(i)], centre + dir * radius);
        if (lookAtToPivot) {
            const engine::Vec3 diff = centre - children[static_cast<std::size_t>(i)]->Position();
            const engine::Vec3 up = diff.Magnitude() < 0.00001f ? engine::Vec3{} : diff.Normalized();
            if (up.SqrMagnitude() > 0) {
                // Turn about the view axis so that the child's up axis points at the centre.
                const float z = std::atan2(-up.x, up.y) * 57.2957795f;
                children[static_cast<std::size_t>(i)]->SetEulerAngles({0, 0, z});
            }
        }
    }
}

}  // namespace zeph
