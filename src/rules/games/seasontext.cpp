#include "seasontext.h"

#include <array>
#include <cstring>

namespace {

// Reads through a JSON text without building anything: a value is skipped by its first
// character, its strings and its brackets. It trusts the text between them to be JSON; the
// parse of each part checks that.
class Scan
{
public:
    explicit Scan(const QByteArray &text)
        : start_(text.constData())
        , at_(text.constData())
        , end_(text.constData() + text.size())
    {}

    qsizetype offset() const { return at_ - start_; }
    bool atEnd() const { return at_ == end_; }
    bool is(char character) const { return at_ != end_ && *at_ == character; }

    void skipBlanks()
    {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
            ++at_;
    }
    bool take(char character)
    {
        skipBlanks();
        if (!is(character))
            return false;
        ++at_;
        return true;
    }

    // A string, from its opening quote; its text as written, escapes and all.
    std::optional<QByteArray> string()
    {
        const char *first = at_ + 1;
        if (!skipString())
            return std::nullopt;
        return QByteArray(first, at_ - 1 - first);
    }

    // Any value: a string, an object or a list to its closing bracket, or a word or number to
    // the first character that ends one.
    bool value()
    {
        skipBlanks();
        if (is('"'))
            return skipString();
        if (is('{') || is('['))
            return nested();
        const char *first = at_;
        while (at_ != end_ && !std::strchr(",]} \n\r\t", *at_))
            ++at_;
        return at_ != first;
    }

private:
    // Past the string that starts here, at its closing quote and the character after it.
    bool skipString()
    {
        if (!is('"'))
            return false;
        ++at_;
        for (;;) {
            const auto *quote =
                static_cast<const char *>(std::memchr(at_, '"', std::size_t(end_ - at_)));
            if (!quote)
                return false;
            // A quote after an odd number of backslashes is part of the string.
            const char *backslash = quote;
            while (backslash != at_ && backslash[-1] == '\\')
                --backslash;
            at_ = quote + 1;
            if ((quote - backslash) % 2 == 0)
                return true;
        }
    }

    // An object or a list, to its closing bracket: the brackets counted, the strings skipped
    // whole. Most of a game file is blanks, names and numbers, passed over a table at a time.
    bool nested()
    {
        static const auto marks = [] {
            std::array<bool, 256> table{};
            for (const char mark : {'"', '{', '[', '}', ']'})
                table[static_cast<unsigned char>(mark)] = true;
            return table;
        }();
        int depth = 0;
        do {
            while (at_ != end_ && !marks[static_cast<unsigned char>(*at_)])
                ++at_;
            if (at_ == end_)
                return false;
            if (*at_ == '"') {
                if (!skipString())
                    return false;
                continue;
            }
            depth += *at_ == '{' || *at_ == '[' ? 1 : -1;
            ++at_;
        } while (depth > 0);
        return true;
    }

    const char *start_;
    const char *at_;
    const char *end_;
};

// The list of games, from its "[": each game an object, a comma between two.
bool readGames(Scan &scan, GamesInText &found)
{
    found.open = scan.offset();
    if (!scan.take('['))
        return false;
    scan.skipBlanks();
    if (!scan.is(']')) {
        do {
            scan.skipBlanks();
            const qsizetype first = scan.offset();
            if (!scan.is('{') || !scan.value())
                return false;
            found.games.append({first, scan.offset()});
        } while (scan.take(','));
    }
    found.close = scan.offset();
    return scan.take(']');
}

} // namespace

QByteArray GamesInText::around(const QByteArray &text) const
{
    return text.left(open + 1) + text.mid(close);
}

std::optional<GamesInText> gamesInText(const QByteArray &text)
{
    Scan scan(text);
    GamesInText found;
    int lists = 0;
    if (!scan.take('{'))
        return std::nullopt;
    scan.skipBlanks();
    if (!scan.is('}')) {
        do {
            scan.skipBlanks();
            const std::optional<QByteArray> name = scan.string();
            if (!name || name->contains('\\') || !scan.take(':'))
                return std::nullopt;
            scan.skipBlanks();
            if (*name == "games") {
                if (++lists > 1 || !readGames(scan, found))
                    return std::nullopt;
            } else if (!scan.value()) {
                return std::nullopt;
            }
        } while (scan.take(','));
    }
    if (!scan.take('}'))
        return std::nullopt;
    scan.skipBlanks();
    if (!scan.atEnd() || lists != 1)
        return std::nullopt;
    return found;
}
