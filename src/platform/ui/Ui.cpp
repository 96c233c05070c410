/*
 * Runs the whole interface from one shared state: the enabled canvases, the fingers down, the
 * camera and the screen. LayOut first brings the rectangles up to date, then Collect flattens the
 * canvases into a list from back to front, and input, queries and drawing all work on such a list.
 * Touch queries walk it backwards to find what is on top, and climb parent indices to find the
 * widget that handles a touch. A widget that takes a press owns that finger until release,
 * cancellation, or a scroll view taking over.
 */
#include "platform/ui/Ui.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/input/TapTarget.h"
#include "platform/text/Fonts.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/timing/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiRenderer.h"

namespace {

// What is remembered of a touch between frames. `owner` gets its later events; `scroll` is the
// view around the owner, which may still take the touch over. `over` answers IsPointerOverUi, and
// `seen` marks the touches reported this frame.
struct Finger {
    int finger = 0;
    Ref<Widget> owner;
    Ref<ScrollView> scroll;
    Vec2 start{0};
    bool over = false;
    bool seen = false;
};

struct State {
    std::vector<Canvas*> canvases;
    std::vector<Finger> fingers;
    glm::mat4 camera{1};
    bool hasCamera = false;
    Vec2 screen{0};
    Rect safeArea;
    // Counts canvases laid out, not calls of LayOut; a canvas that was up to date adds nothing.
    int layouts = 0;
    UiDrawList drawList;
};

State& Get() {
    // Built on first use, so a canvas may register itself before anything else here has run.
    static State state;
    return state;
}

/// A canvas inside another one is laid out, drawn and touched as its own, in its own order, and not a second time as
/// a part of the one around it.
bool IsCanvasOfItsOwn(const SceneObject& object) {
    const Canvas* canvas = object.Find<Canvas>();
    return canvas && canvas->IsEnabled();
}

Rect Intersect(const Rect& a, const Rect& b) {
    // The outer max keeps the result from turning inside out. For 0 to 10 and 20 to 30 it gives 20
    // to 20, an empty clip rather than a negative one.
    return {glm::max(a.min, b.min), glm::max(glm::max(a.min, b.min), glm::min(a.max, b.max))};
}

}  // namespace

/// Lays out the rectangles of a canvas, from its root down.
class UiLayout {
public:
    // Returns early when nothing has changed. A screen canvas waits for its dirty flag; one in the
    // world is also laid out again when its projected point or the scale changes.
    static void LayOutCanvas(Canvas& canvas) {
        State& state = Get();
        UiRect* root = canvas.Object().Find<UiRect>();
        if (!root) return;
        const float scale = Canvas::ScreenScale();
        if (!canvas._worldSpace) {
            if (!canvas._dirty) return;
            root->_rect = {Vec2{0}, state.screen / scale};
            root->_transform = {scale, Vec2{0}};
        } else {
            const Vec3 point = canvas.Object().Position() + canvas._lift;
            const glm::vec4 clip = state.camera * glm::vec4(point, 1);
            // A w near zero or below means the point is beside or behind the camera; the test also
            // guards the division below. The canvas then keeps its dirty flag and is laid out once
            // it is back in view.
            canvas._onScreen = state.hasCamera && clip.w > 1e-4f;
            canvas._depth = clip.w;
            if (!canvas._onScreen) return;
            // From clip space, -1 to 1, to pixels: an x of 0.5 on a screen 1000 wide lands at 750.
            const Vec2 screenPoint = (Vec2{clip.x, clip.y} / clip.w * 0.5f + 0.5f) * state.screen;
            const UiTransform transform{scale, screenPoint};
            if (!canvas._dirty && root->_transform.offset == transform.offset && root->_transform.scale == scale) {
                return;
            }
            // The projected point is the origin of the canvas's units, and the pivot sits on it: a
            // width of 200 with pivot 0.5 runs from -100 to 100.
            root->_rect = {-root->_size * root->_pivot, root->_size * (Vec2{1} - root->_pivot)};
            root->_transform = transform;
        }
        canvas._dirty = false;
        ++state.layouts;
        // The root does not pass through LayOutElement, so its own stack is served here, before
        // the children read their places.
        if (Stack* stack = root->Object().Find<Stack>()) PlaceChildren(*root, *stack);
        LayOutChildren(root->Object(), *root);
    }

private:
    static void LayOutChildren(const SceneObject& object, const UiRect& parent) {
        for (const auto& child : object.Children()) {
            if (!child->IsActiveSelf() || IsCanvasOfItsOwn(*child)) continue;
            if (UiRect* element = child->Find<UiRect>()) {
                LayOutElement(*element, parent);
            } else {
                // An object without a rectangle is looked through: what lies under it is laid out
                // against the nearest rectangle above.
                LayOutChildren(*child, parent);
            }
        }
    }

