#include "PageReadAhead.h"

#include "FileStamp.h"
#include "PageDocument.h"
#include "PanelMarkup.h"
#include "QFileUtils.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vellor {

namespace {

// Parsed, a page costs many times its bytes (some fifty-six times for HTML of short paragraphs);
// what the reads hold is bounded by that estimate, reserved before each read.
const qint64 kHeldBound = qint64(64) << 20;
const qint64 kParsedPerByte = 64;
// A larger page is left to its own read: held ahead, it would take much of the bound, and a
// close would wait for its parse.
const qint64 kLargestAhead = qint64(1) << 20;
// Handed back reads are freed together (each wake of a thread costs the window's thread), and
// at once on the window's thread when they are large.
const size_t kFreedTogether = 32;
const qint64 kFreedAtOnce = qint64(8) << 20;

qint64 costOf(qint64 bytes)
{
    return 4096 + kParsedPerByte * bytes;
}

// What a read page holds, reckoned from its markup once read: its bytes, its text, and a few
// hundred bytes for each node its tags, attributes and references make. Never more than its
// reservation.
qint64 settledCostOf(const QByteArray &bytes)
{
    const qint64 nodes = bytes.count('<') + bytes.count('=') + bytes.count('&');
    return std::min(costOf(bytes.size()), 4096 + 3 * qint64(bytes.size()) + 256 * nodes);
}

// What only a write, a rename or a link over the name changes (a link not followed).
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mode == b.st_mode
           && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec
           && a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// The status of the name itself; false unless it is a regular file.
bool regularAt(const QString &path, struct stat *st)
{
    return ::lstat(QFile::encodeName(path).constData(), st) == 0 && S_ISREG(st->st_mode);
}

// Whether the image gate finds nothing to look at in a page: no inline data URL, no text of
// wide characters. Any other page is left to its own read, whose gate says what it finds.
bool carriesNothing(const QByteArray &bytes)
{
    for (int colon = bytes.indexOf(':', 4); colon >= 0; colon = bytes.indexOf(':', colon + 1)) {
        if (qstrnicmp(bytes.constData() + colon - 4, "data", 4) == 0)
            return false;
    }
    return WholeFile::wideReadings(bytes).isEmpty();
}

// Whether the regular file at the name itself (no link) holds bytes and nothing more, read
// without waiting; st takes its status.
bool holdsExactly(const QString &path, const QByteArray &bytes, struct stat *st)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool same = ::fstat(fd, st) == 0 && S_ISREG(st->st_mode) && st->st_size == bytes.size();
    if (same) {
        // One byte more than expected shows a file that grew since its status was taken.
        QByteArray now(bytes.size() + 1, Qt::Uninitialized);
        qint64 got = 0;
        for (;;) {
            const ssize_t n = ::read(fd, now.data() + got, size_t(now.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
            if (got == now.size())
                break;
        }
        same = got == bytes.size() && std::memcmp(now.constData(), bytes.constData(), size_t(got)) == 0;
    }
    ::close(fd);
    return same;
}

} // namespace

struct PageReadAhead::State
{
    enum class Step { Waiting, Reading, Ready, Gone };
    struct Entry
    {
        QString path;
        Step step = Step::Waiting;
        Read read;
        qint64 cost = 0;
    };

    QString attribute;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::vector<Entry> entries;
    QHash<QString, int> index;
    size_t next = 0;
    // Entries not yet Gone.
    int pending = 0;
    // Reserved for reads under way and held by reads not taken.
    qint64 held = 0;
    int waitingForRoom = 0;
    bool stopping = false;
    int working = 0;
    // The window's thread waits for a read under way.
    bool takerWaiting = false;
    std::vector<Read> givenBack;
    qint64 givenBackCost = 0;
    std::vector<std::thread> threads;

