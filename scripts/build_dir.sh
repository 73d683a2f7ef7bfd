# Sourced by the scripts that build: BUILD_DIR names the build folder. By default it is build,
# or build-<backend> when GLYPHDECK_QT_FONT_BACKEND (auto, private or public) is set, so that
# each backend keeps a folder of its own.
if [ -z "${BUILD_DIR:-}" ]; then
  BUILD_DIR=build${GLYPHDECK_QT_FONT_BACKEND:+-$GLYPHDECK_QT_FONT_BACKEND}
fi
export BUILD_DIR
