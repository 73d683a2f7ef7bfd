// File systems that the kernel makes up (proc, sysfs and the like): their trees hold no fonts,
// can be endless or huge, and reading some of their files has side effects.
#pragma once

namespace glyphdeck {

// Whether the open folder lies on such a file system (told by fstatfs's f_type).
bool IsPseudoFileSystem(int folder);

}  // namespace glyphdeck