    bool readPage(const QString &path, const struct stat &expected, Read *read) const;
    void work();
    void leave(Entry &entry)
    {
        entry.step = Step::Gone;
        --pending;
    }
    bool freeNow() const { return givenBack.size() >= kFreedTogether || givenBackCost >= kFreedAtOnce; }
};

bool PageReadAhead::State::readPage(const QString &path, const struct stat &expected, Read *read) const
{
    // Only the plain file the reservation was made for, unchanged while it was read.
    struct stat before;
    struct stat after;
    // The folder first: one swapped during the read reads as another at the save.
    read->folder = FileStamp::folderIdentity(path);
    if (!regularAt(path, &before) || !sameFile(before, expected))
        return false;
    // A folder on the way swapped and back leaves the name's status as it was: the file read
    // must be the one that status is of.
    struct stat opened;
    const WholeFile file = WholeFile::read(path, FileKind::Document, &opened);
    if (!file.isRead() || !sameFile(before, opened) || file.bytes().size() != before.st_size
        || !carriesNothing(file.bytes()) || !regularAt(path, &after) || !sameFile(before, after))
        return false;
    read->bytes = file.bytes();
    read->hash = FileStamp::hashOf(read->bytes);
    read->text = QFileUtils::decodeText(read->bytes);
    read->document = std::make_unique<PageDocument>(read->text);
    read->depth = read->document->depth();
    read->links = read->document->linkHrefsByValue(attribute);
    // What a page's read asks of its document is found here; the document keeps the answers.
    const PageDocument &document = *read->document;
    document.imageSrc();
    document.imageOutsideDiv();
    document.metaContent(QStringLiteral("viewport"));
    document.metaContent(QStringLiteral("generator"));
    document.countElements(QStringLiteral("a"), QStringLiteral("class"), PanelMarkup::kMagnifyClass);
    read->atName = before;
    return true;
}

void PageReadAhead::State::work()
{
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
        changed.wait(hold, [this] { return stopping || freeNow() || pending == 0 || next < entries.size(); });
        if (!givenBack.empty() && (freeNow() || stopping || pending == 0)) {
            std::vector<Read> freed;
            freed.swap(givenBack);
            givenBackCost = 0;
            hold.unlock();
            freed.clear();
            hold.lock();
            continue;
        }
        while (next < entries.size() && entries[next].step != Step::Waiting)
            ++next;
        if (stopping || pending == 0)
            break;
        if (next >= entries.size()) {
            // Everything is read: what is taken is still handed back to be freed.
            changed.wait(hold, [this] { return stopping || freeNow() || pending == 0; });
            continue;
        }
        // Looked at before it is claimed: the window may take it meanwhile, or while room is awaited.
        const size_t at = next;
        const QString path = entries[at].path;
        hold.unlock();
        struct stat st;
        const bool regular = regularAt(path, &st);
        hold.lock();
        Entry &entry = entries[at];
        if (entry.step != Step::Waiting)
            continue;
        if (!regular || st.st_size > kLargestAhead) {
            leave(entry);
            if (pending == 0)
                changed.notify_all();
            continue;
        }
        const qint64 cost = costOf(st.st_size);
        if (held > 0 && held + cost > kHeldBound) {
            ++waitingForRoom;
            changed.wait(hold, [&] {
                return stopping || freeNow() || pending == 0 || entry.step != Step::Waiting
                       || held + cost <= kHeldBound;
            });
            --waitingForRoom;
            continue;
        }
        entry.step = Step::Reading;
        entry.cost = cost;
        held += cost;
        if (next == at)
            ++next;
        hold.unlock();
        Read read;
        const bool done = readPage(path, st, &read);
        hold.lock();
        if (done && !stopping) {
            const qint64 settled = settledCostOf(read.bytes);
            held += settled - entry.cost;
            entry.cost = settled;
            entry.read = std::move(read);
            entry.step = Step::Ready;
        } else {
            held -= entry.cost;
            leave(entry);
            // What was read goes outside the lock.
            hold.unlock();
            read = Read();
            hold.lock();
        }
        if (takerWaiting || pending == 0 || waitingForRoom > 0)
            changed.notify_all();
    }
    --working;
    changed.notify_all();
}

