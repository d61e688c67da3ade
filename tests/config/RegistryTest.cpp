/*
 * Tests Registry over an in-memory backend and scripted dialogs. A path is split into a root
 * handle and a subkey, and root names must match exactly, letter case included. Malformed paths
 * are reported in a message box. readString trims only leading blanks, returns Error for a missing
 * or over-long value, and returns empty text for an unknown root. writeString writes only under
 * keys that already exist. queryValue accepts string and number values, and queryValueData reports
 * status codes. openCount checks that no key is left open. Autostart stores its padded data under
 * the Run key.
 */
#include "config/Registry.h"

#include "config/Autostart.h"
#include "support/MemoryRegistryBackend.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// These are the handles rootKeyFromName returns for HKEY_CLASSES_ROOT and HKEY_LOCAL_MACHINE, as
// the root test asserts.
constexpr quint32 classesRootName = 0x80000000;
constexpr quint32 localMachineName = 0x80000002;
// runKey is the subkey Autostart writes under; runPath is the full path form that readString and
// writeString take.
const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString runPath = QStringLiteral("HKEY_LOCAL_MACHINE\\") + runKey;

class RegistryTest : public ::testing::Test {
protected:
    // Builds a string-typed backend value with its number field set to 0.
    RegistryBackend::Value text(const QString& t) {
        return RegistryBackend::Value{RegistryBackend::ValueType::String, t, 0};
    }

    ScriptedDialogs dialogs;
    MemoryRegistryBackend backend;
    Registry registry{dialogs, backend};
};

TEST(RegistryRootTest, RootNamesAreExactAndCaseSensitive) {
    // Each root name maps to its own handle, counting up from 0x80000000. Lower case or a trailing
    // space gives 0.
    EXPECT_EQ(Registry::rootKeyFromName(QStringLiteral("HKEY_CLASSES_ROOT")), 0x80000000u);
    EXPECT_EQ(Registry::rootKeyFromName(QStringLiteral("HKEY_CURRENT_USER")), 0x80000001u);
    EXPECT_EQ(Registry::rootKeyFromName(QStringLiteral("HKEY_LOCAL_MACHINE")), 0x80000002u);
    EXPECT_EQ(Registry::rootKeyFromName(QStringLiteral("HKEY_USERS")), 0x80000003u);
    EXPECT_EQ(Registry::rootKeyFromName(QStringLiteral("HKEY_PERFORMANCE_DATA")), 0x80000004u);
    EXPECT_EQ(Registry::rootKeyFromName(QStringLiteral("HKEY_CURRENT_CONFIG")), 0x80000005u);
    EXPECT_EQ(Registry::rootKeyFromName(QStringLiteral("HKEY_DYN_DATA")), 0x80000006u);
    EXPECT_EQ(Registry::rootKeyFromName(QStringLiteral("hkey_users")), 0u);
    EXPECT_EQ(Registry::rootKeyFromName(QStringLiteral("HKEY_LOCAL_MACHINE ")), 0u);
}

TEST_F(RegistryTest, SplitsPathsAndRejectsMalformedOnes) {
    struct Case {
        QString path;
        quint32 root;
        QString subkey; // the path after the call
        bool reported;
    };
    // subkey is what path holds after splitPath. On success the root name and its backslash are
    // removed. Wrong-case roots, a trailing backslash and a path with no root are reported and
    // left unchanged. An unknown HKEY_ root returns 0 with its prefix removed and no message.
    const QList<Case> cases = {
        {QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\A"), localMachineName,
         QStringLiteral("Software\\A"), false},
        {QStringLiteral("HKEY_LOCAL_MACHINE"), localMachineName, QString(), false},
        {QStringLiteral("hkey_local_machine\\Software"), 0,
         QStringLiteral("hkey_local_machine\\Software"), true},
        {QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\"), 0,
         QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\"), true},
        {QStringLiteral("HKEY_NOWHERE\\Software"), 0, QStringLiteral("Software"), false},
        {QStringLiteral("Software\\A"), 0, QStringLiteral("Software\\A"), true},
    };
    for (const Case& c : cases) {
        // Messages are cleared for each row, so the count reflects that row alone.
        dialogs.messages.clear();
        QString path = c.path;
        EXPECT_EQ(registry.splitPath(path), c.root) << c.path.toStdString();
        EXPECT_EQ(path, c.subkey) << c.path.toStdString();
        ASSERT_EQ(dialogs.messages.size(), c.reported ? 1 : 0) << c.path.toStdString();
        if (c.reported) {
            // The box text is a fixed heading, a blank line, then the path exactly as given.
            EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Incorrect Format:\n\n") + c.path);
            EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Linkvane"));
            EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::None);
            EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
        }
    }
}