    // The order matters. The safe area and the content change the anchors and size the rectangle
    // is made from; the rectangle and transform must stand before the stack places the children,
    // and the children must be placed before they are laid out.
    static void LayOutElement(UiRect& element, const UiRect& parent) {
        SceneObject& object = element.Object();
        if (object.Find<SafeAreaFitter>()) FitSafeArea(element);
        Stack* stack = object.Find<Stack>();
        if (stack && stack->_fitContent) FitContent(element, *stack);
        // Set by the parent's stack earlier in the same pass and used up here, so an element that
        // leaves the stack goes back to its anchors.
        if (element._placed) {
            element._rect = element._placedRect;
            element._placed = false;
        } else {
            const Rect& area = parent._rect;
            const Vec2 from = area.min + element._anchorMin * area.Size();
            const Vec2 to = area.min + element._anchorMax * area.Size();
            // `_size` is added to the span between the anchors. Anchors 0 and 1 in a parent 400
            // wide, with size -20, pivot 0.5 and no offset, give a width of 380 from 10 to 390.
            const Vec2 size = to - from + element._size;
            const Vec2 pivot = from + (to - from) * element._pivot + element._position;
            element._rect = {pivot - size * element._pivot, pivot + size * (Vec2{1} - element._pivot)};
        }
        const float scale = element._scale * element._pressScale;
        const Vec2 pivot = element._rect.min + element._rect.Size() * element._pivot;
        const UiTransform& outer = parent._transform;
        // Scales about the pivot, so that it stays put on the screen. With outer scale 2 and
        // offset 0, a pivot at 100 and scale 0.9, the scale becomes 1.8 and the offset 20; the
        // pivot still lands at 180 + 20 = 200.
        element._transform = {outer.scale * scale, outer.offset + outer.scale * pivot * (1 - scale)};
        if (stack) PlaceChildren(element, *stack);
        LayOutChildren(object, element);
    }

    static void FitSafeArea(UiRect& element) {
        const State& state = Get();
        if (state.screen.x <= 0 || state.screen.y <= 0) return;
        // The anchors are shares of the whole screen but are applied to the parent's area, so the
        // parent has to cover the screen for the result to match the safe area.
        element._anchorMin = state.safeArea.min / state.screen;
        element._anchorMax = state.safeArea.max / state.screen;
        element._position = Vec2{0};
        element._size = Vec2{0};
    }

    // Only direct children count. One that sits below a plain object without a rectangle is not
    // stacked and follows its anchors instead.
    static std::vector<UiRect*> StackedChildren(const UiRect& element) {
        std::vector<UiRect*> children;
        for (const auto& child : element.Object().Children()) {
            if (!child->IsActiveSelf()) continue;
            if (UiRect* rect = child->Find<UiRect>()) children.push_back(rect);
        }
        return children;
    }

    // Stacking goes by this size alone; a child's scale is applied later, about its pivot, and
    // does not move its neighbours.
    static Vec2 SizeOf(UiRect& child) {
        Vec2 size = child._size;
        if (Text* text = child.Object().Find<Text>(); text && text->_fitWidth) size.x = text->PreferredWidth();
        return size;
    }

    static float Extent(const UiRect& element, const Stack& stack) {
        const int axis = stack._direction == Stack::Direction::Row ? 0 : 1;
        float total = 0;
        int count = 0;
        for (UiRect* child : StackedChildren(element)) {
            total += SizeOf(*child)[axis];
            ++count;
        }
        // Spacing lies between children only: three of 50 with spacing 10 make 170. The floor
        // keeps an empty stack from a negative length.
        return total + stack._spacing * static_cast<float>(std::max(count - 1, 0));
    }

    // Replaces the element's size along the line, so a value set by hand there does not last. The
    // size across is left alone.
    static void FitContent(UiRect& element, const Stack& stack) {
        const Stack::Padding& pad = stack._padding;
        if (stack._direction == Stack::Direction::Row) {
            element._size.x = Extent(element, stack) + pad.left + pad.right;
        } else {
            element._size.y = Extent(element, stack) + pad.top + pad.bottom;
        }
    }

