#pragma once
// A book opened from its package the way the book kinds open one, with comic pages; its
// package is never written.

#include "book/FixedLayoutBook.h"

class PackageBook : public Vellor::FixedLayoutBook
{
public:
    explicit PackageBook(const QString &opfPath);

    void generateOPF() override {}
    int bookType() const override { return 0; }
    Vellor::Page *addPage(QString pagePath, QString title) override;
};
