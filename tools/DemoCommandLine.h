#pragma once

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QString>

// The command line of a demo program: --help, and --screenshot FILE, which writes a picture of
// the window instead of showing it and ends (QT_QPA_PLATFORM=offscreen works without a display).
// Reading it also names the application and sets the product's German locale.
class DemoCommandLine
{
public:
    DemoCommandLine(QApplication& application, const QString& name, const QString& description)
    {
        QApplication::setApplicationName(name);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_parser.setApplicationDescription(description);
        m_parser.addHelpOption();
        m_parser.addOption(m_screenshot);
        m_parser.process(application);
    }

    bool wantsScreenshot() const { return m_parser.isSet(m_screenshot); }
    QString screenshotPath() const { return m_parser.value(m_screenshot); }

private:
    QCommandLineParser m_parser;
    const QCommandLineOption m_screenshot{QStringLiteral("screenshot"),
                                          QStringLiteral("Schreibt ein Bild des Fensters und endet."),
                                          QStringLiteral("datei.png")};
};
