// The shell's small shared dialogs: the delete confirmation box, the file chooser field and
// the don't-show-again dialog, run modally and answered like a user would.

#include "web/dialogs/DeleteConfirmationBox.h"
#include "app/dialogs/DontShowAgainDialog.h"
#include "app/dialogs/FileSelectWidget.h"

#include "tests/support/SettingsSandbox.h"
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

// Runs three small dialogs and checks what the caller can read from them afterwards. A modal
// dialog blocks the code that opens it, so a test first queues an answer with ModalAnswerer, then
// calls exec() or clicks the browse button, and the queued function works on the dialog while that
// call is still waiting. When the call returns, the test reads the result, the tick or the path
// from the object it built. Tests that need no answer read the widgets directly, without exec().
class TestSmallDialogs : public QObject
{
    Q_OBJECT

private slots:
    void confirmationBoxTakesTheProductNameAndHasNoHelpButton();
    void confirmationBoxAnswers_data();
    void confirmationBoxAnswers();
    void hiddenCheckBoxNeverAsksForTheStrongerRemoval();
    void browseStartsWhereThePathSays_data();
    void browseStartsWhereThePathSays();
    void browseTakesTheChosenPathAndCancelKeepsTheOldOne_data();
    void browseTakesTheChosenPathAndCancelKeepsTheOldOne();
    void pathIsTrimmed();
    void dontShowAgainIsReportedHoweverTheDialogCloses_data();
    void dontShowAgainIsReportedHoweverTheDialogCloses();
    void dontShowAgainShowsRichText();
    void dontShowAgainTextKeepsClearOfTheSidesAndTheWindowOnlyCloses();

private:
    // A member, so it exists before the first test runs and lasts until the test object is
    // destroyed.
    SettingsSandbox m_sandbox;
};

void TestSmallDialogs::confirmationBoxTakesTheProductNameAndHasNoHelpButton()
{
    DeleteConfirmationBox box(nullptr, true);
    QCOMPARE(box.windowTitle(), QStringLiteral("Panelora"));
    // Qt 5 gives dialogs this title bar button by default, so the box has to clear the flag
    // itself.
    QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
    // These are the texts a caller gets without setting any; the setters below replace them.
    QCOMPARE(box.findChild<QLabel *>("deleteText")->text(), QStringLiteral("Are you sure you want to remove ?"));
    QCOMPARE(box.findChild<QCheckBox *>("additionalCheckBox")->text(), QStringLiteral("Delete File Permanently"));
    box.setMessage("Remove the panel?");
    box.setDetailText("Panel 3");
    box.setCheckBoxText("Also its text");
    QCOMPARE(box.findChild<QLabel *>("deleteText")->text(), QStringLiteral("Remove the panel?"));
    QCOMPARE(box.findChild<QLabel *>("deleteObjects")->text(), QStringLiteral("Panel 3"));
    QCOMPARE(box.findChild<QCheckBox *>("additionalCheckBox")->text(), QStringLiteral("Also its text"));
}

void TestSmallDialogs::confirmationBoxAnswers_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("checked");
    QTest::newRow("ok") << false << "OK" << int(QDialog::Accepted) << false;
    QTest::newRow("ok, files too") << true << "OK" << int(QDialog::Accepted) << true;
    // Cancelling doesn't reset the tick: isChecked() is still true here, so a caller has to look
    // at the result of exec() before acting on the check box.
    QTest::newRow("cancel") << true << "Cancel" << int(QDialog::Rejected) << true;
}

void TestSmallDialogs::confirmationBoxAnswers()
{
    QFETCH(bool, tick);
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(bool, checked);
    DeleteConfirmationBox box(nullptr, true);
    PxTest::ModalAnswerer answerer;
    // The values are captured by copy, and the function runs later, inside exec().
    answerer.queue([tick, button](QWidget *dialog) {
        if (tick)
            QTest::keyClick(dialog->findChild<QCheckBox *>("additionalCheckBox"), Qt::Key_Space);
        for (QAbstractButton *candidate : dialog->findChildren<QAbstractButton *>()) {
            // A platform theme may put a shortcut marker in the caption, so "&OK" is reduced to
            // "OK" before comparing. The check box is among the candidates too, but its text
            // matches neither caption.
            if (candidate->text().remove(QLatin1Char('&')) == button)
                QTest::mouseClick(candidate, Qt::LeftButton);
        }
        return true;
    });
    QCOMPARE(box.exec(), result);
    QCOMPARE(box.isChecked(), checked);
}

