// The preferences dialog: where the previewer is, read from the settings or the installation
// record, chosen with Browse through a filter that finds this platform's previewer, and stored
// by OK and by Escape alike.

#include "app/dialogs/FileSelectWidget.h"
#include "app/dialogs/SettingsDialog.h"

#include "platform/NativeRegistry.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/SettingsSandbox.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The tests write and read this key directly, so it must match the one the dialog uses.
const QString kSetting = QStringLiteral("settings/divivarudodavav");
const QString kRegistryKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\DivivaRudodavav");

QString fieldText(SettingsDialog &dialog)
{
    return dialog.previewerField()->findChild<QLineEdit *>()->text();
}

// Creates the missing parent folders and a small file at path, then returns path so that a caller
// can store it in one step. The file is closed on return, so its bytes are written before a dialog
// looks for it.
QString writeProgram(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n");
    return path;
}

} // namespace

// Each test builds its own dialog over cleared settings and a new temporary folder, then compares
// the path field with what QSettings holds. The first three cover where the shown path comes from:
// nothing, the installation record or the stored setting. The last goes the whole way from Browse
// to the stored value.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

    SettingsSandbox m_sandbox;
    // Replaced before each test, which deletes the previous test's folder and the programs in it.
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        m_sandbox.clear();
        m_dir = std::make_unique<QTemporaryDir>();
    }

    void withNothingKnownTheFieldIsEmptyAndOkStoresEmpty()
    {
        SettingsDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(dialog.findChild<QLabel *>("m_pageTitle")->text(), QStringLiteral("General"));
        QCOMPARE(fieldText(dialog), QString());
        // Building the dialog must not write the setting; only accepting it does.
        QVERIFY(!QSettings().contains(kSetting));
        dialog.accept();
        // The key must exist, not just read as empty, because a missing key also gives an empty
        // string.
        QVERIFY(QSettings().contains(kSetting));
        QCOMPARE(QSettings().value(kSetting).toString(), QString());
    }

    void aStoredPathThatIsGoneShowsTheInstalledPreviewer()
    {
        const QString installed = m_dir->filePath("install");
        writeProgram(QDir(installed).filePath("divivarudodavav"));
        Vellor::Platform::NativeRegistry::setValue(kRegistryKey, QStringLiteral("InstallLocation"), installed);
        // No file is created at this path, so the dialog has to fall back to the install folder
        // recorded above.
        QSettings().setValue(kSetting, m_dir->filePath("gone/divivarudodavav"));
        SettingsDialog dialog(nullptr);
        QCOMPARE(fieldText(dialog), QDir(installed).absoluteFilePath("divivarudodavav"));
    }

    void aStoredPathThatExistsIsShown()
    {
        const QString stored = writeProgram(m_dir->filePath("own/divivarudodavav"));
        QSettings().setValue(kSetting, stored);
        SettingsDialog dialog(nullptr);
        QCOMPARE(fieldText(dialog), stored);
    }

    void browseFindsThePreviewerAndEscapeStoresItLikeOk()
    {
        const QString program = writeProgram(m_dir->filePath("tools/divivarudodavav"));
        SettingsDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        PxTest::ModalAnswerer answerer;
        QStringList filters;
        // Queued before the click on Browse, because the file dialog is modal and has to be
        // answered while it is open. The lambda fills filters by reference for the check after the
        // click.
        answerer.queue([&filters, program](QWidget *widget) {
            auto *files = qobject_cast<QFileDialog *>(widget);
            if (!files)
                return false;
            filters = files->nameFilters();
            // Typed into the name field, as a user would.
            files->setDirectory(QFileInfo(program).absolutePath());
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(program);
            // accept() is protected in QFileDialog, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(files, "accept");
            return !files->isVisible();
        });
        QTest::mouseClick(dialog.previewerField()->findChild<QPushButton *>(), Qt::LeftButton);
        QCOMPARE(answerer.titles().value(0), QStringLiteral("Vellor Previewer"));
        // The trailing * also matches nothing, so the filter finds the bare program name as well
        // as one with an extension.
        QCOMPARE(filters, (QStringList{"Vellor Previewer (divivarudodavav*)", "All Files (*)"}));
        QCOMPARE(fieldText(dialog), program);

        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // QDialog normally rejects on Escape; here the result must be Accepted and the chosen path
        // stored.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QSettings().value(kSetting).toString(), program);
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
