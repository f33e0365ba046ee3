/*
 * Numbers the buttons under trsLvRoot for one map page: Refresh stores the page and RefreshSelf
 * walks the children, hiding those past the last level and refreshing the rest.
 */
#include "screens/Package.h"

#include "board/ConfigManager.h"
#include "screens/LevelMapPages.h"
#include "screens/LvItem.h"
#include "screens/internal/OwnParts.h"

namespace zeph {

void Package::Awake() {
    own_parts::KeepOwn(this, trsLvRoot);
}

void Package::Refresh(int page) {
    pageIndex = page;
    RefreshSelf();
}

void Package::RefreshSelf() {
    own_parts::KeepOwn(this, trsLvRoot);
    engine::Transform* root = trsLvRoot.Get();
    if (root == nullptr) return;
    const int first = LevelMapPages::FirstLevel(pageIndex);
    for (int i = 0; i < root->ChildCount(); ++i) {
        engine::GameObject* button = root->GetChild(i)->gameObject();
        auto* item = button->GetComponent<LvItem>();
        if (item == nullptr) continue;
        // The child's position sets the level, so a child skipped for having no LvItem still uses
        // up a number: with first = 7, child 2 is level 9.
        const int level = first + i;
        const bool exists = level < ConfigManager::LevelCount;
        if (button->ActiveSelf() != exists) button->SetActive(exists);
        if (exists) item->Refresh(level);
    }
}

}  // namespace zeph
