// Any bytes at all, as pennant.ini. The setting read is always 6, 7 or 9, and blanks and line
// ends around the number make no difference to it.
#include "inningssetting.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char *what, const QByteArray &contents, int innings)
{
    if (holds)
        return;
    std::fprintf(stderr, "innings setting: %s (read %d from %lld bytes)\n", what, innings,
                 static_cast<long long>(contents.size()));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray contents(reinterpret_cast<const char *>(data), qsizetype(size));
    const int innings = inningssetting::parse(contents);
    check(innings == 6 || innings == 7 || innings == 9, "a setting other than 6, 7 or 9", contents,
          innings);
    check(inningssetting::parse(contents + "\r\n") == innings, "a line end after it changed it",
          contents, innings);
    check(inningssetting::parse(" \r\n " + contents) == innings, "blanks before it changed it",
          contents, innings);
    return 0;
}
