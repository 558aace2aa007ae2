#pragma once

#include "support/MainDataFixture.h"

namespace tafeltest {

// A main data store over a document given as bytes, made in a fresh program folder.
class MainStore : public MainDataFixture
{
public:
    explicit MainStore(const QByteArray& xml) { m_read = readBytes(m_model, xml); }

    bool isLoaded() const { return isRead(); }
};

} // namespace tafeltest
