/*
 * Turns files and recorded signals into plain values that tests can compare, with "<missing>"
 * marking an unopenable file.
 */
#include "TestProbes.h"

#include <QFile>
#include <QSignalSpy>

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList messages(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &args : spy)
        out << args.at(0).toString();
    return out;
}
