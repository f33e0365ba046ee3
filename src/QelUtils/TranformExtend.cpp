/*
 * Removes, fetches and sorts the direct children of a transform. Sorting compares names through
 * one shared ICU collator and falls back to byte order when ICU fails.
 */
#include "QelUtils/TranformExtend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace zeph {

namespace {

// Created on first use and owned here for the rest of the run. A failure is remembered as null, so
// it is logged once and not at every comparison.
const icu::Collator* RootCollator() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            engine::log::Error("TranformExtend: no ICU collator ({}); names sort by their bytes",
                               u_errorName(status));
            c.reset();
        }
        return c;
    }();
    return collator.get();
}

// Negative, zero or positive, like std::string::compare. The two ways differ: bytes put "Zoe"
// before "adam", the collation puts "adam" first.
int CompareNames(const std::string& a, const std::string& b) {
    if (const icu::Collator* c = RootCollator()) {
        UErrorCode status = U_ZERO_ERROR;
        const auto r = c->compareUTF8(a, b, status);
        if (U_SUCCESS(status)) return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
    }
    return a.compare(b);
}

}  // namespace

void TranformExtend::DestroyChildren(engine::Transform* transform) {
    if (!transform) return;
    const int count = transform->ChildCount();
    // Counting upwards works because destruction is deferred and the indices do not shift during
    // the loop.
    for (int i = 0; i < count; ++i) engine::Destroy(transform->GetChild(i)->gameObject());
}

void TranformExtend::DestroyChildrenImmediate(engine::Transform* transform) {
    if (!transform) return;
    // Backwards, because each child leaves the list at once; counting upwards would skip its
    // neighbour.
    for (int i = transform->ChildCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(transform->GetChild(i)->gameObject());
}

engine::Transform* TranformExtend::GetLastChild(const engine::Transform* transform) {
    if (!transform || transform->ChildCount() == 0) return nullptr;
    return transform->GetChild(transform->ChildCount() - 1);
}

engine::Transform* TranformExtend::GetFirstChild(const engine::Transform* transform) {
    if (!transform || transform->ChildCount() == 0) {
        engine::log::Warn("TranformExtend.GetFirstChild: the transform has no children");
        return nullptr;
    }
    return transform->GetChild(0);
}

void TranformExtend::SortChildrenByName(engine::Transform* transform, bool reverse) {
    if (!transform) return;
    std::vector<engine::Transform*> children;
    // The order is worked out on a copy, since SetSiblingIndex rearranges the list being read.
    for (int i = 0; i < transform->ChildCount(); ++i) children.push_back(transform->GetChild(i));
    std::stable_sort(children.begin(), children.end(), [reverse](engine::Transform* a, engine::Transform* b) {
        const int c = CompareNames(a->gameObject()->Name(), b->gameObject()->Name());
        // Both directions compare strictly, as the sort requires, so children with equal names
        // keep their present order even in reverse.
        return reverse ? c > 0 : c < 0;
    });
    // Placed from the front, so each move leaves the positions already filled untouched.
    for (int i = 0; i < static_cast<int>(children.size()); ++i)
        children[static_cast<std::size_t>(i)]->SetSiblingIndex(i);
}

}  // namespace zeph
