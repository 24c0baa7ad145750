// Times renaming a large CJK font against allocating and copying the same bytes.
// Goal: ratio 1.3 or less. Usage: bench_typeretag [repetitions]

#include "typeretag/TypeRetag.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The largest member of the installed Noto CJK collections, saved as one .otf file.
QByteArray loadCjkFont(const QString &folder)
{
    // The saved font lives in the caller's folder, which main makes a QTemporaryDir, so it is
    // removed when the run ends.
    const QString target = QDir(folder).filePath(QStringLiteral("cjk.otf"));
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, glob\nfrom fontTools.ttLib import TTCollection\n"
                            "paths = sorted(glob.glob('/usr/share/fonts/opentype/noto/*CJK*.ttc'))\n"
                            "TTCollection(paths[-1]).fonts[0].save(sys.argv[1])\n"),
             target});
    // Waits up to 300000 ms, five minutes, since parsing and saving a large collection is slow.
    // This step comes before the clock of any pass starts.
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        std::fprintf(stderr, "cannot extract a CJK font: %s\n", p.readAllStandardError().constData());
        return QByteArray();
    }
    QFile f(target);
    // A file that cannot be opened gives the same empty array as a failed extraction, so main
    // needs one test for both.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. With 15
// values it returns index 7, the true middle; with 4 it returns index 2, the upper of the two
// middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and max lifts that to 1, so median never gets an
    // empty list.
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir dir;
    const QByteArray font = loadCjkFont(dir.path());
    if (font.isEmpty())
        return 1;
    const QString name = QStringLiteral("Ab3dE6gH9jK2mN5pQ8sT1v33");

    std::vector<double> renameMs, copyMs;
    // One byte of each result goes into a sum that is printed, so the compiler cannot drop the
    // copy as unused work.
    quint64 sink = 0;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer t;
        t.start();
        // Uninitialized skips the fill, so the baseline is one allocation and one pass over the
        // bytes.
        QByteArray copy(font.size(), Qt::Uninitialized);
        std::memcpy(copy.data(), font.constData(), size_t(font.size()));
        copyMs.push_back(t.nsecsElapsed() / 1e6);
        sink += uchar(copy.at(copy.size() / 2));

        // Declared anew in each pass, so the rename cannot reuse a buffer from the pass before and
        // its allocation is timed as well.
        QByteArray out;
        t.restart();
        const unsigned size = renameFontData(font, name, &out);
        renameMs.push_back(t.nsecsElapsed() / 1e6);
        if (size == 0) {
            std::fprintf(stderr, "renaming failed\n");
            return 1;
        }
        sink += uchar(out.at(out.size() / 2));
    }
    const double rename = median(renameMs), copy = median(copyMs);
    std::printf("font: %.1f MB, %d repetitions (checksum %llu)\n", font.size() / 1048576.0, repetitions,
                static_cast<unsigned long long>(sink % 7));
    std::printf("rename: %.2f ms, allocate and copy: %.2f ms\n", rename, copy);
    // Divides medians rather than sums, so one slow pass barely moves the result: 13 ms against 10
    // ms gives 1.30.
    std::printf("ratio: %.2f (goal 1.3 or less)\n", rename / copy);
    return 0;
}
