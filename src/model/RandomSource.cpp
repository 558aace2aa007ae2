/*
 * Hands out numbers from one generator, built at first use and shared by all calls, so seeding
 * restarts the sequence for every later caller.
 */
#include "model/RandomSource.h"

#include <QRandomGenerator>

namespace {
QRandomGenerator& generator()
{
    static QRandomGenerator instance(QRandomGenerator::system()->generate());
    return instance;
}
} // namespace

quint32 RandomSource::generate()
{
    return generator().generate();
}

quint32 RandomSource::bounded(quint32 bound)
{
    return generator().bounded(bound);
}

void RandomSource::seed(quint32 value)
{
    generator().seed(value);
}
