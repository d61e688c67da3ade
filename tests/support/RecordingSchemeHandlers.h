/*
 * Hands out a Handler for each scheme listed in programs. Handlers refer back to this object, so
 * program(), starts and succeeds are read at call time, and later edits reach handlers already
 * made.
 */
#pragma once

#include "platform/SchemeHandlers.h"

#include <QHash>
#include <QList>

// Scheme handlers held in memory: each scheme of `programs` has a handler naming that
// program. Every opening is recorded instead of started.
class RecordingSchemeHandlers : public SchemeHandlers {
public:
    struct Start {
        QString scheme;
        QString address;
        bool operator==(const Start&) const = default;
    };

    std::unique_ptr<SchemeHandler> defaultFor(const QString& scheme) override {
        // A scheme missing from programs has no default handler, and nullptr is returned.
        if (!programs.contains(scheme))
            return nullptr;
        return std::make_unique<Handler>(*this, scheme);
    }

    QHash<QString, QString> programs;
    QList<Start> starts;
    bool succeeds = true;

private:
    class Handler : public SchemeHandler {
    public:
        Handler(RecordingSchemeHandlers& handlers, QString scheme)
            : handlers_(handlers), scheme_(std::move(scheme)) {}
        QString program() const override { return handlers_.programs.value(scheme_); }
        bool open(const QString& address) override {
            handlers_.starts.append({scheme_, address});
            return handlers_.succeeds;
        }

    private:
        // Held by reference, so a handler must not outlive the RecordingSchemeHandlers that made
        // it.
        RecordingSchemeHandlers& handlers_;
        QString scheme_;
    };
};
