#pragma once

#include <QComboBox>
#include <QString>

class QStyleOptionComboBox;

namespace onymix::detail {

/// A combo box that a layout may make narrower than its entries: the closed box shows the current entry
/// cut with "…" to its width, the list shows every entry whole (Qt widens it to the longest one).
class ElidingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    /// The current entry as the closed box shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString elided(const QStyleOptionComboBox& option) const;
};

} // namespace onymix::detail
