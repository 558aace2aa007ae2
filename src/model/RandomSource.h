#pragma once

#include <QtGlobal>

// The one source of randomness of the program. Seeded from the system at first use;
// a test seeds it to get reproducible numbers.
class RandomSource
{
public:
    static quint32 generate();
    // A number in [0, bound).
    static quint32 bounded(quint32 bound);

    // Test seam: restart the sequence from a fixed seed.
    static void seed(quint32 value);
};
