#pragma once

#include <QString>
#include <nlohmann/json.hpp>

/// A JSON document that keeps its keys in the order written: the order is part of the wire format.
using Json = nlohmann::ordered_json;

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const Json& json, QString& text) {
        text = QString::fromStdString(json.get<std::string>());
    }
};
