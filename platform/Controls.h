#pragma once
#include "platform/Ansi.h"

#include <QListWidget>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

// Gives every row of a list box the same fixed height in pixels.
class FixedRowHeight : public QStyledItemDelegate {
public:
    FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), rowHeight(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight};
    }

private:
    int rowHeight;
};

// The selected row of a single-selection list box, or -1.
inline int SelectedRow(const QListWidget* list)
{
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Selects a row of a single-selection list box; a negative or out-of-range
// row leaves nothing selected.
inline void SelectRow(QListWidget* list, int row)
{
    if (row < 0 || row >= list->count()) list->clearSelection();
    else list->setCurrentRow(row);
}

// Refills a list box from a loader that appends 8-bit names; the names it
// loaded before an error stay listed.
template <class Loader>
void LoadListBox(QListWidget* list, Loader&& load)
{
    list->clear();
    std::vector<std::string> names;
    const auto fill = qScopeGuard([&] {
        QStringList items;
        items.reserve(qsizetype(names.size()));
        for (const std::string& name : names) items << FromAnsi(name);
        list->addItems(items);
    });
    load(names);
}