TEST_F(RegistryTest, ReadsStringsTrimmingOnlyLeadingBlanks) {
    // Only leading blanks are trimmed, so "  x y  " reads back as "x y  ".
    backend.setValue(localMachineName, runKey, QStringLiteral("A"),
                     text(QStringLiteral("  x y  ")));
    backend.setValue(localMachineName, runKey, QStringLiteral("Empty"), text(QString()));
    backend.setValue(localMachineName, runKey, QStringLiteral("Wide"),
                     text(QStringLiteral("浏览器")));
    EXPECT_EQ(registry.readString(runPath, QStringLiteral("A")), QStringLiteral("x y  "));
    EXPECT_EQ(registry.readString(runPath, QStringLiteral("Empty")), QString());
    EXPECT_EQ(registry.readString(runPath, QStringLiteral("Wide")), QStringLiteral("浏览器"));
    // A missing value or a missing key gives the text Error, but an unknown root gives empty text.
    EXPECT_EQ(registry.readString(runPath, QStringLiteral("Missing")), QStringLiteral("Error"));
    EXPECT_EQ(
        registry.readString(QStringLiteral("HKEY_CURRENT_USER\\Nowhere"), QStringLiteral("A")),
        QStringLiteral("Error"));
    EXPECT_EQ(registry.readString(QStringLiteral("HKEY_NOWHERE\\") + runKey, QStringLiteral("A")),
              QString());
    // Reads open and close their own keys and leave none open.
    EXPECT_EQ(backend.openCount(), 0);
}

TEST_F(RegistryTest, ValuesLongerThan254BytesReadAsError) {
    // Length is counted in bytes against a 254-byte limit: 254 one-byte characters read back,
    // while 255 read as Error.
    backend.setValue(localMachineName, runKey, QStringLiteral("Fits"), text(QString(254, u'a')));
    backend.setValue(localMachineName, runKey, QStringLiteral("Long"), text(QString(255, u'a')));
    // 127 double-byte characters are 254 bytes; one more character does not fit.
    backend.setValue(localMachineName, runKey, QStringLiteral("WideFits"),
                     text(QString(127, u'汉')));
    backend.setValue(localMachineName, runKey, QStringLiteral("WideLong"),
                     text(QString(127, u'汉') + u'a'));
    EXPECT_EQ(registry.readString(runPath, QStringLiteral("Fits")), QString(254, u'a'));
    EXPECT_EQ(registry.readString(runPath, QStringLiteral("Long")), QStringLiteral("Error"));
    EXPECT_EQ(registry.readString(runPath, QStringLiteral("WideFits")), QString(127, u'汉'));
    EXPECT_EQ(registry.readString(runPath, QStringLiteral("WideLong")), QStringLiteral("Error"));
}

TEST_F(RegistryTest, WritesWholeStringsOnlyUnderExistingKeys) {
    backend.addKey(localMachineName, runKey);
    // 300 characters plus trailing blanks: writes are neither cut to the read limit nor trimmed.
    const QString longText = QString(300, u'b') + QStringLiteral("  ");
    registry.writeString(runPath, QStringLiteral("Big"), longText);
    // Software\Other was never added, so nothing is stored and no message appears; the same holds
    // for the unknown root below.
    registry.writeString(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Other"),
                         QStringLiteral("Big"), longText);
    registry.writeString(QStringLiteral("HKEY_NOWHERE\\") + runKey, QStringLiteral("Other"),
                         QStringLiteral("x"));
    EXPECT_EQ(backend.value(localMachineName, runKey, QStringLiteral("Big"))->text, longText);
    EXPECT_FALSE(
        backend.value(localMachineName, QStringLiteral("Software\\Other"), QStringLiteral("Big")));
    EXPECT_FALSE(backend.value(localMachineName, runKey, QStringLiteral("Other")));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(backend.openCount(), 0);
}

