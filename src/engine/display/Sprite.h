#pragma once

#include "engine/display/DisplayObject.h"

// A display object that holds others, drawn from the first to the last. Screens, panels and actors derive from it.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::unique_ptr<DisplayObject>>;

    // Makes a child and puts it on top. The pointer is good for as long as the child is not removed.
    template <class T, class... Arguments>
    T* add(Arguments&&... arguments) {
        return addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    // For a child that has to be set up, or remembered, before it builds itself.
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        return addChildAt(std::move(child), numChildren());
    }

    template <class T>
    T* addChildAt(std::unique_ptr<T> child, int index) {
        T* added = child.get();
        _adopt(std::move(child), index);
        return added;
    }

    // Ends the child's life. Anything that is not a child, null included, is left alone.
    void removeChild(DisplayObject* child);
    void removeChildren();
    // In one pass, however many go.
    void removeChildrenIf(const std::function<bool(DisplayObject&)>& goes);

    const Children& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    // -1 for anything that is not a child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void bringToFront(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }

    // Frees what has been removed. The stage calls this when a frame or a touch has ended.
    static void releaseRemoved();

protected:
    Rect _boundsUnder(const Transform& transform) const override;
    void _drawContent(DrawList& list, const DrawState& state) const override;
    DisplayObject* _hitTestContent(Point local) override;

private:
    void _adopt(std::unique_ptr<DisplayObject> child, int index);
    static void _disown(std::unique_ptr<DisplayObject> child);
    void _enterStage(Stage& stage) final;
    void _leaveForGood() final;

    Children _children;
};
