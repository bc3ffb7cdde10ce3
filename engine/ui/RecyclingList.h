#pragma once
// A long scrolling list that keeps only the rows in view (plus a margin) alive. The
// data source says how many rows there are, how long each is along the scroll axis,
// and fills a row view for a row; row views that scroll out are parked and handed out
// again for the rows that scroll in, so a thousand rows cost a handful of views.
//
// The list drives the content of a ScrollRect (vertical: rows go down from the top;
// horizontal: right from the left); the content's size and the rows' rects are set by
// the list.
#include <concepts>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class RecyclingList;

// Base of the component on a row template.
class RowView : public Component {
public:
    int DataIndex() const { return dataIndex; }

private:
    friend class RecyclingList;
    int dataIndex = -1;
    std::uint64_t templateKey = 0;  // which template it was made from (its parking bay)
};

class IRecyclingListSource {
public:
    virtual ~IRecyclingListSource() = default;
    virtual int GetNumberOfRows(RecyclingList& list) = 0;
    virtual float GetRowSize(RecyclingList& list, int dataIndex) = 0;
    // Usually list.GetRowView(template), filled for the row.
    virtual RowView& GetRowView(RecyclingList& list, int dataIndex) = 0;
};

class RecyclingList : public Behaviour<RecyclingList> {
public:
    Ref<ScrollRect> scrollRect;  // default: the one on this object
    float spacing = 0.0f;        // between rows
    float paddingStart = 0.0f;   // before the first row
    float paddingEnd = 0.0f;     // after the last
    float margin = 200.0f;       // rows this far outside the view are kept too

    // The source must be a component, so that the list lets go of it when it is destroyed.
    template <class T>
        requires std::derived_from<T, Component> && std::derived_from<T, IRecyclingListSource>
    void SetDataSource(T& source) {
        dataSource = Ref<Component>(&source);
    }

    // Asks the source again for everything, then scrolls to the fraction of the
    // scrollable length (0: the first row at the start).
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Scrolls at once so that the row's start (plus rowOffset of its length) sits
    // viewOffset of the view's length from the view's start, within the scroll range.
    void JumpToRow(int dataIndex, float viewOffset = 0.0f, float rowOffset = 0.0f, bool includeSpacing = true);
    // A parked view made from this template, or a new copy of it under the content.
    RowView& GetRowView(const RowView& rowTemplate);

    int RowCount() const { return static_cast<int>(rowStarts.size()); }
    // Views alive now (in view or in the margin), by data index.
    const std::map<int, Ref<RowView>>& ActiveViews() const { return active; }
    int ParkedViewCount() const;
    // Start of a row along the scroll axis, measured from the content's start.
    float RowStart(int dataIndex) const;
    // How far the content is scrolled from its start.
    float ScrollPosition() const;
    // Puts the rows that are now in view in place (called on every scroll change).
    void Refresh();

    void Refs(RefVisitor& visit) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IRecyclingListSource* Source() const { return dynamic_cast<IRecyclingListSource*>(dataSource.Get()); }
    bool Vertical() const;
    float ViewLength() const;
    float ContentLength() const;
    void SetScrollPosition(float position);
    void Park(int dataIndex);
    void Place(RowView& view, int dataIndex);

    Ref<Component> dataSource;
    std::vector<float> rowStarts;
    std::vector<float> rowSizes;
    std::map<int, Ref<RowView>> active;
    std::map<std::uint64_t, std::vector<Ref<RowView>>> parked;
    ListenerId scrollListener = 0;
};

}  // namespace engine
