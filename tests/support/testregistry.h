#pragma once

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

// Every test class of a suite registers itself here; the suite's main runs them in turn.
namespace testsupport {

using TestFactory = std::function<QObject *()>;

std::vector<std::pair<const char *, TestFactory>> &registeredTests();

struct TestRegistrar {
    TestRegistrar(const char *name, TestFactory factory)
    {
        registeredTests().emplace_back(name, std::move(factory));
    }
};

} // namespace testsupport

#define TALLYHAND_TEST(TestClass)                                                                  \
    static const testsupport::TestRegistrar registrar_##TestClass(#TestClass,                      \
                                                                  [] { return new TestClass; });
