#pragma once

#include <QByteArray>
#include <QString>

class Clock;

// Turns a page's bytes into text byte pair by byte pair (GBK), giving up after about five
// seconds with what it has decoded so far.
class PageDecoder {
public:
    explicit PageDecoder(const Clock& clock);

    QString decode(const QByteArray& bytes) const;

private:
    const Clock& clock_;
};
