#include "WebHosts.h"

#include "config/IniFile.h"
#include "platform/Spaces.h"

WebHosts WebHosts::load(const QString& programFolder) {
    const QString path = programFolder + QStringLiteral("/Web.ini");
    WebHosts hosts;
    const auto read = [&path](const char* key, QString& host) {
        const QString value = Spaces::trim(IniFile::ReadIniValueQuiet(path, QStringLiteral("Web"),
                                                                      QLatin1String(key)))
                                  .toString();
        if (!value.isEmpty())
            host = value;
    };
    read("MainHost", hosts.MainHost);
    read("ForumHost", hosts.ForumHost);
    read("SecondHost", hosts.SecondHost);
    read("NetEaseHost", hosts.NetEaseHost);
    read("NetEasePageHost", hosts.NetEasePageHost);
    read("BaiduHost", hosts.BaiduHost);
    read("Host3721", hosts.Host3721);
    read("Token3721", hosts.Token3721);
    read("SinaHost", hosts.SinaHost);
    read("GoogleHost", hosts.GoogleHost);
    return hosts;
}

QString WebHosts::messagePageUrl() const {
    return QStringLiteral("http://") + MainHost + QStringLiteral("/msg.htm");
}

QString WebHosts::newsPageUrl(int newsKind, const QString& skinNewsIndex) const {
    return QStringLiteral("http://") + MainHost +
           (newsKind == 1 ? QStringLiteral("/new/entnews/") : QStringLiteral("/new/realnews/")) +
           skinNewsIndex + QStringLiteral(".htm");
}

QString WebHosts::homePageUrl() const {
    return QStringLiteral("http://") + MainHost + QLatin1Char('/');
}

QString WebHosts::forumPageUrl() const {
    return QStringLiteral("http://") + ForumHost + QStringLiteral("/Ibbs/index.asp?ibbs=corvex");
}

QString WebHosts::secondSiteUrl() const {
    return QStringLiteral("http://") + SecondHost + QLatin1Char('/');
}
