// The UI tests' application: a TApplication (offscreen) that lives from before the first
// test to after the last, made after the executable's path is set.
#pragma once

#include <string>

namespace glyphdeck::test {

// The executable's path the tests run under: a "glyphdeck" in the work folder.
std::string TestExePath();

}  // namespace glyphdeck::test
