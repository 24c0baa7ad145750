#pragma once
// The previewer's own log: one line per start, appended to "divivarudodavav.log" in the
// user's data folder for the program (XDG_DATA_HOME/divivarudodavav on Linux).

#include <QString>

namespace PreviewLog {

QString path();
// Fields are separated by tabs: time, process id, outcome ("shown" or "refused"), book, detail.
bool append(const QString &outcome, const QString &book, const QString &detail);

} // namespace PreviewLog
