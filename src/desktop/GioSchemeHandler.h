#pragma once

#include "platform/SchemeHandler.h"

typedef struct _GAppInfo GAppInfo;

// A scheme's handler as GIO knows it, started by GIO's own launcher, which expands the field
// codes of its desktop entry.
class GioSchemeHandler : public SchemeHandler {
public:
    // Takes over the reference to info.
    GioSchemeHandler(GAppInfo* info, QString program);
    ~GioSchemeHandler() override;
    GioSchemeHandler(const GioSchemeHandler&) = delete;
    GioSchemeHandler& operator=(const GioSchemeHandler&) = delete;

    QString program() const override;
    // The address goes over as AddressUri makes it, so no character of it can end a quote of
    // the handler's command line.
    bool open(const QString& address) override;

private:
    GAppInfo* info_;
    QString program_;
};
