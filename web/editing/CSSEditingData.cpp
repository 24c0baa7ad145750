#include "CSSEditingData.h"

#include "book/QFileUtils.h"
#include "platform/FileWrite.h"
#include "platform/Logger.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Vellor {

PX_LOGGER("CSSEditingData")

namespace {
const int registered = qRegisterMetaType<CSSEditingData>("Vellor::CSSEditingData");
}

CSSEditingData::CSSEditingData(const QString &path, const QString &name, const QString &bookFolder)
    : m_path(path), m_name(name), m_bookFolder(bookFolder)
{
}

CSSEditingData::CSSEditingData(const QString &pageCss)
    : m_name(QCoreApplication::translate("Vellor::CSSEditingData", "Page Specific CSS")),
      m_cssText(pageCss), m_readable(true), m_writable(true), m_loaded(true), m_pageSpecific(true)
{
}

void CSSEditingData::load()
{
    if (!isValid() || m_loaded)
        return;
    m_loaded = true;
    const QFileInfo file(m_path);
    if (!file.isFile() || !file.isReadable())
        return;
    // Noted before the read: a change made meanwhile is asked about, never missed.
    m_disk.noteFile(m_path);
    bool tooLarge = false;
    const QByteArray bytes = QFileUtils::readSheetFile(m_path, &tooLarge);
    if (tooLarge) {
        // Neither read nor written: the file is kept as it is.
        logger()->error(QStringLiteral("The style sheet %1 is larger than a style sheet may be: not read").arg(m_path));
        m_tooLarge = true;
        return;
    }
    m_readable = true;
    m_cssText = QFileUtils::decodeText(bytes);
    m_loadedText = m_cssText;
    // Without the book's folder nothing says where the sheet may be written: read only.
    m_outsideBook = file.isWritable() && (m_bookFolder.isEmpty() || !Files::liesInside(m_bookFolder, m_path));
    m_writable = file.isWritable() && !m_outsideBook && m_rebuiltBy == RebuiltBy::Nobody;
}

bool CSSEditingData::save(QString *error)
{
    if (!isValid() || m_pageSpecific || !m_writable)
        return true;
    // A sheet only shown is left as its file holds it, byte for byte.
    if (m_cssText == m_loadedText)
        return true;
    // UTF-8 with its mark, as the book's other text files are written.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + m_cssText.toUtf8();
    const bool written = m_disk.linkPutInPlace(m_path) ? Files::replaceWholeInside(m_bookFolder, m_path, bytes, error)
                                                       : Files::writeWholeInside(m_bookFolder, m_path, bytes, error);
    if (!written)
        return false;
    m_loadedText = m_cssText;
    m_disk.note(m_path, bytes);
    return true;
}

bool CSSEditingData::changedOnDisk() const
{
    return isValid() && !m_pageSpecific && m_writable && m_cssText != m_loadedText && m_disk.isChanged(m_path);
}

void CSSEditingData::setCssText(const QString &css)
{
    if (isValid() && m_writable)
        m_cssText = css;
}

} // namespace Vellor
