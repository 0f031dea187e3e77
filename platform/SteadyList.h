#pragma once
#include <QListWidget>

// A single-selection list box whose selection the user can move but not
// remove: a click below the rows, a Ctrl+click or Ctrl+Space on the selected
// row leaves it selected. The program can still clear it.
class SteadyList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override
    {
        const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
        if (event && (!index.isValid() || command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
            return QItemSelectionModel::NoUpdate;
        return command;
    }
};
