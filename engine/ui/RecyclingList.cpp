/*
 * Shows a long list with views only for the rows near the visible range. ReloadData asks the
 * source for the count and sizes, stores each row's start and size, sizes the content and sets the
 * scroll position. Refresh, run from there, from JumpToRow and on scrolling, parks the views that
 * left the range and asks the source for the missing ones. GetRowView takes parked views of the
 * same template before it makes new ones. rowStarts and rowSizes must keep equal length and row
 * order, as Refresh searches them by halving.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void RecyclingList::Awake() {
    if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
}

void RecyclingList::OnEnable() {
    if (ScrollRect* scroll = scrollRect.Get()) {
        // Holds a Ref instead of this, so a call after the list is destroyed does nothing.
        Ref<RecyclingList> self(this);
        scrollListener = scroll->onValueChanged.AddListener([self](Vector2) {
            if (self) self->Refresh();
        });
    }
}

void RecyclingList::OnDisable() {
    if (ScrollRect* scroll = scrollRect.Get()) scroll->onValueChanged.RemoveListener(scrollListener);
    scrollListener = 0;
}

void RecyclingList::Refs(RefVisitor& visit) {
    visit(scrollRect, dataSource);
    for (auto& [index, view] : active) visit(view);
    for (auto& [key, views] : parked) visit(views);
}

bool RecyclingList::Vertical() const {
    ScrollRect* scroll = scrollRect.Get();
    // Only a scroll rect that moves horizontally and not vertically makes a horizontal list;
    // without a scroll rect it is vertical.
    return !scroll || scroll->vertical || !scroll->horizontal;
}

float RecyclingList::ViewLength() const {
    ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->ViewBounds().Size()[Vertical() ? 1 : 0] : 0.0f;
}

float RecyclingList::ContentLength() const {
    if (rowStarts.empty()) return paddingStart + paddingEnd;
    // The last row's end already lacks spacing, so only the padding is added.
    return rowStarts.back() + rowSizes.back() + paddingEnd;
}

float RecyclingList::RowStart(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= RowCount()) return 0.0f;
    return rowStarts[static_cast<size_t>(dataIndex)];
}

float RecyclingList::ScrollPosition() const {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return 0.0f;
    Vector2 p = content->AnchoredPosition();
    // Content moves up or left as the list advances, so the signs differ, and both results grow
    // from the start edge.
    return Vertical() ? p.y : -p.x;
}

void RecyclingList::SetScrollPosition(float position) {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    // Leftover scrolling speed would carry the content away from the position set here.
    scroll->StopMovement();
    Vector2 p = content->AnchoredPosition();
    if (Vertical())
        p.y = position;
    else
        p.x = -position;
    content->SetAnchoredPosition(p);
}

void RecyclingList::ReloadData(float scrollPositionFactor) {
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    IRecyclingListSource* source = Source();
    if (!content || !source) {
        LogError("RecyclingList on '" + gameObject().Name() + "' needs a scroll rect with content and a data source");
        return;
    }
    while (!active.empty()) Park(active.begin()->first);
    // A negative count is read as an empty list.
    int count = std::max(0, source->GetNumberOfRows(*this));
    rowStarts.assign(static_cast<size_t>(count), 0.0f);
    rowSizes.assign(static_cast<size_t>(count), 0.0f);
    float position = paddingStart;
    for (int i = 0; i < count; ++i) {
        rowStarts[static_cast<size_t>(i)] = position;
        // A negative size becomes 0, so that no row ends before it starts.
        rowSizes[static_cast<size_t>(i)] = std::max(0.0f, source->GetRowSize(*this, i));
        // Spacing goes between rows only: padding 10, sizes 50 and 30 and spacing 5 give starts 10
        // and 65, with the last row ending at 95.
        position += rowSizes[static_cast<size_t>(i)] + (i + 1 < count ? spacing : 0.0f);
    }
    // The content runs from the view's start edge, as long as the rows.
    if (Vertical()) {
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        // With anchors and pivot at the top, the anchored y is the distance scrolled, as
        // ScrollPosition expects.
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, ContentLength()});
    } else {
        content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 0.5f});
        content->SetSizeDelta({ContentLength(), 0.0f});
    }
    // Content shorter than the view leaves a range of 0, so any factor puts the list at its start.
    float range = std::max(0.0f, ContentLength() - ViewLength());
    SetScrollPosition(std::clamp(scrollPositionFactor, 0.0f, 1.0f) * range);
    Refresh();
}

void RecyclingList::JumpToRow(int dataIndex, float viewOffset, float rowOffset, bool includeSpacing) {
    if (rowStarts.empty()) return;
    size_t i = static_cast<size_t>(std::clamp(dataIndex, 0, RowCount() - 1));
    // Both offsets are fractions, and 0.5 for each centres the row: start 500, size 100 and a view
    // of 300 give 500 + 50 - 150 = 400.
    float position = rowStarts[i] + rowOffset * rowSizes[i] - viewOffset * ViewLength();
    // Stops one spacing earlier to show the gap before the row; the first row has no such gap.
    if (includeSpacing && i > 0) position -= spacing;
    float range = std::max(0.0f, ContentLength() - ViewLength());
    SetScrollPosition(std::clamp(position, 0.0f, range));
    Refresh();
}

RowView& RecyclingList::GetRowView(const RowView& rowTemplate) {
    // Parked views are kept by template id, so a list can mix kinds of row without handing out the
    // wrong one.
    std::uint64_t key = rowTemplate.InstanceId().Key();
    auto& bay = parked[key];
    while (!bay.empty()) {
        Ref<RowView> view = bay.back();
        bay.pop_back();
        // A view destroyed while parked leaves an empty Ref, which is dropped here.
        if (!view) continue;
        view->gameObject().SetActive(true);
        return *view;
    }
    ScrollRect* scroll = scrollRect.Get();
    Ref<Transform> parent = scroll && scroll->content ? Ref<Transform>(scroll->content) : Ref<Transform>(&transform());
    RowView& view = Instantiate(rowTemplate, parent);
    // Park files the view under this key; without it, the view would not be found again for its
    // template.
    view.templateKey = key;
    view.gameObject().SetActive(true);
    return view;
}

int RecyclingList::ParkedViewCount() const {
    int count = 0;
    // Refs to destroyed views stay in the bays until popped, so only live ones are counted.
    for (auto& [key, views] : parked)
        count += static_cast<int>(std::count_if(views.begin(), views.end(), [](auto& v) { return bool(v); }));
    return count;
}

void RecyclingList::Refresh() {
    IRecyclingListSource* source = Source();
    if (!source || rowStarts.empty()) return;
    // The margin widens the range at both ends, so rows exist shortly before they scroll into
    // view.
    float from = ScrollPosition() - margin;
    float to = ScrollPosition() + ViewLength() + margin;
    // Rows are in order, so the ones in range are one run, found by halving.
    // (Over the starts themselves, not an iota view, which clang cannot compile against
    // libstdc++ 12: the fuzz build uses clang.)
    auto firstIt = std::partition_point(rowStarts.begin(), rowStarts.end(), [&](const float& start) {
        return start + rowSizes[static_cast<size_t>(&start - rowStarts.data())] < from;
    });
    int first = static_cast<int>(firstIt - rowStarts.begin());
    // With starts 0, 50, 100 and 150, sizes of 50 and a range of 60 to 120, row 0 ends too early,
    // so first is 1; row 2 is the last to start by 120, so last is 2.
    int last = static_cast<int>(std::upper_bound(rowStarts.begin(), rowStarts.end(), to) - rowStarts.begin()) - 1;
    // Collected first, because Park erases from active and would invalidate the loop's iterator.
    std::vector<int> gone;
    for (auto& [index, view] : active)
        if (index < first || index > last || !view) gone.push_back(index);
    // Parking comes before the source is asked, so views leaving one end can serve rows entering
    // at the other.
    for (int index : gone) Park(index);
    // When no row is in range, last is below first and the loop does not run.
    for (int i = first; i <= last; ++i) {
        if (active.count(i)) continue;
        RowView& view = source->GetRowView(*this, i);
        Place(view, i);
        active[i] = Ref<RowView>(&view);
    }
}

void RecyclingList::Park(int dataIndex) {
    auto it = active.find(dataIndex);
    if (it == active.end()) return;
    if (RowView* view = it->second.Get()) {
        view->gameObject().SetActive(false);
        view->dataIndex = -1;
        parked[view->templateKey].push_back(it->second);
    }
    // The entry goes even when its view was destroyed, so that Refresh can fill the row again.
    active.erase(it);
}

void RecyclingList::Place(RowView& view, int dataIndex) {
    view.dataIndex = dataIndex;
    auto* rect = ComponentCast<RectTransform>(&view.transform());
    if (!rect) return;
    ScrollRect* scroll = scrollRect.Get();
    // Row positions count from the content's start edge, so a view parented elsewhere is moved
    // under it first.
    if (scroll && scroll->content && rect->ParentPtr() != scroll->content.Get())
        rect->SetParent(Ref<Transform>(scroll->content), false);
    // dataIndex must be a loaded row, since it indexes both arrays directly.
    float start = rowStarts[static_cast<size_t>(dataIndex)];
    float size = rowSizes[static_cast<size_t>(dataIndex)];
    if (Vertical()) {
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0.0f, size});
        // Local y grows upwards, so a row starting at 65 sits at -65 from the content's top.
        rect->SetAnchoredPosition({0.0f, -start});
    } else {
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetSizeDelta({size, 0.0f});
        rect->SetAnchoredPosition({start, 0.0f});
    }
}

}  // namespace engine
