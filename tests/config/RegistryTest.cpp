#include "config/Registry.h"

#include "config/Autostart.h"
#include "support/MemoryRegistryBackend.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

constexpr quint32 kClassesRoot = 0x80000000;
constexpr quint32 kLocalMachine = 0x80000002;
const QString kRunKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kRunPath = QStringLiteral("HKEY_LOCAL_MACHINE\\") + kRunKey;

class RegistryTest : public ::testing::Test {
protected:
    RegistryBackend::Value text(const QString& t) {
        return RegistryBackend::Value{RegistryBackend::ValueType::String, t, 0};
    }

    ScriptedDialogs dialogs;
    MemoryRegistryBackend backend;
    Registry registry{dialogs, backend};
};

TEST(RegistryRootTest, RootNamesAreExactAndCaseSensitive) {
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
    const QList<Case> cases = {
        {QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\A"), kLocalMachine,
         QStringLiteral("Software\\A"), false},
        {QStringLiteral("HKEY_LOCAL_MACHINE"), kLocalMachine, QString(), false},
        {QStringLiteral("hkey_local_machine\\Software"), 0,
         QStringLiteral("hkey_local_machine\\Software"), true},
        {QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\"), 0,
         QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\"), true},
        {QStringLiteral("HKEY_NOWHERE\\Software"), 0, QStringLiteral("Software"), false},
        {QStringLiteral("Software\\A"), 0, QStringLiteral("Software\\A"), true},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        QString path = c.path;
        EXPECT_EQ(registry.splitPath(path), c.root) << c.path.toStdString();
        EXPECT_EQ(path, c.subkey) << c.path.toStdString();
        ASSERT_EQ(dialogs.messages.size(), c.reported ? 1 : 0) << c.path.toStdString();
        if (c.reported) {
            EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Incorrect Format:\n\n") + c.path);
            EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Linkvane"));
            EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::None);
            EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
        }
    }
}

TEST_F(RegistryTest, ReadsStringsTrimmingOnlyLeadingBlanks) {
    backend.setValue(kLocalMachine, kRunKey, QStringLiteral("A"), text(QStringLiteral("  x y  ")));
    backend.setValue(kLocalMachine, kRunKey, QStringLiteral("Empty"), text(QString()));
    backend.setValue(kLocalMachine, kRunKey, QStringLiteral("Wide"),
                     text(QStringLiteral("浏览器")));
    EXPECT_EQ(registry.readString(kRunPath, QStringLiteral("A")), QStringLiteral("x y  "));
    EXPECT_EQ(registry.readString(kRunPath, QStringLiteral("Empty")), QString());
    EXPECT_EQ(registry.readString(kRunPath, QStringLiteral("Wide")), QStringLiteral("浏览器"));
    EXPECT_EQ(registry.readString(kRunPath, QStringLiteral("Missing")), QStringLiteral("Error"));
    EXPECT_EQ(
        registry.readString(QStringLiteral("HKEY_CURRENT_USER\\Nowhere"), QStringLiteral("A")),
        QStringLiteral("Error"));
    EXPECT_EQ(registry.readString(QStringLiteral("HKEY_NOWHERE\\") + kRunKey, QStringLiteral("A")),
              QString());
    EXPECT_EQ(backend.openCount(), 0);
}

TEST_F(RegistryTest, ValuesLongerThan254BytesReadAsError) {
    backend.setValue(kLocalMachine, kRunKey, QStringLiteral("Fits"), text(QString(254, u'a')));
    backend.setValue(kLocalMachine, kRunKey, QStringLiteral("Long"), text(QString(255, u'a')));
    // 127 double-byte characters are 254 bytes; one more character does not fit.
    backend.setValue(kLocalMachine, kRunKey, QStringLiteral("WideFits"), text(QString(127, u'汉')));
    backend.setValue(kLocalMachine, kRunKey, QStringLiteral("WideLong"),
                     text(QString(127, u'汉') + u'a'));
    EXPECT_EQ(registry.readString(kRunPath, QStringLiteral("Fits")), QString(254, u'a'));
    EXPECT_EQ(registry.readString(kRunPath, QStringLiteral("Long")), QStringLiteral("Error"));
    EXPECT_EQ(registry.readString(kRunPath, QStringLiteral("WideFits")), QString(127, u'汉'));
    EXPECT_EQ(registry.readString(kRunPath, QStringLiteral("WideLong")), QStringLiteral("Error"));
}