void TestSmallDialogs::hiddenCheckBoxNeverAsksForTheStrongerRemoval()
{
    DeleteConfirmationBox box(nullptr, true);
    // The box is ticked first so that hiding it has something to suppress. isChecked() must then
    // be false, which lets callers rely on it without asking whether the check box is visible.
    box.setChecked(true);
    QVERIFY(box.isChecked());
    box.setCheckBoxVisible(false);
    QVERIFY(!box.isCheckBoxVisible());
    QVERIFY(!box.isChecked());
    // Built without the check box, the dialog ignores the request to tick it.
    DeleteConfirmationBox without(nullptr, false);
    without.setChecked(true);
    QVERIFY(!without.isChecked());
}

void TestSmallDialogs::browseStartsWhereThePathSays_data()
{
    QTest::addColumn<bool>("directoryMode");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("start");
    const QString home = QDir::homePath();
    // In folder mode an empty field starts in the home folder itself, while file mode takes the
    // folder part of the same path and so starts one level higher.
    QTest::newRow("folder, empty field") << true << QString() << home;
    // The folder part of the home folder's path is the folder above it.
    QTest::newRow("file, empty field") << false << QString() << QFileInfo(home).absolutePath();
    // The file name is dropped: a path ending in notes/page.png opens the notes folder.
    QTest::newRow("file, a file's path") << false << QStringLiteral("%1/notes/page.png").arg(home)
                                         << QStringLiteral("%1/notes").arg(home);
}

void TestSmallDialogs::browseStartsWhereThePathSays()
{
    QFETCH(bool, directoryMode);
    QFETCH(QString, path);
    QFETCH(QString, start);
    QTemporaryDir dir;
    // A file dialog can't start in a folder that doesn't exist, so it is created first. The file
    // itself isn't needed, and an empty path has no folder to create.
    if (!path.isEmpty())
        QDir().mkpath(QFileInfo(path).absolutePath());
    FileSelectWidget field("Vellor Previewer", path, directoryMode, "Vellor Previewer (Vellor*Previewer.exe)");
    QString seen;
    QString caption;
    PxTest::ModalAnswerer answerer;
    answerer.queue([&seen, &caption](QWidget *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return false;
        // Read while the dialog is still open; the test only compares the values after the click
        // has returned.
        seen = files->directory().absolutePath();
        caption = files->windowTitle();
        files->reject();
        return true;
    });
    // The click returns only when the file dialog has closed, so the captured variables are filled
    // by the next line.
    QTest::mouseClick(field.findChild<QPushButton *>(), Qt::LeftButton);
    QCOMPARE(seen, start);
    QCOMPARE(caption, QStringLiteral("Vellor Previewer"));
    // The dialog was rejected, so the field must keep the path it was built with.
    QCOMPARE(field.path(), path);
}

void TestSmallDialogs::browseTakesTheChosenPathAndCancelKeepsTheOldOne_data()
{
    QTest::addColumn<bool>("directoryMode");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("folder chosen") << true << false;
    QTest::newRow("folder cancelled") << true << true;
    QTest::newRow("file chosen") << false << false;
    QTest::newRow("file cancelled") << false << true;
}

void TestSmallDialogs::browseTakesTheChosenPathAndCancelKeepsTheOldOne()
{
    QFETCH(bool, directoryMode);
    QFETCH(bool, cancel);
    QTemporaryDir dir;
    const QString folder = dir.filePath("previewer");
    QDir().mkpath(folder);
    // The file is really created, though empty, because a dialog that asks for existing files
    // refuses a name it can't find.
    const QString file = QDir(folder).filePath("VellorPreviewer.exe");
    QFile exe(file);
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.close();
    QDir().mkpath(dir.filePath("old"));
    // The old path has the kind that fits the mode, a folder or a file, and differs from the one
    // to be chosen, so keeping it and replacing it can't be confused.
    const QString old = directoryMode ? dir.filePath("old") : dir.filePath("old/VellorPreviewer.exe");
    FileSelectWidget field;
    field.setLabel("Vellor Previewer");
    field.setPath(old);
    // A field built without arguments starts in directory mode, so the file rows depend on this
    // call.
    field.setDirectoryMode(directoryMode);
    field.setFilter("Vellor Previewer (Vellor*Previewer.exe)");
    PxTest::ModalAnswerer answerer;
    if (cancel) {
        answerer.queueReject();
    } else if (directoryMode) {
        answerer.queue([folder](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files)
                return false;
            files->setDirectory(folder);
            // QFileDialog declares done() protected, so it is called by name through the
            // meta-object. With nothing selected, a dialog that chooses folders reports the folder
            // it is showing, which is the one set just before.
            QMetaObject::invokeMethod(files, "done", Q_ARG(int, QDialog::Accepted));
            return true;
        });
    } else {
        answerer.queue([file](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files)
                return false;
            // Typed like a user: the folder's listing is filled in the background.
            files->setDirectory(QFileInfo(file).absolutePath());
            // "fileNameEdit" is the name of the line edit inside Qt's own file dialog; a native
            // system dialog has no such child. The bare file name is resolved against the folder
            // set above.
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(file).fileName());
            QMetaObject::invokeMethod(files, "accept");
            return true;
        });
    }
    QTest::mouseClick(field.findChild<QPushButton *>(), Qt::LeftButton);
    // Proves that a dialog did open and was answered. Without this the cancel rows would pass even
    // if the button did nothing, since the path stays the same.
    QCOMPARE(answerer.answered(), 1);
    QCOMPARE(field.path(), cancel ? old : (directoryMode ? folder : file));
}

