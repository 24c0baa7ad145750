// Building the book: save, validation with its findings, the converter run under a busy
// dialog, then the preview or the copy to the export target.

#include "BookController.h"

#include "app/runners/DivivaRudodavavHelper.h"
#include "app/runners/VoravazizBuilder.h"
#include "app/validation/FixedLayoutBookValidator.h"
#include "app/validation/NonClosableProgressDialog.h"
#include "app/validation/ValidationResultDialog.h"
#include "book/BookPath.h"
#include "book/Constants.h"
#include "book/FixedLayoutBook.h"
#include "book/QFileUtils.h"
#include "platform/Logger.h"
#include "platform/Stop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSettings>
#include <QWebSettings>

using Vellor::Voravaziz::VoravazizBuilder;

namespace {

const QString kExportSuffix = QStringLiteral("zeno");
const QString kExportFolderKey = QStringLiteral("comics.export.directory");

PX_LOGGER("BookController")

// Where Export first looks: the folder of the last export, else beside the book's package (for
// an unpacked EPUB, beside its unpacked copy). Never the book folder itself, whose file of that
// name is the Build's own output: taking the proposal would replace the book just built.
QString exportFolder(const QString &lastFolder, const QString &bookFolder, const QString &packageRoot,
                     const QString &fileName)
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() && (fileName.isEmpty() || QDir(lastFolder) != QDir(bookFolder)))
        return lastFolder;
    const QString root = QFileInfo(packageRoot.isEmpty() ? bookFolder : packageRoot).absoluteFilePath();
    const QString parent = QFileInfo(root).absolutePath();
    return parent != root ? parent : QDir::homePath();
}

} // namespace

void BookController::previewAction()
{
    logger()->info(QStringLiteral("Previewing..."));
    // One preview per build: an earlier request must not start a second one.
    disconnect(m_builder, &VoravazizBuilder::buildFinished, nullptr, nullptr);
    connect(m_builder, &VoravazizBuilder::buildFinished, this, &BookController::previewTZ7);
    buildBook(QString());
}

void BookController::previewTZ7()
{
    if (m_builder->succeeded())
        m_previewer->openPreviewer(m_builder->outputPath());
}

void BookController::exportAction()
{
    logger()->info(QStringLiteral("Exporting..."));
    disconnect(m_builder, &VoravazizBuilder::buildFinished, nullptr, nullptr);
    QFileDialog dialog(nullptr, tr("Export As TZ7"), QString(), tr("Ebooks (*.zeno)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension still gives a book file.
    dialog.setDefaultSuffix(kExportSuffix);
    // The book's own file name, in the folder the author exported to last.
    if (m_book) {
        const QString built = builtBookPath();
        dialog.setDirectory(exportFolder(QSettings().value(kExportFolderKey).toString(), m_book->bookDirectory(),
                                         BookPath::packageRoot(m_book->opfPath()), QFileInfo(built).fileName()));
        if (!built.isEmpty())
            dialog.selectFile(QFileInfo(built).fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // As the system resolves it: the copy, its message and the remembered folder all name the
    // file the export writes.
    const QString target = QFileUtils::chosenPath(dialog.selectedFiles().constFirst());
    if (target.isEmpty())
        return;
    QSettings().setValue(kExportFolderKey, QFileUtils::chosenFolderOf(target));
    buildBook(target);
}

bool BookController::validateBook()
{
    QWebSettings::clearMemoryCaches();
    Vellor::Validator::FixedLayoutBookValidator validator(m_book);
    NonClosableProgressDialog progress(nullptr, Qt::WindowSystemMenuHint);
    progress.setCancelButton(nullptr);
    progress.setModal(true);
    progress.setWindowTitle(tr("Validation"));
    progress.setLabelText(tr("Validating Book ..."));
    progress.setRange(0, 0);
    progress.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QList<ValidationMessage> messages = validator.validate();
    if (Vellor::Stop::programEnding()) {
        logger()->info(QStringLiteral("Validation stopped: the program is ending"));
        return false;
    }
    return showValidationResults(messages);
}

bool BookController::showValidationResults(const QList<ValidationMessage> &messages)
{
    if (messages.isEmpty()) {
        logger()->info(QStringLiteral("Validation passed without errors"));
        return true;
    }
    // The console and the log list the findings the dialog shows, each with its page.
    logger()->warn(QStringLiteral("Validation found %1 finding(s)").arg(messages.size()));
    emit forceShowConsole();
    emit consoleMessage(tr("Validation found %n finding(s):", nullptr, messages.size()));
    for (const ValidationMessage &finding : messages) {
        logger()->warn(QStringLiteral("Validation finding: %1: %2").arg(finding.file, finding.message));
        emit consoleMessage(tr("%1: %2").arg(finding.file, finding.message).toHtmlEscaped());
    }
    ValidationResultDialog dialog(nullptr, messages);
    dialog.setWindowTitle(kProductName);
    return dialog.exec() == QDialog::Accepted;
}

void BookController::buildBook(const QString &targetPath)
{
    if (!m_book) {
        logger()->error(QStringLiteral("Build requested without an open book"));
        return;
    }
    const QString output = builtBookPath();
    if (output.isEmpty()) {
        emit forceShowConsole();
        emit consoleMessage(builtBookRefusal().toHtmlEscaped());
        emit consoleMessage(VoravazizBuilder::outcomeText(kBuildFailedMessage));
        return;
    }
    // The converter reads the files on disk: a book that could not be written is not built.
    if (!saveBook(true)) {
        emit forceShowConsole();
        emit consoleMessage(tr("The book could not be saved, so it was not built."));
        emit consoleMessage(VoravazizBuilder::outcomeText(kBuildFailedMessage));
        return;
    }
    // Findings are shown but never stop the build; the program's end does.
    validateBook();
    if (Vellor::Stop::programEnding())
        return;
    emit bookValidated();
    emit forceShowConsole();

    QProgressDialog dialog(nullptr, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setWindowTitle(kProductName);
    dialog.setModal(true);
    dialog.setLabelText(tr("Please Wait.. Generating Book.."));
    dialog.setRange(0, 0);
    const QMetaObject::Connection cancel =
        connect(&dialog, &QProgressDialog::canceled, m_builder, &VoravazizBuilder::cancelBuild);
    bool finished = false;
    // Closing a progress dialog reports a cancel: a finished build must not be cancelled.
    connect(m_builder, &VoravazizBuilder::buildFinished, &dialog, [&dialog, &finished, cancel] {
        finished = true;
        QObject::disconnect(cancel);
        dialog.close();
    });
    m_builder->buildFile(m_book->opfPath(), QFileInfo(output).fileName(), targetPath, QStringLiteral("c1"), true);
    dialog.exec();
    QObject::disconnect(cancel);
    // However the dialog went away, a build still running now was abandoned by the user.
    if (!finished)
        m_builder->cancelBuild();
    dialog.close();
}