    static void PlaceChildren(UiRect& element, const Stack& stack) {
        const Stack::Padding& pad = stack._padding;
        const Rect area{element._rect.min + Vec2{pad.left, pad.bottom}, element._rect.max - Vec2{pad.right, pad.top}};
        const Vec2 room = area.Size();
        const float total = Extent(element, stack);
        const bool row = stack._direction == Stack::Direction::Row;
        // A share of the free space goes before the line: 300 of room, a line of 170 and alignment
        // 0.5 start it 65 in. If the line is too long the free space is negative, and it sticks
        // out at both ends. A column starts from its top edge, hence 1 minus the alignment.
        float cursor = row ? area.min.x + (room.x - total) * stack._alignment.x
                           : area.max.y - (room.y - total) * (1 - stack._alignment.y);
        for (UiRect* child : StackedChildren(element)) {
            Vec2 size = SizeOf(*child);
            if (stack._stretchAcross) (row ? size.y : size.x) = row ? room.y : room.x;
            Vec2 min;
            if (row) {
                min = {cursor, area.min.y + (room.y - size.y) * stack._alignment.y};
                cursor += size.x + stack._spacing;
            } else {
                min = {area.min.x + (room.x - size.x) * stack._alignment.x, cursor - size.y};
                cursor -= size.y + stack._spacing;
            }
            // Only a note for LayOutElement, which turns it into the child's rectangle and clears
            // the flag.
            child->_placed = true;
            child->_placedRect = {min, min + size};
        }
    }
};

void Canvas::OnEnable() {
    auto& canvases = Get().canvases;
    // Listed once however often it is enabled, or it would be drawn and touched twice.
    if (std::find(canvases.begin(), canvases.end(), this) == canvases.end()) canvases.push_back(this);
    _dirty = true;
}

void Canvas::OnDisable() { std::erase(Get().canvases, this); }

// A scene torn down runs no disable step, so the canvas leaves the list here too.
Canvas::~Canvas() { std::erase(Get().canvases, this); }

// Pixels per unit. The smaller ratio wins, so that at least the reference width and the least
// height fit on the screen. It gives 1 while the screen has no size, as callers divide by it.
float Canvas::ScreenScale() {
    const Vec2 size = Screen::Size();
    if (size.x <= 0 || size.y <= 0) return 1;
    return std::min(size.x / kReferenceWidth, size.y / kLeastHeight);
}

namespace UiElements {

// From back to front: by order, then canvases in the world before those on the screen, then the
// farther before the nearer. Screen canvases of equal order keep the order in which they were
// enabled, thanks to the stable sort. The result is a copy of the shared list.
std::vector<Canvas*> SortedCanvases() {
    std::vector<Canvas*> canvases = Get().canvases;
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_order != b->_order) return a->_order < b->_order;
        if (a->_worldSpace != b->_worldSpace) return a->_worldSpace;
        return a->_worldSpace && a->Depth() > b->Depth();
    });
    return canvases;
}

namespace {

void CollectChildren(const SceneObject& object, int parent, const ViewState& view, bool blocks, ScrollView* scroll,
                     std::vector<Element>& elements);

// Adds the element before its children, so a parent's index is lower than theirs and a later index
// lies on top. `view` is a copy: what a group, button or scroll view changes reaches only its own
// branch.
void CollectElement(UiRect& rect, int parent, ViewState view, bool blocks, ScrollView* scroll,
                    std::vector<Element>& elements) {
    SceneObject& object = rect.Object();
    if (const Group* group = object.Find<Group>(); group && group->IsEnabled()) {
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. For interaction and blocking, a
        // single group that says no is enough.
        view.alpha *= std::clamp(group->_alpha, 0.f, 1.f);
        view.interactable = view.interactable && group->_interactable;
        blocks = blocks && group->_blocksInput;
    }
    Element element{&rect, view, blocks, nullptr, false, scroll, parent, {}};
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (!widget || !widget->IsEnabled()) continue;
        element.widgets.push_back(widget);
        if (widget->_catchesTouches) element.catches = true;
        // The first enabled widget in component order that handles touches gets them for the whole
        // element.
        if (!element.handler && widget->HandlesTouches()) element.handler = widget;
    }
    if (auto* button = dynamic_cast<Button*>(element.handler)) {
        element.view.selected = button->IsSelected();
        element.view.interactable = element.view.interactable && button->IsInteractable();
        // How far the press has gone, from 0 at full scale to 1 at the pressed scale. The shade
        // follows the squeeze, and goes into `view` so that the button's label and icon darken
        // with it.
        const float pressed = (1 - rect.PressScale()) / (1 - Button::kPressedScale);
        view.shade *= Lerp(1.f, Button::kPressedShade, std::clamp(pressed, 0.f, 1.f));
        element.view.shade = view.shade;
    }
    // Below a button that cannot be pressed, everything is drawn as not interactable.
    view.interactable = element.view.interactable;
    view.selected = element.view.selected;
    // Children keep their parent as an index because the vector may move its elements as it grows.
    const int index = static_cast<int>(elements.size());
    elements.push_back(std::move(element));
    // Comes after the element is added: a scroll view clips and scrolls what is inside it, not
    // itself.
    if (auto* scrollView = object.Find<ScrollView>(); scrollView && scrollView->IsEnabled()) {
        scroll = scrollView;
        view.clip = Intersect(view.clip, rect.ScreenRect());
    }
    CollectChildren(object, index, view, blocks, scroll, elements);
}

