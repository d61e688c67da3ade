#pragma once

#include "find/FindIndex.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <stop_token>

template <typename T> class QFutureWatcher;

// The find box's query, run on Qt's global thread pool so that typing never waits for it: a
// newer query stops the one before, whose answer, if it still comes, is dropped.
class FindSearch : public QObject {
    Q_OBJECT

public:
    // The entries the box lists at most.
    static constexpr int shownLimit = 50;

    using QObject::QObject;
    ~FindSearch() override;

    // Finds typed in index; answered() follows unless another start() comes first.
    void start(const FindIndex& index, const QString& typed);

Q_SIGNALS:
    void answered(const FindAnswer& answer);

private:
    std::stop_source stop_;
    QPointer<QFutureWatcher<std::optional<FindAnswer>>> current_;
};
