#pragma once
// Identity of the editor program: settings identity, product code, version and log place.

#include <QString>

namespace AppInfo {

inline const QString kOrganizationName = QStringLiteral("Orvane");
inline const QString kApplicationName = QStringLiteral("PX2");
inline const QString kProductCode = QStringLiteral("PX2");
inline const QString kVersion = QStringLiteral("1.160");
inline const QString kRevision = QStringLiteral("cf63ffb");
inline const QString kStyleSheetResource = QStringLiteral(":/css/css/lx.css");

// Application log and crash reports (log folder in the user's home folder).
inline const QString kLogFolderName = QStringLiteral(".vellor");
inline const QString kLogFileName = kProductCode + QStringLiteral(".log");
constexpr qint64 kMaxLogFileSize = 1048576;
constexpr int kMaxLogBackupIndex = 5;

} // namespace AppInfo