void CollectChildren(const SceneObject& object, int parent, const ViewState& view, bool blocks, ScrollView* scroll,
                     std::vector<Element>& elements) {
    for (const auto& child : object.Children()) {
        if (!child->IsActiveSelf() || IsCanvasOfItsOwn(*child)) continue;
        if (UiRect* rect = child->Find<UiRect>()) {
            CollectElement(*rect, parent, view, blocks, scroll, elements);
        } else {
            CollectChildren(*child, parent, view, blocks, scroll, elements);
        }
    }
}

}  // namespace

std::vector<Element> Collect() {
    std::vector<Element> elements;
    for (Canvas* canvas : SortedCanvases()) {
        if (!canvas->IsOnScreen()) continue;
        if (UiRect* root = canvas->Object().Find<UiRect>()) {
            CollectElement(*root, -1, ViewState{}, true, nullptr, elements);
        }
    }
    return elements;
}

// Where a finger counts as on the element. A button's area is widened to a fingertip, a share of
// the screen's width; other elements have just their face.
Rect TouchArea(const Element& element) {
    const Rect face = element.rect->ScreenRect();
    if (!dynamic_cast<const Button*>(element.handler)) return face;
    const Vec2 least{Button::kFingertip * Screen::Size().x};
    const Vec2 grown = glm::max(face.Size(), least);
    Rect area{face.Centre() - grown / 2.f, face.Centre() + grown / 2.f};
    // By an edge of the safe area the margin lies on the inner side, where a finger can reach it.
    const Rect safe = Screen::SafeArea();
    for (int axis = 0; axis < 2; ++axis) {
        float shift = 0;
        // With a safe edge at 0, a face from 10 to 70 widened to 100 would run from -10 to 90; it
        // is shifted by 10 to run from 0 to 100.
        if (area.min[axis] < safe.min[axis]) {
            shift = safe.min[axis] - area.min[axis];
        } else if (area.max[axis] > safe.max[axis]) {
            shift = safe.max[axis] - area.max[axis];
        }
        // The face stays inside its margin.
        shift = std::max(std::min(shift, face.min[axis] - area.min[axis]), face.max[axis] - area.max[axis]);
        area.min[axis] += shift;
        area.max[axis] += shift;
    }
    return area;
}

// Gives the index of the element that takes a touch at the point, or -1. It may be one without a
// handler, such as a plain panel; HandlerOf then finds who responds.
int TopmostAt(const std::vector<Element>& elements, Vec2 point) {
    // The topmost button whose margin, though not its face, holds the point.
    int margin = -1;
    for (int index = static_cast<int>(elements.size()) - 1; index >= 0; --index) {
        const Element& element = elements[index];
        // Elements that neither catch nor handle touches, or whose group does not block input, let
        // the point through.
        if (!element.blocks || !(element.catches || element.handler)) continue;
        if (!element.view.clip.Contains(point)) continue;
        if (element.rect->Contains(point)) {
            // A button's face wins over the margin of a neighbour, and a margin over what the button lies on.
            const int handler = HandlerOf(elements, index);
            // Asked through HandlerOf, so that an icon or picture on a button counts as that
            // button's face.
            const bool onButton = handler >= 0 && dynamic_cast<const Button*>(elements[handler].handler);
            return margin >= 0 && !onButton ? margin : index;
        }
        if (margin < 0 && TouchArea(element).Contains(point)) margin = index;
    }
    return margin;
}

