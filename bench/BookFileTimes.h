#pragma once

// Baselines for the book benchmarks: reading a book's files and writing its text files raw,
// and the best of several timings, so that a busy machine disturbs the ratios less.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace BookFileTimes {

inline double elapsedMs(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// The best of runs samples, each the mean of batch timings: a smaller book takes a larger
// batch, so that its samples last as long as a larger book's and meet the same disturbances.
template <typename F>
double best(int runs, int batch, F &&timed)
{
    double bestMs = -1;
    for (int i = 0; i < runs; ++i) {
        double sum = 0;
        for (int j = 0; j < batch; ++j)
            sum += timed();
        bestMs = bestMs < 0 ? sum / batch : std::min(bestMs, sum / batch);
    }
    return bestMs;
}

// Every file of the book but its log, sorted.
inline QStringList bookFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".log")))
            files << path;
    }
    files.sort();
    return files;
}

// Reads every file; the baseline for opening.
inline double rawRead(const QStringList &files, qint64 *bytes)
{
    QElapsedTimer t;
    t.start();
    *bytes = 0;
    for (const QString &path : files) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            *bytes += f.readAll().size();
    }
    return elapsedMs(t);
}

// Writes the text files of the book (what a save writes) into another folder, with the syncs
// a save makes: each file's data, then each folder once.
inline double rawWrite(const QString &folder, const QStringList &files, const QString &target)
{
    std::vector<std::pair<QString, QByteArray>> contents;
    for (const QString &path : files) {
        if (!path.endsWith(QLatin1String(".html")) && !path.endsWith(QLatin1String(".css"))
            && !path.endsWith(QLatin1String(".opf")) && !path.endsWith(QLatin1String(".ncx")))
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            contents.emplace_back(QDir(target).filePath(QDir(folder).relativeFilePath(path)), f.readAll());
    }
    QElapsedTimer t;
    t.start();
    QSet<QString> folders;
    for (const auto &c : contents) {
        const QString parent = QFileInfo(c.first).absolutePath();
        QDir().mkpath(parent);
        folders.insert(parent);
        QFile f(c.first);
        if (f.open(QIODevice::WriteOnly) && f.write(c.second) == c.second.size() && f.flush())
            ::fdatasync(f.handle());
    }
    for (const QString &parent : folders) {
        const int fd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    return elapsedMs(t);
}

inline QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("unknown");
}

// Prints one row per ratio, its value at each book size and how it grew from the first size,
// under a header of the sizes; true when no ratio grew more than limit.
template <typename Ratios>
bool printGrowth(const std::vector<int> &sizes, const std::vector<Ratios> &ratios, int nameWidth,
                 const std::vector<std::pair<const char *, double Ratios::*>> &rows, double limit = 1.3)
{
    std::printf("%-*s", nameWidth, "pages");
    for (int pages : sizes)
        std::printf("%10d", pages);
    std::printf("\n");
    bool met = true;
    for (const auto &row : rows) {
        std::printf("%-*s", nameWidth, row.first);
        for (const Ratios &r : ratios)
            std::printf("%10.1f", r.*row.second);
        for (size_t i = 1; i < ratios.size(); ++i) {
            const double growth = ratios[i].*row.second / (ratios.front().*row.second);
            met = met && growth <= limit;
            std::printf("   %d/%d: %.2fx", sizes[i], sizes.front(), growth);
        }
        std::printf("\n");
    }
    return met;
}

} // namespace BookFileTimes
