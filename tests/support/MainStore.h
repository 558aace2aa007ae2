#pragma once

#include "support/DocumentBytes.h"
#include "support/TestSupport.h"

#include "model/MyModel.h"

namespace tafeltest {

// A main data store over a document given as bytes, made in a fresh program folder.
class MainStore
{
public:
    explicit MainStore(const QByteArray& xml) : m_model(nullptr, nullptr)
    {
        m_loaded = readBytes(m_model, xml);
    }
    MainStore(const MainStore&) = delete;
    MainStore& operator=(const MainStore&) = delete;

    bool isLoaded() const { return m_loaded; }
    MyModel& model() { return m_model; }
    const ProgramFolder& folder() const { return m_folder; }

private:
    // First: the store is made while the folder is the current one.
    ProgramFolder m_folder;
    MyModel m_model;
    bool m_loaded = false;
};

} // namespace tafeltest