void TestSmallDialogs::pathIsTrimmed()
{
    FileSelectWidget field;
    field.setPath("  /opt/vellor/VellorPreviewer.exe \t");
    // Both ends are trimmed, and the tab counts as white space like the blanks.
    QCOMPARE(field.path(), QStringLiteral("/opt/vellor/VellorPreviewer.exe"));
    // Nobody can type into the field, so its path changes only through the browse button or from
    // code.
    QVERIFY(field.findChild<QLineEdit *>()->isReadOnly());
    QVERIFY(field.isDirectoryMode());
}

void TestSmallDialogs::dontShowAgainIsReportedHoweverTheDialogCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("tick");
    QTest::newRow("ok, ticked") << "ok" << true;
    QTest::newRow("ok, not ticked") << "ok" << false;
    // Escape and closing the window reject the dialog, yet the tick must be reported just as after
    // OK.
    QTest::newRow("escape, ticked") << "escape" << true;
    QTest::newRow("closed, ticked") << "close" << true;
}

void TestSmallDialogs::dontShowAgainIsReportedHoweverTheDialogCloses()
{
    QFETCH(QString, how);
    QFETCH(bool, tick);
    DontShowAgainDialog dialog(nullptr);
    dialog.setWindowTitle("Panelora");
    dialog.setMessage("Pages added.");
    QCOMPARE(dialog.findChild<QCheckBox *>("isDontShow")->text(), QStringLiteral("Don't show this again"));
    PxTest::ModalAnswerer answerer;
    answerer.queue([tick, how](QWidget *shown) {
        if (tick)
            QTest::keyClick(shown->findChild<QCheckBox *>("isDontShow"), Qt::Key_Space);
        if (how == "ok")
            QTest::mouseClick(shown->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            shown->close();
        return true;
    });
    // The result is ignored on purpose: the tick has to be the same whichever way the dialog was
    // left.
    dialog.exec();
    QCOMPARE(dialog.dontShowAgain(), tick);
}

void TestSmallDialogs::dontShowAgainShowsRichText()
{
    DontShowAgainDialog dialog(nullptr);
    dialog.setMessage("<p align=\"center\"><b>Congratulations</b></p>");
    auto *label = dialog.findChild<QLabel *>("text");
    QVERIFY(label);
    // With AutoText the label itself decides how to read its text, so the markup is rendered only
    // if Qt recognises it as rich text, which the next check confirms.
    QCOMPARE(label->textFormat(), Qt::AutoText);
    QVERIFY(Qt::mightBeRichText(label->text()));
    QCOMPARE(dialog.size(), QSize(435, 115));
    QVERIFY(!dialog.dontShowAgain());
}

// A message box: its text stands clear of every side of the window, which offers only to close.
void TestSmallDialogs::dontShowAgainTextKeepsClearOfTheSidesAndTheWindowOnlyCloses()
{
    DontShowAgainDialog dialog(nullptr);
    dialog.setMessage("<p><b><center>Bom trabalho, as p\u00e1ginas foram importadas!</center></b></p>");
    dialog.show();
    // Positions are final only after the layout has run, so the window is shown before anything is
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *label = dialog.findChild<QLabel *>("text");
    // contentsRect() is in the label's own coordinates; adding the label's position in the dialog
    // makes it comparable with the dialog's edges.
    const QRect text = label->contentsRect().translated(label->mapTo(&dialog, QPoint()));
    // QRect::right() is the last pixel inside, so the width minus right() is one more than the
    // free space. In a dialog 435 wide with right() at 422 the difference is 13 for 12 free
    // pixels, hence "> 12" here and ">= 12" on the left.
    QVERIFY2(text.left() >= 12 && dialog.width() - text.right() > 12, qPrintable(QString::number(text.left())));
    QVERIFY(text.top() >= 12);
    const Qt::WindowFlags flags = dialog.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

QTEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
