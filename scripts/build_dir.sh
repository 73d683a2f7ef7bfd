# Sourced by the scripts that build: BUILD_DIR names the build folder, build by default.
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
