/*
 * Feeds raw response bytes to HttpAnswer and checks the status, body or problem it ends with, then
 * checks the request target and Host header made from an address. Answers are read piece by piece
 * through Feed, and Close tells that the connection has ended, which for some answers is what
 * makes them whole. A body is either collected in the answer or handed to a sink, and both ways
 * are covered.
 */
#include "platform/net/HttpAnswer.h"
#include "platform/net/AsGiven.h"
#include "platform/net/Http.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

/// The answer fed in pieces of `piece` bytes, then closed: "status body", or "broken", or "partial".
QByteArray Read(const QByteArray& bytes, int piece) {
    HttpAnswer answer;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        answer.Feed(bytes.mid(at, piece));
    // Close must come before the verdict: an answer with neither a length nor chunks ends with its
    // connection, so "until the end" is whole only now, while 5 bytes of a promised 9 stay
    // partial.
    answer.Close();
    if (answer.IsBroken())
        return "broken";
    return answer.IsWhole() ? QByteArray::number(answer.status) + ' ' + answer.body : "partial";
}

} // namespace

TEST(HttpAnswer, ReadsEachWayOfSizingABodyWhicheverWayItArrives) {
    // Bytes after the promised length are dropped, a 100 answer is skipped for the one behind it,
    // and chunks win over a Content-Length: a length of 3 with one chunk of 2 gives "ab". The
    // chunk size 7fffffffffffffff is the largest signed 64-bit number, so adding anything to it
    // would overflow; with three bytes there the answer is merely partial.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello and more", "200 hello"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello", "partial"},
        {"HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n3;x=1\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n",
         "200 hello"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhel\r\n", "partial"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 403 Forbidden\r\nContent-Length: 2\r\n\r\nno", "403 no"},
        {"HTTP/1.0 200 OK\r\n\r\nuntil the end", "200 until the end"},
        {"HTTP/1.1 204 No Content\r\n\r\n", "204 "},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "broken"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7fffffffffffffff\r\nabc", "partial"},
        {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", "broken"},
        {"SSH-2.0-OpenSSH\r\n\r\n", "broken"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n", "partial"},
        // Headers of one name are read together.
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: "
         "identity\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
         "200 abc"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: "
         "chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
         "broken"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 5\r\n\r\nabcde", "broken"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n",
         "200 ab"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabX\r\n", "broken"},
    };
    for (const auto& [bytes, expected] : cases) {
        // Pieces of 1 split the input between the two bytes of a line end and inside sizes and
        // names; 4096 gives each case in one go.
        for (const int piece : {1, 4096})
            EXPECT_EQ(Read(bytes, piece), expected) << bytes << " in pieces of " << piece;
    }
}

// However the bytes come, what is held stays small: a line that never ends is refused at once.
TEST(HttpAnswer, RefusesAHeadOrLineWithoutEndAndABodyTooLargeToHold) {
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Each input passes what is accepted with its last byte. The status line and "X: " take 20
    // bytes, so the first comes to LONGEST_HEAD without an end; "1;" takes 2, so the chunk line
    // comes to LONGEST_LINE.
    const std::pair<QByteArray, QString> cases[] = {
        {"HTTP/1.1 200 OK\r\nX: " + QByteArray(HttpAnswer::LONGEST_HEAD - 20, 'x'), "could not be read"},
        {chunked + "1;" + QByteArray(HttpAnswer::LONGEST_LINE - 2, 'x'), "could not be read"},
        {"HTTP/1.1 200 OK\r\n\r\n" + QByteArray(LARGEST_ANSWER + 1, 'x'), "too large"},
    };
    for (const auto& [bytes, problem] : cases) {
        HttpAnswer answer;
        answer.Feed(bytes.first(bytes.size() - 1));
        EXPECT_FALSE(answer.IsBroken()) << "not before its limit";
        answer.Feed(bytes.last(1));
        EXPECT_THAT(answer.Problem().toStdString(), testing::HasSubstr(problem.toStdString()));
        // The byte that went over the limit must not have been added to the body either.
        EXPECT_LE(answer.body.size(), LARGEST_ANSWER);
    }
}

TEST(HttpAnswer, ABodyWithASinkGoesThereAsItArrives) {
    QByteArray kept;
    bool canKeep = true;
    // The sink's result tells whether it could keep the bytes.
    HttpAnswer answer([&](QByteArrayView bytes) {
        kept += bytes;
        return canKeep;
    });
    answer.Feed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\nabc");
    EXPECT_EQ(kept, "abc") << "a chunk is passed on before it is whole";
    answer.Feed("def\r\n0\r\n\r\n");
    EXPECT_TRUE(answer.IsWhole());
    EXPECT_EQ(kept, "abcdef");
    EXPECT_TRUE(answer.body.isEmpty());
    // BodySize counts what went to the sink, although `body` itself stays empty.
    EXPECT_EQ(answer.BodySize(), 6);

    // A sink that returns false makes the answer fail, even though all three promised bytes have
    // arrived.
    HttpAnswer full([](QByteArrayView) { return false; });
    full.Feed("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc");
    EXPECT_EQ(full.Problem(), "LocalDataError");
}

TEST(AsGiven, TheRequestTargetIsTheAddressAsGivenSaveWhatCannotStandInALine) {
    // Escapes stay as written, so "%5F" does not become "_", and a signature made over the address
    // still fits. The fragment is left out and an empty path becomes "/". A space or line break is
    // escaped, since it would end the target or the request line early.
    const std::pair<const char*, const char*> cases[] = {
        {"https://h.example/a%5Fb/c%2Fd?sig=x%5F~&y#frag", "/a%5Fb/c%2Fd?sig=x%5F~&y"},
        {"https://h.example?q=1", "/?q=1"},
        {"https://h.example", "/"},
        {"http://127.0.0.1:8080/a b\r\nX: 1", "/a%20b%0D%0AX:%201"},
    };
    for (const auto& [url, target] : cases)
        EXPECT_EQ(TargetAsGiven(url), target) << url;

    // The brackets of an IPv6 address stay, a port appears only where the address names one, and a
    // name outside ASCII takes its xn-- form.
    const std::pair<const char*, const char*> hosts[] = {
        {"http://[::1]:8080/x", "[::1]:8080"},
        {"https://[2001:db8::7]/x", "[2001:db8::7]"},
        {"https://127.0.0.1:9/x", "127.0.0.1:9"},
        {"https://b\u00fccher.example/x", "xn--bcher-kva.example"},
    };
    for (const auto& [url, host] : hosts)
        EXPECT_EQ(HostHeaderOf(QUrl(url)), host) << url;
}
