#pragma once

#include "platform/net/Http.h"

/// Sends a request whose target goes on the wire byte for byte as given, on a connection of its own, and
/// never sends it twice. Qt's client would rewrite the target ("%5F" becomes "_"), which breaks a signature.
/// The connection belongs to `owner`; destroying it abandons the request. Without `saveTo`, an answer's body
/// longer than `LARGEST_ANSWER` fails the exchange.
void SendAsGiven(QObject& owner, const QUrl& url, const HttpRequest& request,
                 const std::shared_ptr<HttpExchange>& exchange);

/// The request target of an address as given: from its path on, without the fragment. Bytes that cannot
/// stand in a request line are percent-encoded.
QByteArray TargetAsGiven(const QString& url);

/// The Host header's value: the name in its ASCII form, or an IPv6 address in brackets, and any port.
QByteArray HostHeaderOf(const QUrl& url);
