#pragma once

#include <QLatin1StringView>
#include <QString>

// The object name of a control of a skinned window. Each window declares its names once, as
// constants (MainNames.h, SmallNames.h, DialogNames.h); layouts and the windows' tables take
// nothing else, so a name that was never declared does not compile.
class ControlName {
public:
    explicit consteval ControlName(const char* name) : name_(name) {}

    QLatin1StringView view() const { return QLatin1StringView(name_); }
    const char* latin1() const { return name_; }
    // For setObjectName and findChild.
    operator QString() const { return QString::fromLatin1(name_); }

    friend bool operator==(ControlName a, ControlName b) { return a.view() == b.view(); }

private:
    const char* name_;
};
