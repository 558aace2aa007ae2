#pragma once

#include "model/MyModel.h"
#include "support/DocumentBytes.h"
#include "support/TestSupport.h"

#include <QDomElement>
#include <QStringList>

namespace tafeltest {

// A main data store without preference store in a fresh program folder, read from a fixture
// under tests/data (none: the store stays empty).
class MainDataFixture
{
public:
    explicit MainDataFixture(const QString& fixture = QString()) : m_model(nullptr, nullptr)
    {
        m_read = fixture.isEmpty() || readFixture(m_model, fixture);
    }

    MyModel& model() { return m_model; }
    bool isRead() const { return m_read; }

private:
    ProgramFolder m_folder;
    MyModel m_model;
    bool m_read = false;
};

// The tags of an element's child elements, in order.
inline QStringList childTags(const QDomElement& parent)
{
    QStringList tags;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        tags.append(child.tagName());
    return tags;
}

// The texts of an element's children named tag, in order.
inline QStringList childTexts(const QDomElement& parent, const QString& tag)
{
    QStringList texts;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag))
        texts.append(child.text());
    return texts;
}

} // namespace tafeltest
