#include "desktop/GioSchemeHandlers.h"

#include "support/FakeBrowser.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Handlers of many shapes, registered before GIO first reads the desktop's entries.
class GioSchemeHandlersTest : public ::testing::Test {
protected:
    struct Shape {
        QByteArray exec;
        std::optional<QString> program; // nullopt: GIO offers no handler
    };

    GioSchemeHandlersTest() {
        xdgSandbox().write(QStringLiteral("My Browser/b"), "#!/bin/sh\n",
                           QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        xdgSandbox().write(QStringLiteral("bin/b"), "#!/bin/sh\n",
                           QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (qsizetype i = 0; i < shapes.size(); ++i)
            fake.registerHandler("shape" + QByteArray::number(i), "Shape", shapes[i].exec);
    }

    FakeBrowser fake; // before anything reads the XDG variables
    const QString spaced = xdgSandbox().path(QStringLiteral("My Browser/b"));
    const QString plain = xdgSandbox().path(QStringLiteral("bin/b"));
    const QByteArray spacedExec = QFile::encodeName(spaced);
    const QList<Shape> shapes = {
        // A quoted program path, whatever follows it.
        {'"' + spacedExec + "\" -nohome -url \"%u\"", spaced},
        {'"' + spacedExec + '"', spaced}, // GIO adds the address itself
        {"'" + spacedExec + "' -p 'a b' %u --after", spaced},
        // Unquoted: the first word, by path or found on PATH.
        {QFile::encodeName(plain) + " %u", plain},
        {"true --new-window \"%u\"", QStringLiteral("true")},
        {"true --url=%u", QStringLiteral("true")},
        {"sh -c \"'b' %u\"", QStringLiteral("sh")},
        // Literal percent signs and other field codes.
        {"true --title=100%% --class \"50%% Browser\" %u", QStringLiteral("true")},
        {"true %i --class %c %u %f", QStringLiteral("true")},
        {"true \"it's\" %k %u", QStringLiteral("true")},
        // Nothing for an entry whose program is not there or whose command cannot be read.
        {"/nowhere/b %u", std::nullopt},
        {"", std::nullopt},
        {"%u", std::nullopt},
        {"\"\" %u", std::nullopt},
        {'"' + spacedExec + " -url %u", std::nullopt},
        {"true 'open %u", std::nullopt},
    };
    GioSchemeHandlers handlers;
};

TEST_F(GioSchemeHandlersTest, AHandlersProgramIsTheFirstWordOfItsCommand) {
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(shapes[i].exec.toStdString());
        const std::unique_ptr<SchemeHandler> handler =
            handlers.defaultFor(QStringLiteral("shape%1").arg(i));
        ASSERT_EQ(bool(handler), shapes[i].program.has_value());
        if (handler) {
            EXPECT_EQ(handler->program(), *shapes[i].program);
        }
    }
    const std::unique_ptr<SchemeHandler> http = handlers.defaultFor(QStringLiteral("http"));
    ASSERT_TRUE(http);
    EXPECT_EQ(http->program(), fake.path());
}

TEST_F(GioSchemeHandlersTest, SchemesWithoutAHandlerHaveNone) {
    for (const char* scheme : {"nothing", "a b", "", "http:", "HTTP\\shell\\open\\command"})
        EXPECT_FALSE(handlers.defaultFor(QString::fromUtf8(scheme))) << scheme;
}

} // namespace
