#include "WebHosts.h"

#include "config/IniFile.h"
#include "platform/Spaces.h"

WebHosts WebHosts::load(const QString& programFolder) {
    const QString path = programFolder + QStringLiteral("/Web.ini");
    WebHosts hosts;
    // A key that is missing, or blank after trimming, keeps the member's default.
    const auto read = [&path](const char* key, QString& host) {
        const QString value =
            Spaces::trim(IniFile::readValueQuietly(path, QStringLiteral("Web"), QLatin1String(key)))
                .toString();
        if (!value.isEmpty())
            host = value;
    };
    read("MainHost", hosts.mainHost);
    read("ForumHost", hosts.forumHost);
    read("SecondHost", hosts.secondHost);
    read("NetEaseHost", hosts.netEaseHost);
    read("NetEasePageHost", hosts.netEasePageHost);
    read("BaiduHost", hosts.baiduHost);
    read("Host3721", hosts.host3721);
    read("Token3721", hosts.token3721);
    read("SinaHost", hosts.sinaHost);
    read("GoogleHost", hosts.googleHost);
    return hosts;
}

QString WebHosts::messagePageUrl() const {
    return QStringLiteral("http://") + mainHost + QStringLiteral("/msg.htm");
}

QString WebHosts::newsPageUrl(int newsKind, const QString& skinNewsIndex) const {
    return QStringLiteral("http://") + mainHost +
           (newsKind == 1 ? QStringLiteral("/new/entnews/") : QStringLiteral("/new/realnews/")) +
           skinNewsIndex + QStringLiteral(".htm");
}

QString WebHosts::homePageUrl() const {
    return QStringLiteral("http://") + mainHost + QLatin1Char('/');
}

QString WebHosts::forumPageUrl() const {
    return QStringLiteral("http://") + forumHost + QStringLiteral("/Ibbs/index.asp?ibbs=corvex");
}

QString WebHosts::secondSiteUrl() const {
    return QStringLiteral("http://") + secondHost + QLatin1Char('/');
}
