/*
 * Keeps the suite's test list, built on first call so registrars can add before main.
 */
#include "testregistry.h"

namespace testsupport {

std::vector<std::pair<const char *, TestFactory>> &registeredTests()
{
    static std::vector<std::pair<const char *, TestFactory>> tests;
    return tests;
}

} // namespace testsupport
