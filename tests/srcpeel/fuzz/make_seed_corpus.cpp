// Writes the fuzzer's seed books: sound ones and a few with the damage the readers must refuse.

#include "tests/support/ZenoFixture.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <dirent.h>
#include <unistd.h>

using namespace ZenoFixture;

namespace {

// fclose stands first in the result so the file is closed even after a short write, and its own
// failure counts too.
bool save(const std::string &dir, const std::string &name, const QByteArray &bytes)
{
    FILE *f = std::fopen((dir + "/" + name).c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f) == size_t(bytes.size());
    return std::fclose(f) == 0 && ok;
}

// The mkdir result is ignored because the folder may already exist. Names starting with a dot
// stay, which also spares . and .., and unlink leaves subfolders alone.
void emptyFolder(const std::string &dir)
{
    mkdir(dir.c_str(), 0755);
    if (DIR *d = opendir(dir.c_str())) {
        while (struct dirent *e = readdir(d)) {
            if (e->d_name[0] != '.')
                unlink((dir + "/" + e->d_name).c_str());
        }
        closedir(d);
    }
}

// extraRoom is the gap between the EXTH block and the name, tail the room behind the name. With 0
// and 0 the name follows the block at once and ends the record.
Database book(uint32_t extraRoom, uint32_t tail)
{
    RecordZero z;
    z.exth = makerRecords();
    z.fullNameOffset = 16 + z.headerLength + uint32_t(exthBlock(z.exth).size()) + extraRoom;
    z.fullNameLength = 6;
    z.size = z.fullNameOffset + 6 + tail;
    z.itemAOffset = z.fullNameOffset;
    z.itemALength = 2;
    // These indexes must follow the order of the push_back calls below: record 1 is the source,
    // record 2 the video.
    z.firstResource = 2;
    z.firstSource = 1;
    z.sourceCount = 1;
    QByteArray r0 = z.build();
    putText(r0, z.fullNameOffset, "Name!!", 6);
    Database db;
    db.records.push_back({r0, 0, 0});
    QByteArray source(16, '\0');
    source.replace(0, 4, "SRCS");
    putU32(source, 4, 16);
    putU32(source, 8, 48);
    source += "PK";
    db.records.push_back({source, 0, 2});
    QByteArray video(13, '\0');
    video.replace(0, 4, "VIDE");
    putU32(video, 4, 12);
    putU32(video, 8, 41);
    db.records.push_back({video, 0, 4});
    return db;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SEED_DIR WORK_DIR\n", argv[0]);
        return 2;
    }
    const std::string seeds = argv[1];
    // Both folders lose their files, so neither argument may name a folder worth keeping.
    emptyFolder(seeds);
    emptyFolder(argv[2]);
    bool ok = true;
    // save stands left of && so that later seeds are still written after one fails.
    ok = save(seeds, "roomy.zeno", build(book(64, 32))) && ok;
    ok = save(seeds, "tight.zeno", build(book(0, 0))) && ok;
    ok = save(seeds, "empty.zeno", build(Database())) && ok;
    QByteArray damaged = build(book(8, 8));
    // The entry of record 1 gets the offset of record 0 less 4.
    putU32(damaged, 78 + 8, u32(damaged, 78) - 4); // offsets run backwards
    ok = save(seeds, "backwards.zeno", damaged) && ok;
    QByteArray cut = build(book(8, 8));
    cut.resize(300);
    ok = save(seeds, "cut.zeno", cut) && ok;
    return ok ? 0 : 1;
}
