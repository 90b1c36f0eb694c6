#include "WindowFit.h"

#include <QApplication>
#include <QLayout>
#include <QSplitter>
#include <QWidget>

#include <vector>

namespace onymix::test {

namespace {

QString nameOf(const QWidget& widget) {
    const QString text = widget.property("text").toString();
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(widget.metaObject()->className()),
             widget.objectName().isEmpty() ? text.left(12) : widget.objectName());
}

/// The visible widgets that `parent` places side by side: those of its layout or, for a splitter, its
/// panes.
std::vector<const QWidget*> placedChildren(const QWidget& parent) {
    std::vector<const QWidget*> placed;
    if (const auto* splitter = qobject_cast<const QSplitter*>(&parent)) {
        for (int i = 0; i < splitter->count(); ++i)
            placed.push_back(splitter->widget(i));
    } else if (const QLayout* layout = parent.layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (const QWidget* widget = layout->itemAt(i)->widget())
                placed.push_back(widget);
        }
    }
    std::erase_if(placed, [](const QWidget* widget) { return !widget->isVisible(); });
    return placed;
}

void collectMisfits(const QWidget& parent, QStringList& found) {
    const std::vector<const QWidget*> placed = placedChildren(parent);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const QRect place = placed[i]->geometry();
        // A widget may be made narrower than Qt's smallest size on purpose, as a button fitted to its text.
        const QSize smallest = placed[i]
                                   ->minimumSizeHint()
                                   .boundedTo(placed[i]->sizeHint())
                                   .boundedTo(placed[i]->maximumSize())
                                   .expandedTo(placed[i]->minimumSize());
        if (place.isEmpty() || place.width() < smallest.width() || place.height() < smallest.height())
            found << nameOf(*placed[i]) + QStringLiteral(" squeezed");
        else if (!parent.rect().contains(place))
            found << nameOf(*placed[i]) + QStringLiteral(" beyond ") + nameOf(parent);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (place.intersects(placed[j]->geometry()))
                found << nameOf(*placed[i]) + QStringLiteral(" over ") + nameOf(*placed[j]);
        }
    }
    for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            collectMisfits(*child, found);
    }
}

} // namespace

QStringList misfits(const QWidget& window) {
    QStringList found;
    collectMisfits(window, found);
    return found;
}

QSize smallestFittingSize(QWidget& window, int step, const std::function<bool()>& fits) {
    const QSize minimum = window.minimumSize();
    window.setMinimumSize(0, 0);
    QSize size = window.size();
    const auto fitsAt = [&window, &fits](QSize tried) {
        window.resize(tried);
        return fits();
    };
    while (size.width() > step && fitsAt(size - QSize(step, 0)))
        size.rwidth() -= step;
    while (size.height() > step && fitsAt(size - QSize(0, step)))
        size.rheight() -= step;
    window.setMinimumSize(minimum);
    return size;
}

} // namespace onymix::test
