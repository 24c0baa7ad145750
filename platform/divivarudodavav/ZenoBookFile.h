#pragma once
// Reads what the previewer shows of a Zeno book: checks that the file is a Zeno record
// database, and takes its title and the source package it carries.

#include <QByteArray>
#include <QString>

class ZenoBookFile
{
public:
    // False with error() set when the file is not a readable Zeno book.
    bool open(const QString &path);

    QString title() const { return m_title; }
    // The embedded EPUB (empty when the book carries none).
    QByteArray sourcePackage() const { return m_source; }
    QString error() const { return m_error; }

private:
    bool fail(const QString &error);

    QString m_title;
    QByteArray m_source;
    QString m_error;
};
