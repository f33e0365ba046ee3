#pragma once
// A pager over a horizontal scroll view: one cell per page laid one view-width apart, settling on a page
// after every drag and moving one page further on a short flick. UIPageHandle shows one dot per page,
// follows the pager and pages there when a dot is tapped. Beside it: UIDropList folds an area open and
// closed, UIDisplayList shows children by name or position, UIScrollImage scrolls an image's texture.

#include "QelUI/UIBaseTab.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace zeph {

class UIPageHandle : public engine::ComponentT<UIPageHandle, UIBaseTab> {
  public:
    void Init(int page, int pageMax);
    using UIBaseTab::Init;

  protected:
    void UpdateTabState(engine::GameObject* handle, bool selected) override;
    void OnButtonDown(int index) override;
};

class UIPageView : public engine::ComponentT<UIPageView>,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
  public:
    engine::Handle<engine::ScrollRect> rect;
    float targethorizontal = 0;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    engine::Handle<engine::RectTransform> content;
    bool stopMove = true;
    float smooting = 4;
    float sensitivity = 0.15f;
    float startTime = 0;
    bool _isInitFinished = false;
    bool manualInit = false;
    engine::Handle<engine::GameObject> cellTemplate;
    int cellTemplateFillCount = 0;
    float startDragHorizontal = 0;
    engine::Handle<UIPageHandle> mPageHandle;

    void Start() override {
        if (!manualInit) InitPage(0, 0);
    }
    void Update() override;

    [[nodiscard]] int page();
    void InitPage(int pageIndex, int pageMax);
    void FillCell();
    void InitPageHandle(int childCount);
    void PageTo(int index) { PageTo(index, false); }
    void PageTo(int index, bool noEffect);
    engine::Routine _PageTo(int index, bool noEffect);
    void SetPageIndex(int index);
    void GetIndex(int index);
    void OnPageValueChange(int index) { PageTo(index, false); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    void ChangePage(int index);
    [[nodiscard]] engine::RectTransform* OwnRect() const;
};

class UIDropList : public engine::ComponentT<UIDropList> {
  public:
    engine::Handle<engine::Transform> contentLayout;
    engine::Handle<engine::RectTransform> contentArea;
    engine::Handle<engine::Button> m_Button;
    engine::UiEvent<bool> onChangeDisplay;
    engine::Vec2 _dropListSize;
    bool isMoving = false;
    float minSize = 128;

    [[nodiscard]] bool isShow() const { return isShow_; }
    void SetIsShow(bool show) { isShow_ = show; }
    void Awake() override;
    void OnDestroy() override;
    void OnClick();

  private:
    bool isShow_ = false;
};

class UIDisplayList : public engine::ComponentT<UIDisplayList> {
  public:
    std::vector<int> _indexList;

    void SetDisplay(const std::string& name) { SetDisplay(std::vector<std::string>{name}); }
    void SetDisplay(const std::vector<std::string>& names);
    void SetDisplay(int index) { SetDisplay(std::vector<int>{index}); }
    void SetDisplay(const std::vector<int>& indexes);
    [[nodiscard]] std::vector<engine::GameObject*> GetDisplayObjects() const;
    [[nodiscard]] engine::GameObject* GetDisplayFirst() const;
    void ForEachDisplayChild(const std::function<void(engine::Transform*)>& action) const;
    void UpdateDisplayChild(const std::function<void(engine::Transform*)>& action) const { (void)action; }
};

// Scrolls the texture of the raw image on its object: the texture rect moves by -velocity per second.
class UIScrollImage : public engine::ComponentT<UIScrollImage> {
  public:
    engine::Vec2 velocity;
    engine::Vec2 offset;
    engine::Handle<engine::RawImage> image;

    void Awake() override;
    void Update() override;
};

}  // namespace zeph
