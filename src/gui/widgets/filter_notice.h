#pragma once

#include <QLabel>

class QAbstractScrollArea;

namespace solvara {

class ListFilter;

// Says, inside a filtered list left empty, why it is empty: that nothing matches the filter,
// or why its pattern cannot be read. Hidden while the list shows something; the list's own
// accessible description carries the same words, so a screen reader on the list hears them.
class FilterNotice : public QLabel {
    Q_OBJECT

  public:
    explicit FilterNotice(QAbstractScrollArea& list);

    // After each refill of the list: the filter it was refilled with and how many rows it shows.
    void update(const ListFilter& filter, int listed);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitToList();

    QAbstractScrollArea& list_;
};

}  // namespace solvara
