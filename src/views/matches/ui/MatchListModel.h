#pragma once

#include "views/matches/MatchList.h"

#include <QAbstractTableModel>

// The rows of the matches list for its view: five columns of texts, in the order the page
// sorted them.
class MatchListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MatchListModel(QObject* parent = nullptr);

    // Replaces every row at once, so the view draws only the finished list.
    void setRows(QList<MatchList::Row> rows);
    const QList<MatchList::Row>& rows() const { return m_rows; }
    const MatchList::Row& row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<MatchList::Row> m_rows;
    QStringList m_titles;
};
