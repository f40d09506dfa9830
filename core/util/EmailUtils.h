#pragma once

#include <QString>

namespace EmailUtils {

/// International domains are accepted through their ASCII form.
bool IsValidEmail(const QString& text);

} // namespace EmailUtils
