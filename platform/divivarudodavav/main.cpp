// The previewer stand-in: started with one argument, a built book; checks that it is a Zeno
// book, shows its title and first page, and logs every start.
// DIVIVARUDODAVAV_CLOSE_AFTER_MS closes it after that many milliseconds (unattended runs).

#include "EpubFirstPage.h"
#include "PreviewLog.h"
#include "PreviewWindow.h"
#include "ZenoBookFile.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("divivarudodavav"));

    const int closeAfter = qEnvironmentVariableIntValue("DIVIVARUDODAVAV_CLOSE_AFTER_MS");
    if (closeAfter > 0)
        QTimer::singleShot(closeAfter, &app, [] { QApplication::exit(0); });

    const QStringList args = QApplication::arguments().mid(1);
    QString error;
    ZenoBookFile book;
    EpubFirstPage page;
    if (args.size() != 1)
        error = QStringLiteral("Give exactly one book to preview.");
    else if (!book.open(args.first()))
        error = book.error();
    else if (!page.read(book.sourcePackage()))
        error = page.error();

    const QString bookPath = args.value(0);
    if (!error.isEmpty()) {
        PreviewLog::append(QStringLiteral("refused"), bookPath, error);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Previewer"), error, QMessageBox::Ok);
        box.show();
        app.exec();
        return 1;
    }
    PreviewLog::append(QStringLiteral("shown"), bookPath, book.title() + QStringLiteral(" | ") + page.pageEntry());
    PreviewWindow window(book.title(), page.image());
    window.show();
    return app.exec();
}
