#include "ActivationToken.h"

#include <QGuiApplication>

namespace glyphdeck {

void UseActivationToken(const std::string& token) {
  if (!token.empty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
}

}  // namespace glyphdeck
