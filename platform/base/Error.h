#pragma once

#include <QString>
#include <stdexcept>

/// The exception for a state that cannot be, or for input that cannot be read.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};
