#pragma once

#include <QString>
#include <QStringList>

class DefaultBrowser;
class WebHosts;

// Search addresses of the five engines, opened in the default browser.
class WebSearch {
public:
    // The engine texts in the order the engine box lists them.
    static const QStringList& engines();

    WebSearch(const WebHosts& hosts, DefaultBrowser& browser);

    // Opens the engine's search for words; Google opens a second NetEase search after its own.
    // An engine text that is not one of the five does nothing.
    void search(const QString& engine, const QString& words) const;

    // The addresses search opens, in order; the words are percent-encoded in the charset of
    // each engine, so the engine searches for them exactly as given.
    static QStringList addresses(const WebHosts& hosts, const QString& engine,
                                 const QString& words);

private:
    const WebHosts& hosts_;
    DefaultBrowser& browser_;
};