TEST_F(RegistryTest, QueriesTextNumbersAndRefusesOtherTypes) {
    const QString key = QStringLiteral("http\\shell\\open\\command");
    // The empty name stands for the key's default value.
    backend.setValue(classesRootName, key, QString(), text(QStringLiteral("b %1")));
    backend.setValue(classesRootName, key, QStringLiteral("Cut"),
                     text(QStringLiteral("before") + QChar(0) + QStringLiteral("after")));
    backend.setValue(classesRootName, key, QStringLiteral("N"),
                     RegistryBackend::Value{RegistryBackend::ValueType::Number, {}, 47315});
    backend.setValue(classesRootName, key, QStringLiteral("Bin"),
                     RegistryBackend::Value{RegistryBackend::ValueType::Other, {}, 0});

    // A trailing backslash on the subkey still finds the key.
    EXPECT_EQ(registry.queryValue(classesRootName, key + u'\\', QString()),
              QVariant(QStringLiteral("b %1")));
    // String data ends at the first NUL character.
    EXPECT_EQ(registry.queryValue(classesRootName, key, QStringLiteral("Cut")),
              QVariant(QStringLiteral("before")));
    EXPECT_EQ(registry.queryValue(classesRootName, key, QStringLiteral("N")),
              QVariant(quint32(47315)));
    // Other value types, missing values and missing keys all give an invalid QVariant.
    EXPECT_FALSE(registry.queryValue(classesRootName, key, QStringLiteral("Bin")).isValid());
    EXPECT_FALSE(registry.queryValue(classesRootName, key, QStringLiteral("None")).isValid());
    EXPECT_FALSE(registry.queryValue(classesRootName, QStringLiteral("ftp"), QString()).isValid());

    // queryValueData works on a handle opened here, so the test must close it before openCount can
    // be 0.
    const RegistryBackend::Key open = backend.openKey(classesRootName, key);
    QVariant value = QStringLiteral("stale");
    // An unsupported type also clears the output, which removes the stale text.
    EXPECT_EQ(registry.queryValueData(open, QStringLiteral("Bin"), value),
              Registry::unsupportedType);
    EXPECT_FALSE(value.isValid());
    EXPECT_EQ(registry.queryValueData(open, QStringLiteral("None"), value), Registry::fileNotFound);
    // Handle 0 is rejected as an invalid handle.
    EXPECT_EQ(registry.queryValueData(0, QString(), value), Registry::invalidHandle);
    EXPECT_EQ(registry.queryValueData(open, QStringLiteral("N"), value), Registry::success);
    backend.closeKey(open);
    EXPECT_EQ(backend.openCount(), 0);
}

TEST_F(RegistryTest, AutostartWritesItsDataAndRemovesIt) {
    backend.addKey(localMachineName, runKey);
    const Autostart autostart(registry, QStringLiteral("/opt/Link vane/linkvane"));
    // data is the executable path followed by a run of trailing spaces.
    EXPECT_EQ(autostart.data(), QStringLiteral("/opt/Link vane/linkvane     "));
    EXPECT_FALSE(autostart.isOn());

    EXPECT_TRUE(autostart.toggle(false));
    // The value is named Linkvane, under the Run key, and holds data exactly.
    EXPECT_EQ(backend.value(localMachineName, runKey, QStringLiteral("Linkvane"))->text,
              autostart.data());
    EXPECT_TRUE(autostart.isOn());

    EXPECT_FALSE(autostart.toggle(true));
    EXPECT_FALSE(backend.value(localMachineName, runKey, QStringLiteral("Linkvane")));
    EXPECT_FALSE(autostart.isOn());
    EXPECT_FALSE(autostart.toggle(true)); // nothing there: still nothing, no message
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RegistryTest, AutostartCheckMarkFollowsTheClickWhenTheRegistryRefuses) {
    const Autostart autostart(registry, QStringLiteral("/opt/lv/linkvane"));
    // No Run key was added, so the write finds no key and stores nothing.
    EXPECT_TRUE(autostart.toggle(false)); // no Run key: nothing written, the item is checked
    EXPECT_FALSE(backend.value(localMachineName, runKey, QStringLiteral("Linkvane")));
    EXPECT_FALSE(autostart.isOn()); // the next start reads it back unchecked
}

} // namespace
