#pragma once

#include <QString>
#include <QStringList>

// The example data set of the program folder ("beispieldaten/"): an invented class 7b with its
// courses, room, seating plans, timetable and a few weeks of events in every App. It is built
// from the empty templates ("leerdateien/") through the stores' own operations only, so that the
// files are exactly what the program itself writes. The set is fixed: the same templates always
// give the same files (the events lie in a fixed school week range, not around today).
class BeispielDaten
{
public:
    // Reads the three templates and the e-mail text of leerFolder, adds the class and writes the
    // data set into zielFolder (created when missing). False with the reason in errorText.
    static bool generate(const QString& leerFolder, const QString& zielFolder, QString* errorText);

    // The files the data set consists of, relative to its folder, in a fixed order.
    static QStringList dataFiles();
    // The photos in bilder/, relative to the data set's folder.
    static QStringList photoFiles();

    // Edge of a pupil's button in the templates ("ButtonGröße"); the seats are placed with it.
    static constexpr int ButtonSize = 70;
    // Photo size in pixels.
    static constexpr int PhotoWidth = 240;
    static constexpr int PhotoHeight = 300;
};
