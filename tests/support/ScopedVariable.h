// An environment variable set, or unset, for the rest of a scope.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace glyphdeck::test {

class ScopedVariable {
 public:
  // nullptr unsets the variable.
  ScopedVariable(const char* name, const char* value) : FName(name) {
    if (const char* former = ::getenv(name))
      FFormer = former;
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ScopedVariable(const char* name, const std::string& value)
      : ScopedVariable(name, value.c_str()) {}
  ~ScopedVariable() { FFormer ? ::setenv(FName, FFormer->c_str(), 1) : ::unsetenv(FName); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* FName;
  std::optional<std::string> FFormer;
};

}  // namespace glyphdeck::test
