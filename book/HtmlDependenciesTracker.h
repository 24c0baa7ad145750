#pragma once

#include <QDir>
#include <QNetworkAccessManager>
#include <QString>

#include <functional>

namespace Vellor {
class WholeFile;
}

// Network access manager of a hidden view that loads a page: every local file the page
// loads from inside its own folder tree is copied to the same relative place under the
// target folder, when the copy lies inside bookFolder (the book's). Anything else (files outside
// that tree, remote addresses) is refused.
class HtmlDependenciesTracker : public QNetworkAccessManager
{
public:
    HtmlDependenciesTracker(const QString &pagePath, const QDir &targetDir, const QString &bookFolder);
    ~HtmlDependenciesTracker() override;

    // Requests made and not yet finished.
    int pendingRequests() const { return m_pending; }
    // Called whenever a request finishes and none is left running.
    void setIdleHandler(std::function<void()> handler) { m_idleHandler = std::move(handler); }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData = nullptr) override;

private:
    // Copies the file source opened to target within the bound of its kind; false with error.
    bool copyWithinBound(const Vellor::WholeFile &source, const QString &target, QString *error) const;
    // Copies the file source opened to the new file target in pieces, never holding it whole; a
    // failed copy leaves nothing at target.
    bool copyInPieces(const Vellor::WholeFile &source, const QString &target, QString *error) const;

    QString m_pagePath;
    QDir m_targetDir;
    QString m_bookFolder;
    int m_pending = 0;
    std::function<void()> m_idleHandler;

    QNetworkReply *track(QNetworkReply *reply);
};
