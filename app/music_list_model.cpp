#include "app/music_list_model.h"

namespace musictidy {

MusicListModel::MusicListModel(MusicList& list, QObject* parent)
    : QAbstractTableModel(parent),
      list_(list),
      rows_(list.RowCount()),
      columns_(list.ColumnCount()),
      revision_(list.Revision()) {}

int MusicListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int MusicListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

bool MusicListModel::Holds(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.row() >= 0 && index.row() < rows_ &&
           index.column() >= 0 && index.column() < columns_;
}

QVariant MusicListModel::data(const QModelIndex& index, int role) const {
    if (!Holds(index)) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // The list reads as empty outside its shape, so a cached shape that is
            // larger than the list (before the next Refresh) is harmless.
            return QString::fromStdString(list_.Cell(index.column(), index.row()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        default:
            return {};
    }
}

bool MusicListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !Holds(index)) {
        return false;
    }
    const bool up_to_date = list_.Revision() == revision_;
    list_.SetCell(index.column(), index.row(), value.toString().toStdString());
    if (up_to_date) {
        revision_ = list_.Revision();
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags MusicListModel::flags(const QModelIndex& index) const {
    if (!Holds(index)) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QVariant MusicListModel::headerData(int, Qt::Orientation, int role) const {
    if (role == Qt::DisplayRole) {
        return QString();
    }
    return {};
}

void MusicListModel::Refresh() {
    const int rows = list_.RowCount();
    const int columns = list_.ColumnCount();
    if (columns != columns_) {
        beginResetModel();
        rows_ = rows;
        columns_ = columns;
        revision_ = list_.Revision();
        endResetModel();
        return;
    }
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (list_.Revision() != revision_) {
        revision_ = list_.Revision();
        if (rows_ > 0 && columns_ > 0) {
            emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
        }
    }
}

}  // namespace musictidy
