#pragma once

#include <QString>

// One seat of a person: the texts as the main data hold them, copied freely.
struct SitzplatzEintrag
{
    QString personId;
    QString raumId;    // the attribute "Raum" of the seat children
    QString kurstitel; // the course element's "Kurstitel"
    QString posX;
    QString posY;
};
