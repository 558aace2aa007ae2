#include "resources/Fonts.h"

#include "resources/ResourcesLogging.h"

#include <QFile>
#include <QFontDatabase>
#include <QSet>

const QString Fonts::Family = QStringLiteral("DejaVu Sans Condensed");

// The fonts live in the static core library: nothing refers to the resource's own initialiser, so
// the linker would drop it unless code that is linked calls it.
static void initFontResources()
{
    static bool done = false;
    if (done)
        return;
    Q_INIT_RESOURCE(fonts);
    done = true;
}

QStringList Fonts::embeddedFiles()
{
    return {QStringLiteral("DejaVuSansCondensed.ttf"), QStringLiteral("DejaVuSansCondensed-Bold.ttf")};
}

QStringList Fonts::registerEmbedded()
{
    initFontResources();
    static QSet<QString> registered;
    QStringList failed;
    for (const QString& name : embeddedFiles()) {
        if (registered.contains(name))
            continue;
        QFile file(QStringLiteral(":/fonts/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcResources).noquote() << "Die eingebettete Schrift" << name << "fehlt.";
            failed.append(name);
            continue;
        }
        if (QFontDatabase::addApplicationFontFromData(file.readAll()) < 0) {
            qCWarning(lcResources).noquote()
                << "Die eingebettete Schrift" << name << "wurde nicht angenommen.";
            failed.append(name);
            continue;
        }
        registered.insert(name);
    }
    return failed;
}
