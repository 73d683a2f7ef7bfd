// Test entry: isolates the process before any test or library reads the environment.
#include <gtest/gtest.h>

#include <clocale>

#include "IsolatedEnvironment.h"

namespace glyphdeck::test {
namespace {
IsolatedEnvironment* gIsolation = nullptr;
}

const IsolatedEnvironment& Isolation() {
  return *gIsolation;
}

}  // namespace glyphdeck::test

int main(int argc, char** argv) {
  glyphdeck::test::IsolatedEnvironment isolation;
  glyphdeck::test::gIsolation = &isolation;
  std::setlocale(LC_ALL, "C.UTF-8");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
