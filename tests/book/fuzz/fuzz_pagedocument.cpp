// Pages of other tools through the page reader and writer, as opening and saving a book does.
// Every written page must be XML (to libxml2 and to Qt's reader, written once and again), and
// nothing outside the page may be read: files planted beside it, a FIFO among them, are named
// by the seeds as entities and DTDs; opening one, or writing its text, is a finding. Seeds
// nested past libxml2's default depth, one with entities that grow, keep the deep reading
// path in reach.

#include "book/PageDocument.h"

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The seeds name the planted files by this folder, and by names without a folder. Each run
// plants them in a folder of its own (runs at once would see each other's files opened), and
// an input's mention of this folder names that one.
const QByteArray kSeedFolder = "/tmp/panelora-page-fuzz/";
const char kMarker[] = "planted-5d0e-secret";
QByteArray plantedFolder;
QStringList plantedPaths;
int inotifyFd = -1;

void removePlanted()
{
    for (const QString &path : qAsConst(plantedPaths))
        QFile::remove(path);
    rmdir(plantedFolder.constData());
}

void plant(const char *name, const char *text)
{
    const QString path = QString::fromLocal8Bit(plantedFolder) + QLatin1String(name);
    plantedPaths << path;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
    file.close();
    inotify_add_watch(inotifyFd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS);
}

QString strictXmlError(const QString &text)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

[[noreturn]] void finding(const char *what, const QString &input, const QString &output)
{
    std::fprintf(stderr, "FINDING: %s\n--- page ---\n%s\n--- written ---\n%s\n", what, qPrintable(input),
                 qPrintable(output));
    std::abort();
}

bool touched()
{
    char events[4096];
    return ::read(inotifyFd, events, sizeof events) > 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char folder[] = "/tmp/panelora-page-fuzz-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        std::abort();
    }
    plantedFolder = QByteArray(folder) + '/';
    std::atexit(removePlanted);
    inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const QByteArray entity = QByteArray("<!ENTITY planted \"") + kMarker + "\">";
    plant("secret.txt", kMarker);
    plant("subset.dtd", entity.constData());
    plant("parameter.ent", entity.constData());
    const QByteArray fifo = plantedFolder + "wait.fifo";
    mkfifo(fifo.constData(), 0600);
    plantedPaths << QString::fromLocal8Bit(fifo);
    inotify_add_watch(inotifyFd, fifo.constData(), IN_OPEN | IN_ACCESS);
    // References without a folder are looked for in the working folder: corpus folders must
    // be given as absolute paths.
    if (chdir(plantedFolder.constData()) != 0)
        std::perror("chdir");
    touched();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(
        QByteArray(reinterpret_cast<const char *>(data), int(size)).replace(kSeedFolder, plantedFolder));
    const PageDocument page(input);
    // What the book model asks of a page.
    page.imageSrc();
    page.imageOutsideDiv();
    page.metaContent(QStringLiteral("generator"));
    page.linkHrefs(QStringLiteral("class"), QStringLiteral("x"));
    page.countElements(QStringLiteral("div"), QStringLiteral("id"), QStringLiteral("a"));

    QStringList dropped;
    const QString written = page.toXhtml(&dropped);
    if (touched())
        finding("a planted file was opened", input, written);
    if (written.contains(QLatin1String(kMarker)))
        finding("a planted file's text was written", input, written);
    // Entities grow a page by at most the reader's bound; escaping by a few times each character.
    if (written.size() > 16 * (qint64(input.size()) + (1 << 20)))
        finding("the written page grew past the bound on entities", input, written.left(4096));
    if (page.entitiesTooLarge() && (page.isWhole() || page.isXml()))
        finding("a page refused for its entities is taken as whole", input, written);
    if (!PageDocument::isWellFormedXml(written))
        finding("the written page is not XML to libxml2", input, written);
    const QString strict = strictXmlError(written);
    if (!strict.isEmpty())
        finding(qPrintable("the written page is not XML to Qt: " + strict), input, written);

    // Every later save reads what the first one wrote.
    const PageDocument again(written);
    if (!again.isXml())
        finding("the written page is read back as HTML", input, written);
    const QString rewritten = again.toXhtml();
    if (!PageDocument::isWellFormedXml(rewritten) || !strictXmlError(rewritten).isEmpty())
        finding("the page written again is not XML", written, rewritten);
    return 0;
}
