#pragma once

#include <QString>
#include <QStringList>

class Dialogs;
class HttpClient;
class PageDecoder;

// The maker's message page: fetched once at start-up, it proves the network is reachable and
// its last link names the newest edition.
class MessagePage {
public:
    MessagePage(HttpClient& http, const PageDecoder& decoder, Dialogs& dialogs);

    // The page's decoded text. Sets fetched; on failure answers empty text and
    // keeps the failure's description in errorText.
    QString fetch(const QString& address);
    // Fills links with the link targets of pageText, the page's last link first.
    void extractLinks();
    // Shows the new-edition notice when links names a newer edition than the one given.
    void checkEdition(const QString& edition);

    // Whether latest (three characters) is newer than edition, character by character.
    static bool isNewerEdition(const QString& latest, const QString& edition);

    QString pageText;
    bool fetched = false;
    QStringList links;
    QString errorText;

private:
    HttpClient& http_;
    const PageDecoder& decoder_;
    Dialogs& dialogs_;
};
