#pragma once

#include "engine/ui/scroll_view.h"

namespace vq {

enum class ScrollerSide { VERTICAL, HORISONTAL, NONE };

/// The part of `PreloadScroller` that does not depend on the element type. It stands beside a `ScrollView`.
///
/// A fixed pool of views shows a sliding window of the list. A step moves the view that has left at one end to the
/// other, and shifts the content by its extent so that nothing jumps. Only rows and columns can step: in a grid the
/// pool must hold the whole list.
class RecyclingList : public Component, public DragHandler {
public:
    Ref<SceneObject> Root;  ///< The views' parent; by default the scroll view's content.
    int PoolCount = 0;      ///< Well over a screenful. The pool grows to it at each fill.
    ScrollerSide Direction = ScrollerSide::VERTICAL;
    COMPONENT(RecyclingList, Root, PoolCount, Direction);

    std::vector<Ref<SceneObject>> PoolItems;  ///< In display order.
    int PoolIndex = 0;                        ///< The element that the first view shows.

    ScrollView& GetScroll() const { return Require<ScrollView>(); }
    bool NeedToExtend() const { return WindowSize() < ElementCount(); }

    void HideAll();
    /// Resets the scroll: back to the start.
    void ResetSroll();
    void MoveNext();
    void MovePrev();

    bool AcceptsDrag(Vec2 direction) const override { return GetScroll().AcceptsDrag(direction); }
    void OnBeginDrag(const UiPointer&) override { IsDragging = true; }
    void OnEndDrag(const UiPointer&) override;

protected:
    /// The scroll position at which the window steps.
    virtual float DeltaToPreload() const = 0;
    virtual int ElementCount() const = 0;
    virtual void Show(SceneObject& view, int index) const = 0;

    /// Shows the list from its start.
    void Fill(const SceneObject& viewTemplate);
    /// Shows the element that has been appended, after the oldest one has been dropped if the pool was full.
    void ShowAppended(bool droppedOldest);
    int WindowSize() const { return std::clamp<int>(PoolCount, 0, PoolItems.size()); }

private:
    struct Step {
        int direction = 0;  ///< 1 for forward and -1 for back.
        float offset = 0;   ///< What `Offset` read after it.
    };

    void OnDisable() override { IsDragging = false; }
    void OnScrollMove();

    SceneObject& RecycleFirstView();
    /// One unit of scrolling towards the list's end, as a move of the content.
    Vec2 Forward() const;
    float Offset() const { return Dot(GetScroll().content->AnchoredPosition(), Forward()); }
    float ExtentOf(SceneObject& view) const;
    void FinishStep(int direction, float extent);

    bool IsInited = false;
    bool IsDragging = false;
    Step lastStep_;
};

}  // namespace vq
