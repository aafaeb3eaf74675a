#include "widgetui/WidgetLinks.h"

#include "platform/qt/LinkOpener.h"

#include <QJSEngine>
#include <QUrl>

#include <atomic>

namespace zentaro::widgetui {
namespace {

std::atomic<platform::LinkOpener*> linkOpener{nullptr};

}  // namespace

WidgetLinks& WidgetLinks::instance() {
    static WidgetLinks* const links = new WidgetLinks;  // lives as long as the process
    return *links;
}

WidgetLinks* WidgetLinks::create(QQmlEngine*, QJSEngine*) {
    WidgetLinks* links = &instance();
    QJSEngine::setObjectOwnership(links, QJSEngine::CppOwnership);
    return links;
}

void WidgetLinks::setLinkOpener(platform::LinkOpener* opener) { linkOpener = opener; }

bool WidgetLinks::open(const QString& link) {
    platform::LinkOpener* opener = linkOpener.load();
    if (!opener) opener = &platform::LinkOpener::system();
    const bool handled = opener->open(QUrl(link));
    if (!handled) qWarning("no program opened %s", qUtf8Printable(link));
    emit opened(link);
    return handled;
}

}  // namespace zentaro::widgetui
