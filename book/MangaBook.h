#pragma once

#include "FixedLayoutBook.h"

namespace Vellor {

// A book of manga pages: one full-page image each, no panels.
class MangaBook : public FixedLayoutBook
{
    Q_OBJECT

public:
    // Opens the package at opfPath.
    explicit MangaBook(const QString &opfPath);
    // Opens the package at opfPath, already read into package.
    MangaBook(const QString &opfPath, std::unique_ptr<OPFDocument> package, NcxAhead ncxAhead = NcxAhead());
    // Creates a new package in bookDirectory.
    MangaBook(const QString &title, const QString &bookDirectory);
    ~MangaBook() override;

    void generateOPF() override;
    int bookType() const override;
    Page *addPage(QString filePath, QString title) override;
};

} // namespace Vellor
