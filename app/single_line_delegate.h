#pragma once

#include <QStyledItemDelegate>

namespace musictidy {

// Draws a cell's text on one line: line breaks show as spaces, and the text is
// cut where the cell ends (the view draws it without an ellipsis).
class SingleLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

}  // namespace musictidy
