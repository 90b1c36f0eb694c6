#include "gui/FormLayout.h"

#include <QWidget>

#include <algorithm>

namespace onymix::detail {

FormAttachment::FormAttachment(int percent, int offset, const QWidget* sibling, Edge edge)
    : m_percent(percent), m_offset(offset), m_sibling(sibling), m_edge(edge) {}

FormAttachment FormAttachment::at(int percent, int offset) {
    return {percent, offset, nullptr, Edge::Near};
}

FormAttachment FormAttachment::to(const QWidget* sibling, int offset, Edge edge) {
    return {0, offset, sibling, edge};
}

namespace {

/// One direction of a widget's place: its start coordinate and its length.
struct Span {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
};

enum class State { Open, InProgress, Done };

} // namespace

/// Works out the places of all entries in one area. A widget attached to a sibling needs the sibling's
/// place first, so places are found on demand and remembered; a cycle of attachments reads the
/// unfinished place as empty instead of recursing for ever.
class FormLayout::Solver {
public:
    Solver(const QList<Entry>& entries, const QRect& area)
        : m_entries(entries), m_area(area), m_x(entries.size()), m_y(entries.size()),
          m_xState(entries.size(), State::Open), m_yState(entries.size(), State::Open) {}

    QRect place(qsizetype i) {
        const Span x = horizontal(i);
        const Span y = vertical(i);
        return {x.start, y.start, x.length, y.length};
    }

private:
    qsizetype indexOf(const QWidget* widget) const {
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].item->widget() == widget)
                return i;
        return -1;
    }

    /// The coordinate an attachment gives to a side; `leading` tells a left or top side from a right
    /// or bottom one.
    int coordinate(const FormAttachment& attachment, bool leading, bool isHorizontal) {
        const qsizetype sibling = attachment.sibling() ? indexOf(attachment.sibling()) : -1;
        if (!attachment.sibling() || sibling < 0) {
            const int origin = isHorizontal ? m_area.x() : m_area.y();
            const int size = isHorizontal ? m_area.width() : m_area.height();
            return origin + attachment.percent() * size / 100 + attachment.offset();
        }
        const Span other = isHorizontal ? horizontal(sibling) : vertical(sibling);
        switch (attachment.edge()) {
        case FormAttachment::Edge::Leading:
            return other.start + attachment.offset();
        case FormAttachment::Edge::Trailing:
            return other.end() + attachment.offset();
        case FormAttachment::Edge::Near:
        case FormAttachment::Edge::Centre:
            break;
        }
        return (leading ? other.end() : other.start) + attachment.offset();
    }

    /// Centres a span of the given length on the sibling of the attachment.
    Span centred(const FormAttachment& attachment, int length, bool isHorizontal) {
        const qsizetype sibling = indexOf(attachment.sibling());
        const Span other = sibling < 0 ? Span{} : (isHorizontal ? horizontal(sibling) : vertical(sibling));
        return {other.start + (other.length - length) / 2 + attachment.offset(), length};
    }

    /// `preferred` gives the widget's preferred length; it is asked only when the attachments leave
    /// the length open, since a preferred size can cost a text layout or a whole page's sizes.
    template <typename Preferred>
    Span solveSpan(const std::optional<FormAttachment>& leading,
                   const std::optional<FormAttachment>& trailing, const Preferred& preferred,
                   bool isHorizontal) {
        const auto isCentred = [](const std::optional<FormAttachment>& a) {
            return a && a->sibling() && a->edge() == FormAttachment::Edge::Centre;
        };
        if (isCentred(leading))
            return centred(*leading, preferred(), isHorizontal);
        if (isCentred(trailing))
            return centred(*trailing, preferred(), isHorizontal);
        if (leading && trailing) {
            const int start = coordinate(*leading, true, isHorizontal);
            return {start, std::max(0, coordinate(*trailing, false, isHorizontal) - start)};
        }
        if (leading)
            return {coordinate(*leading, true, isHorizontal), preferred()};
        if (trailing) {
            const int length = preferred();
            return {coordinate(*trailing, false, isHorizontal) - length, length};
        }
        return {isHorizontal ? m_area.x() : m_area.y(), preferred()};
    }

    Span horizontal(qsizetype i) {
        if (m_xState[i] == State::InProgress)
            return {};
        if (m_xState[i] == State::Open) {
            m_xState[i] = State::InProgress;
            const FormData& data = m_entries[i].data;
            const QLayoutItem* item = m_entries[i].item;
            m_x[i] = solveSpan(
                data.left, data.right, [item] { return item->sizeHint().width(); }, true);
            m_xState[i] = State::Done;
        }
        return m_x[i];
    }

    Span vertical(qsizetype i) {
        if (m_yState[i] == State::InProgress)
            return {};
        if (m_yState[i] == State::Open) {
            m_yState[i] = State::InProgress;
            const Entry& entry = m_entries[i];
            // A widget stretched between both sides may need more height when narrower (wrapped text).
            // Given no width, as in the preferred-size pass whose area has none, it keeps its preferred
            // height: a text wrapped at no width would be laid out a character a line, for nothing.
            const auto preferred = [this, i, &entry] {
                if (entry.data.left && entry.data.right && entry.item->hasHeightForWidth()) {
                    const int width = horizontal(i).length;
                    if (width > 0)
                        return entry.item->heightForWidth(width);
                }
                return entry.item->sizeHint().height();
            };
            m_y[i] = solveSpan(entry.data.top, entry.data.bottom, preferred, false);
            m_yState[i] = State::Done;
        }
        return m_y[i];
    }

    const QList<Entry>& m_entries;
    QRect m_area;
    QList<Span> m_x;
    QList<Span> m_y;
    QList<State> m_xState;
    QList<State> m_yState;
};

FormLayout::FormLayout(QWidget* parent, int marginWidth, int marginHeight) : QLayout(parent) {
    setContentsMargins(marginWidth, marginHeight, marginWidth, marginHeight);
    setSpacing(0);
}

FormLayout::~FormLayout() {
    for (const Entry& entry : std::as_const(m_entries))
        delete entry.item;
}

void FormLayout::addWidget(QWidget* widget, const FormData& data) {
    addChildWidget(widget);
    // The item keeps the widget's size hints until the widget reports a change, as Qt's own layouts do.
    m_entries.append({new QWidgetItemV2(widget), data});
    invalidate();
}

void FormLayout::addItem(QLayoutItem* item) {
    m_entries.append({item, FormData{}});
}

int FormLayout::count() const {
    return static_cast<int>(m_entries.size());
}

QLayoutItem* FormLayout::itemAt(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries[index].item : nullptr;
}

QLayoutItem* FormLayout::takeAt(int index) {
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return m_entries.takeAt(index).item;
}

QList<QRect> FormLayout::solve(const QRect& area) const {
    Solver solver(m_entries, area);
    QList<QRect> places;
    places.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        places.append(solver.place(i));
    return places;
}

QSize FormLayout::sizeHint() const {
    // The extent of the widgets when the area has no size of its own: every widget at its preferred
    // size and its offsets.
    QRect bounds;
    for (const QRect& place : solve(QRect()))
        bounds = bounds.united(place.normalized());
    const QMargins margins = contentsMargins();
    return QSize(std::max(0, bounds.right() + 1), std::max(0, bounds.bottom() + 1)) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FormLayout::minimumSize() const {
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

void FormLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QList<QRect> places = solve(contentsRect());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_entries[i].item->setGeometry(places[i]);
}

} // namespace onymix::detail