// The element itself or its nearest ancestor with a handler. An index of -1, for no hit, passes
// straight through.
int HandlerOf(const std::vector<Element>& elements, int index) {
    while (index >= 0 && !elements[index].handler) index = elements[index].parent;
    return index;
}

}  // namespace UiElements

namespace Ui {

using UiElements::Element;

void LayOut() {
    State& state = Get();
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    if (screen != state.screen || !(safe == state.safeArea)) {
        state.screen = screen;
        state.safeArea = safe;
        // Root rectangles and safe-area anchors come from these two values, so every canvas is out
        // of date.
        for (Canvas* canvas : state.canvases) canvas->MarkDirty();
    }
    for (Canvas* canvas : UiElements::SortedCanvases()) {
        Errors::Guard([&] { UiLayout::LayOutCanvas(*canvas); });
    }
}

namespace {

// Finds or adds the entry of a finger. The reference holds only until the next call, which may add
// an entry and move the others.
Finger& FingerState(int finger) {
    State& state = Get();
    for (Finger& entry : state.fingers) {
        if (entry.finger == finger) return entry;
    }
    return state.fingers.emplace_back(Finger{finger});
}

// A widget that is no longer in the list, because it was hidden or disabled during the touch,
// counts as not inside.
bool IsInside(const std::vector<Element>& elements, const Widget& widget, Vec2 point) {
    for (const Element& element : elements) {
        if (element.handler == &widget) {
            return element.view.clip.Contains(point) && UiElements::TouchArea(element).Contains(point);
        }
    }
    return false;
}

void Press(Finger& finger, const std::vector<Element>& elements, Vec2 point) {
    const int hit = UiElements::TopmostAt(elements, point);
    finger.over = hit >= 0;
    finger.start = point;
    finger.owner = nullptr;
    finger.scroll = nullptr;
    const int handler = UiElements::HandlerOf(elements, hit);
    // `over` is already set: a button that cannot be pressed still keeps the touch from the game,
    // but gets no events.
    if (handler < 0 || !elements[handler].view.interactable) return;
    Widget* owner = elements[handler].handler;
    finger.owner = owner;
    if (elements[handler].scroll && elements[handler].scroll != owner) finger.scroll = elements[handler].scroll;
    owner->OnPress(point);
}

void Follow(Finger& finger, const std::vector<Element>& elements, const Touch& touch) {
    Widget* owner = finger.owner.Get();
    // The first widget is cancelled, so it does not act on release. The view starts from the
    // original point, so the distance already dragged is not lost, and `scroll` is cleared so that
    // this happens once. It applies to any owner, a slider as well.
    if (owner && finger.scroll && Distance(touch.position, finger.start) > ScrollView::kDragThreshold) {
        // A drag that began on a button inside a scroll view moves the view instead.
        owner->OnCancel();
        ScrollView* scroll = finger.scroll.Get();
        finger.owner = scroll;
        finger.scroll = nullptr;
        scroll->OnPress(finger.start);
        owner = scroll;
    }
    // The second argument is the whole way from the start of the touch, not the step since the
    // last frame.
    if (owner && touch.phase == TouchPhase::Moved) owner->OnDrag(touch.position, touch.position - finger.start);
    // A touch that began on a widget belongs to the interface wherever it wanders.
    finger.over = owner || UiElements::TopmostAt(elements, touch.position) >= 0;
}

void Release(Finger& finger, const std::vector<Element>& elements, const Touch& touch) {
    Widget* owner = finger.owner.Get();
    finger.over = owner || UiElements::TopmostAt(elements, touch.position) >= 0;
    // Let go before the callback, so the finger has no owner left whatever the callback does.
    finger.owner = nullptr;
    if (!owner) return;
    if (touch.phase == TouchPhase::Canceled) {
        owner->OnCancel();
    } else {
        owner->OnRelease(touch.position, IsInside(elements, *owner, touch.position));
    }
}

}  // namespace

// The touches of a frame are all judged against one list, collected before the first of them is
// handled. Widgets tick afterwards, so they already see the presses and releases of this frame.
void HandleInput() {
    State& state = Get();
    LayOut();
    const std::vector<Element> elements = UiElements::Collect();
    for (Finger& finger : state.fingers) finger.seen = false;
    for (const Touch& touch : Input::Touches()) {
        Finger& finger = FingerState(touch.finger);
        finger.seen = true;
        Errors::Guard([&] {
            switch (touch.phase) {
                case TouchPhase::Began: Press(finger, elements, touch.position); break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary: Follow(finger, elements, touch); break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled: Release(finger, elements, touch); break;
            }
        });
    }
    // A touch that ended this frame was seen, so IsPointerOverUi still answers for it until the
    // next call finds it gone.
    std::erase_if(state.fingers, [](const Finger& finger) { return !finger.seen; });
    // Real time, so that the interface keeps moving while the game's clock stands still.
    const float seconds = Time::RealDelta();
    for (const Element& element : elements) {
        for (Widget* widget : element.widgets) Errors::Guard([&] { widget->Tick(seconds); });
    }
}

bool IsPointerOverUi(int finger) {
    for (const Finger& entry : Get().fingers) {
        if (entry.finger == finger) return entry.over;
    }
    return false;
}

bool IsPointerOverUi() {
    for (const Finger& entry : Get().fingers) {
        if (entry.over) return true;
    }
    return false;
}

// From the topmost down. Unlike TopmostAt it goes by faces without margins, and includes elements
// that take no touches, such as labels.
std::vector<UiRect*> ElementsAt(Vec2 screenPoint) {
    LayOut();
    const std::vector<Element> elements = UiElements::Collect();
    std::vector<UiRect*> found;
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (element->blocks && element->view.clip.Contains(screenPoint) && element->rect->Contains(screenPoint)) {
            found.push_back(element->rect);
        }
    }
    return found;
}

