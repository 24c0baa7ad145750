/*
 * Checks that registry-style values are kept apart by key and stored in one INI file under the
 * sandbox's config folder. Both tests use the same store, so what one leaves behind is there for
 * the next; Qt Test runs the slots in the order declared, after initTestCase.
 */
#include "tests/support/SettingsSandbox.h"

#include "platform/NativeRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using Vellor::Platform::NativeRegistry;

namespace {
const QString kProductKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\PX2");
const QString kPreviewerKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\DivivaRudodavav");
}

class TestNativeRegistry : public QObject
{
    Q_OBJECT

    SettingsSandbox m_sandbox;
    QTemporaryDir m_workDir;

private slots:
    void initTestCase()
    {
        // Starts from an empty working folder, so that a file created under a relative name, such
        // as a registry path taken for a file name, shows up in the last test's listing.
        QVERIFY(QDir::setCurrent(m_workDir.path()));
    }

    void valuesPerKey()
    {
        // Holds only while Language is unset: storedInTheConfigFolderOnly leaves "de" behind, so
        // it must run later.
        QVERIFY(!NativeRegistry::contains(kProductKey, "Language"));
        QCOMPARE(NativeRegistry::value(kProductKey, "Language", "en").toString(), QStringLiteral("en"));
        NativeRegistry::setValue(kProductKey, "Language", "fr");
        NativeRegistry::setValue(kPreviewerKey, "InstallLocation", "C:\\Program Files\\Previewer\\");
        QVERIFY(NativeRegistry::contains(kProductKey, "Language"));
        QCOMPARE(NativeRegistry::value(kProductKey, "Language").toString(), QStringLiteral("fr"));
        QCOMPARE(NativeRegistry::value(kPreviewerKey, "InstallLocation").toString(),
                 QStringLiteral("C:\\Program Files\\Previewer\\"));
        // "fr" was set under the other key alone.
        QVERIFY(!NativeRegistry::contains(kPreviewerKey, "Language"));
        // A trailing separator names the same key.
        QCOMPARE(NativeRegistry::value(kProductKey + "\\", "Language").toString(), QStringLiteral("fr"));

        NativeRegistry::remove(kProductKey, "Language");
        QVERIFY(!NativeRegistry::contains(kProductKey, "Language"));
        QVERIFY(NativeRegistry::contains(kPreviewerKey, "InstallLocation"));
    }

    void storedInTheConfigFolderOnly()
    {
        // Writes a value first, so the file is there even when this test runs alone.
        NativeRegistry::setValue(kProductKey, "Language", "de");
        QCOMPARE(NativeRegistry::storePath(), m_sandbox.configPath() + "/Orvane/registry.ini");
        QVERIFY(QFileInfo::exists(NativeRegistry::storePath()));
        // Nothing named after a registry path appears in the working folder.
        QCOMPARE(QDir(m_workDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestNativeRegistry)
#include "tst_nativeregistry.moc"
