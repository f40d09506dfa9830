#include "platform/net/HttpAnswer.h"
#include "platform/net/AsGiven.h"

#include <gtest/gtest.h>

namespace {

/// The answer fed in pieces of `piece` bytes, then closed: "status body", or "broken", or "partial".
QByteArray Read(const QByteArray& bytes, int piece) {
    HttpAnswer answer;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        answer.Feed(bytes.mid(at, piece));
    answer.Close();
    if (answer.IsBroken())
        return "broken";
    return answer.IsWhole() ? QByteArray::number(answer.status) + ' ' + answer.body : "partial";
}

} // namespace

TEST(HttpAnswer, ReadsEachWayOfSizingABodyWhicheverWayItArrives) {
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
    };
    for (const auto& [bytes, expected] : cases) {
        for (const int piece : {1, 4096})
            EXPECT_EQ(Read(bytes, piece), expected) << bytes << " in pieces of " << piece;
    }
    EXPECT_EQ(Read("HTTP/1.1 200 OK\r\nX: " + QByteArray(70'000, 'x'), 4096), "broken");
}

TEST(AsGiven, TheRequestTargetIsTheAddressAsGivenSaveWhatCannotStandInALine) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://h.example/a%5Fb/c%2Fd?sig=x%5F~&y#frag", "/a%5Fb/c%2Fd?sig=x%5F~&y"},
        {"https://h.example?q=1", "/?q=1"},
        {"https://h.example", "/"},
        {"http://127.0.0.1:8080/a b\r\nX: 1", "/a%20b%0D%0AX:%201"},
    };
    for (const auto& [url, target] : cases)
        EXPECT_EQ(TargetAsGiven(url), target) << url;
}