// Until the first call, canvases in the world stay off the screen. A new camera takes effect at
// the next LayOut.
void SetWorldCamera(const glm::mat4& viewProjection) {
    State& state = Get();
    state.camera = viewProjection;
    state.hasCamera = true;
}

namespace {

/// The drag that moves an element of a scroll view fully into the view: up to show what lies below, and so on.
Vec2 RevealDrag(const Element& element) {
    if (!element.scroll) return Vec2{0};
    const UiRect* view = element.scroll->Object().Find<UiRect>();
    if (!view) return Vec2{0};
    const Rect shown = view->ScreenRect();
    const Rect wanted = element.rect->ScreenRect();
    Vec2 drag{0};
    for (int axis = 0; axis < 2; ++axis) {
        // For a view from 0 to 100 and an element from -30 to 10, the drag is 30 upward. If the
        // element is larger than the view both tests hold and the second wins, lining up the upper
        // or right edges.
        if (wanted.min[axis] < shown.min[axis]) drag[axis] = shown.min[axis] - wanted.min[axis];
        if (wanted.max[axis] > shown.max[axis]) drag[axis] = shown.max[axis] - wanted.max[axis];
    }
    return drag;
}

}  // namespace

// Lists the named elements that can be used now, with those scrolled away or covered marked as not
// reachable, so a caller can drag them into view first.
std::vector<Target> Targets() {
    LayOut();
    const std::vector<Element> elements = UiElements::Collect();
    const Vec2 screen = Get().screen;
    std::vector<Target> targets;
    for (int index = 0; index < static_cast<int>(elements.size()); ++index) {
        const Element& element = elements[index];
        if (!element.handler || !element.view.interactable || !element.blocks) continue;
        const TapTarget* name = element.rect->Object().Find<TapTarget>();
        if (!name) continue;
        const Vec2 point = element.rect->ScreenRect().Centre();
        const bool onScreen = Rect{Vec2{0}, screen}.Contains(point);
        // Reachable means that a touch at the centre would go to this very element, not to
        // something lying over it.
        const bool reachable =
            onScreen && UiElements::HandlerOf(elements, UiElements::TopmostAt(elements, point)) == index;
        targets.push_back({name->_name, point, reachable, RevealDrag(element)});
    }
    return targets;
}

int LayoutCount() { return Get().layouts; }

// Forgets the fingers without telling their owners; the canvases stay. A touch still down gets a
// new entry without an owner, so no widget hears from it until a new press.
void Clear() { Get().fingers.clear(); }

void Draw() {
    if (!UiRenderer::HasContext()) return;
    LayOut();
    State& state = Get();
    UiDrawList& list = state.drawList;
    list.Clear();
    Fonts::Atlas().Refresh();
    for (const Element& element : UiElements::Collect()) {
        // A lower edge of -1e8 or less stands for no clip at all; only scroll views narrow it.
        const bool clipped = element.view.clip.min.x > -1e8f;
        list.SetClip(element.view.clip, clipped);
        for (Widget* widget : element.widgets) {
            Errors::Guard([&] { widget->Draw(list, *element.rect, element.view); });
        }
    }
    UiRenderer::Render(list, state.screen);
}

}  // namespace Ui
