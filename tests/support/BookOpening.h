#pragma once
// A book opened as the shell opens one, and what it said on the way, for the book tests.

#include <QString>
#include <QStringList>

#include <memory>

class QSignalSpy;

namespace Vellor {
class FixedLayoutBook;
}

namespace BookOpening {

// Made on a worker thread, then taken on this one; null when the book did not open.
std::unique_ptr<Vellor::FixedLayoutBook> asTheShellDoes(const QString &opfPath);

// The first argument of every signal the spy caught, as text: the messages a console signal gave.
QStringList texts(const QSignalSpy &spy);

} // namespace BookOpening
