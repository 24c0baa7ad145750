#pragma once
// Puts something else at a file's name, as another program may between a check and a use.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace NameSwap {

// What swap can put at a name: a link to a file elsewhere, a pipe with no writer, a folder, a
// sparse file past a bound, another regular file.
QStringList kinds();

// Removes path and puts what kind names there: "link out" (a link by full name to elsewhere,
// a file holding "elsewhere"), "pipe", "folder", "past the bound" (a sparse file of bound + 1
// bytes), "another file" (holding "another"). False when it could not.
bool swap(const QString &path, const QString &kind, const QString &elsewhere, qint64 bound);

} // namespace NameSwap
