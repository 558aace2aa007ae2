/*
 * Gives the store's sources one shared constant per name, so that code reading an element and code
 * writing it cannot differ in spelling. The texts are matched against saved files: changing one
 * leaves existing data unfound.
 */
#pragma once

#include <QString>

// Tags, attribute names and scope texts of the main data file that several topics of the store
// share.
namespace MainDataTags {
inline const QString TagPerson = QStringLiteral("Person");
inline const QString TagId = QStringLiteral("ID");
inline const QString TagMetaApp = QStringLiteral("META_Anwendung");
inline const QString TagAnwendung = QStringLiteral("Anwendung");
inline const QString TagAnwendungsname = QStringLiteral("Anwendungsname");
inline const QString TagTyp = QStringLiteral("Typ");
inline const QString TagPosition = QStringLiteral("Position");
inline const QString TagVorfall = QStringLiteral("Vorfall");
inline const QString AttrBereich = QStringLiteral("Bereich");
inline const QString ScopeGlobal = QStringLiteral("global");
// Matches every scope and course in event lookups, while "global" is a scope an instance itself
// has.
inline const QString ScopeAll = QStringLiteral("[alle Bereiche]");
inline const QString TagMetaDB = QStringLiteral("META_DB");
inline const QString TagMetaKurs = QStringLiteral("META_Kurs");
inline const QString TagKurs = QStringLiteral("Kurs");
inline const QString TagKurstitel = QStringLiteral("Kurstitel");
// Holds no title: Vorname "Anna", Namenstitel "von", Nachname "Berg" give "Anna Berg" here.
inline const QString TagName = QStringLiteral("Name");
inline const QString TagVorname = QStringLiteral("Vorname");
inline const QString TagNachname = QStringLiteral("Nachname");
inline const QString TagNamenstitel = QStringLiteral("Namenstitel");
// Stored as yyyyMMdd, with Uhrzeit as hhmmss; fixed widths make text order time order.
inline const QString TagDatum = QStringLiteral("Datum");
inline const QString TagUhrzeit = QStringLiteral("Uhrzeit");
inline const QString TagStatus = QStringLiteral("Status");
} // namespace MainDataTags
