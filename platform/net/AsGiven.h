#pragma once

#include "platform/net/Http.h"

/// Sends a request whose target goes on the wire byte for byte as given, on a connection of its own, and
/// never sends it twice. Qt's client would rewrite the target ("%5F" becomes "_"), which breaks a signature.
/// The connection belongs to `owner`; destroying it abandons the request.
void SendAsGiven(QObject& owner, const QUrl& url, const HttpRequest& request,
                 const std::shared_ptr<HttpExchange>& exchange);

/// The request target of an address as given: from its path on, without the fragment. Bytes that cannot
/// stand in a request line are percent-encoded.
QByteArray TargetAsGiven(const QString& url);