PageReadAhead::PageReadAhead(const QStringList &paths, const QString &linkAttribute)
    : m_state(std::make_shared<State>())
{
    State &state = *m_state;
    state.attribute = linkAttribute;
    state.entries.resize(size_t(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        state.entries[size_t(i)].path = paths.at(i);
        // A page listed twice is read by its first reader.
        if (state.index.contains(paths.at(i)))
            state.entries[size_t(i)].step = State::Step::Gone;
        else
            state.index.insert(paths.at(i), i);
    }
    state.pending = state.index.size();
    if (state.index.isEmpty())
        return;
    // The window reads on its own thread meanwhile.
    const int threads = std::max(1, std::min({3, QThread::idealThreadCount() - 1, int(state.index.size())}));
    for (int i = 0; i < threads; ++i) {
        std::lock_guard<std::mutex> hold(state.lock);
        try {
            state.threads.emplace_back([&state] { state.work(); });
            ++state.working;
        } catch (const std::system_error &) {
            // No thread to be had: the pages read what is left themselves.
            break;
        }
    }
}

PageReadAhead::~PageReadAhead()
{
    {
        std::lock_guard<std::mutex> hold(m_state->lock);
        m_state->stopping = true;
    }
    m_state->changed.notify_all();
    for (std::thread &thread : m_state->threads)
        thread.join();
}

bool PageReadAhead::take(const QString &path, Read *read)
{
    State &state = *m_state;
    Read taken;
    bool wake = false;
    {
        std::unique_lock<std::mutex> hold(state.lock);
        const auto found = state.index.constFind(path);
        if (found == state.index.constEnd())
            return false;
        State::Entry &entry = state.entries[size_t(found.value())];
        if (entry.step == State::Step::Waiting) {
            state.leave(entry);
            if (state.pending == 0 || state.waitingForRoom > 0)
                state.changed.notify_all();
            return false;
        }
        if (entry.step == State::Step::Reading) {
            state.takerWaiting = true;
            state.changed.wait(hold, [&entry] { return entry.step != State::Step::Reading; });
            state.takerWaiting = false;
        }
        if (entry.step != State::Step::Ready)
            return false;
        taken = std::move(entry.read);
        entry.read = Read();
        state.leave(entry);
        state.held -= entry.cost;
        // Threads wait for room, or to end once every page is taken.
        wake = state.waitingForRoom > 0 || state.pending == 0;
    }
    if (wake)
        state.changed.notify_all();
    // Only the very bytes the file holds now are taken as parsed ahead: a status can stay the
    // same over a write (through a mapping, within a coarse clock's tick).
    struct stat now;
    if (!holdsExactly(path, taken.bytes, &now)) {
        giveBack(std::move(taken));
        return false;
    }
    taken.atName = now;
    *read = std::move(taken);
    return true;
}

qint64 PageReadAhead::reservedFor(qint64 bytes)
{
    return costOf(bytes);
}

bool PageReadAhead::isDone() const
{
    const State &state = *m_state;
    std::lock_guard<std::mutex> hold(state.lock);
    bool waiting = false;
    for (const State::Entry &entry : state.entries) {
        if (entry.step == State::Step::Reading)
            return false;
        waiting = waiting || entry.step == State::Step::Waiting;
    }
    return !waiting || state.working == 0 || state.waitingForRoom == state.working;
}

void PageReadAhead::giveBack(Read &&read)
{
    State &state = *m_state;
    const qint64 cost = costOf(read.bytes.size());
    if (cost < kFreedAtOnce) {
        std::lock_guard<std::mutex> hold(state.lock);
        if (state.working > 0) {
            state.givenBack.push_back(std::move(read));
            state.givenBackCost += cost;
            if (state.freeNow())
                state.changed.notify_all();
            return;
        }
    }
    Read freed = std::move(read);
}

} // namespace Vellor