TEST_F(RegistryTest, WritesWholeStringsOnlyUnderExistingKeys) {
    backend.addKey(kLocalMachine, kRunKey);
    const QString longText = QString(300, u'b') + QStringLiteral("  ");
    registry.writeString(kRunPath, QStringLiteral("Big"), longText);
    registry.writeString(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Other"),
                         QStringLiteral("Big"), longText);
    registry.writeString(QStringLiteral("HKEY_NOWHERE\\") + kRunKey, QStringLiteral("Other"),
                         QStringLiteral("x"));
    EXPECT_EQ(backend.value(kLocalMachine, kRunKey, QStringLiteral("Big"))->text, longText);
    EXPECT_FALSE(
        backend.value(kLocalMachine, QStringLiteral("Software\\Other"), QStringLiteral("Big")));
    EXPECT_FALSE(backend.value(kLocalMachine, kRunKey, QStringLiteral("Other")));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(backend.openCount(), 0);
}

TEST_F(RegistryTest, QueriesTextNumbersAndRefusesOtherTypes) {
    const QString key = QStringLiteral("http\\shell\\open\\command");
    backend.setValue(kClassesRoot, key, QString(), text(QStringLiteral("b %1")));
    backend.setValue(kClassesRoot, key, QStringLiteral("Cut"),
                     text(QStringLiteral("before") + QChar(0) + QStringLiteral("after")));
    backend.setValue(kClassesRoot, key, QStringLiteral("N"),
                     RegistryBackend::Value{RegistryBackend::ValueType::Number, {}, 47315});
    backend.setValue(kClassesRoot, key, QStringLiteral("Bin"),
                     RegistryBackend::Value{RegistryBackend::ValueType::Other, {}, 0});

    EXPECT_EQ(registry.queryValue(kClassesRoot, key + u'\\', QString()),
              QVariant(QStringLiteral("b %1")));
    EXPECT_EQ(registry.queryValue(kClassesRoot, key, QStringLiteral("Cut")),
              QVariant(QStringLiteral("before")));
    EXPECT_EQ(registry.queryValue(kClassesRoot, key, QStringLiteral("N")),
              QVariant(quint32(47315)));
    EXPECT_FALSE(registry.queryValue(kClassesRoot, key, QStringLiteral("Bin")).isValid());
    EXPECT_FALSE(registry.queryValue(kClassesRoot, key, QStringLiteral("None")).isValid());
    EXPECT_FALSE(registry.queryValue(kClassesRoot, QStringLiteral("ftp"), QString()).isValid());

    const RegistryBackend::Key open = backend.openKey(kClassesRoot, key);
    QVariant value = QStringLiteral("stale");
    EXPECT_EQ(registry.queryValueData(open, QStringLiteral("Bin"), value),
              Registry::UnsupportedType);
    EXPECT_FALSE(value.isValid());
    EXPECT_EQ(registry.queryValueData(open, QStringLiteral("None"), value), Registry::FileNotFound);
    EXPECT_EQ(registry.queryValueData(0, QString(), value), Registry::InvalidHandle);
    EXPECT_EQ(registry.queryValueData(open, QStringLiteral("N"), value), Registry::Success);
    backend.closeKey(open);
    EXPECT_EQ(backend.openCount(), 0);
}

TEST_F(RegistryTest, AutostartWritesItsDataAndRemovesIt) {
    backend.addKey(kLocalMachine, kRunKey);
    const Autostart autostart(registry, QStringLiteral("/opt/Link vane"),
                              QStringLiteral("linkvane"));
    EXPECT_EQ(autostart.data(), QStringLiteral("/opt/Link vane/linkvane     "));
    EXPECT_FALSE(autostart.isOn());

    EXPECT_TRUE(autostart.toggle(false));
    EXPECT_EQ(backend.value(kLocalMachine, kRunKey, QStringLiteral("Linkvane"))->text,
              autostart.data());
    EXPECT_TRUE(autostart.isOn());

    EXPECT_FALSE(autostart.toggle(true));
    EXPECT_FALSE(backend.value(kLocalMachine, kRunKey, QStringLiteral("Linkvane")));
    EXPECT_FALSE(autostart.isOn());
    EXPECT_FALSE(autostart.toggle(true)); // nothing there: still nothing, no message
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RegistryTest, AutostartCheckMarkFollowsTheClickWhenTheRegistryRefuses) {
    const Autostart autostart(registry, QStringLiteral("/opt/lv"), QStringLiteral("linkvane"));
    EXPECT_TRUE(autostart.toggle(false)); // no Run key: nothing written, the item is checked
    EXPECT_FALSE(backend.value(kLocalMachine, kRunKey, QStringLiteral("Linkvane")));
    EXPECT_FALSE(autostart.isOn()); // the next start reads it back unchecked
}

} // namespace
