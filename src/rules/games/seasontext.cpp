#include "seasontext.h"

#include "seasonfile.h"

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

namespace {

// The names the game file gives the sheets, by slotOf().
constexpr std::array<QLatin1StringView, SheetKindCount> SheetKeys = {
    QLatin1StringView("batting"), QLatin1StringView("fielding"), QLatin1StringView("pitching"),
    QLatin1StringView("stolen")};

// Reads one game's text as the writer lays it out; any step it does not take ends the reading
// with nothing, never with a guess.
class PlainGame
{
public:
    explicit PlainGame(QByteArrayView text)
        : at_(text.data())
        , end_(text.data() + text.size())
    {}

    std::optional<Game> game()
    {
        Game game;
        // date, opponent, home, runsFor, runsAgainst, innings, note, lines: each once.
        constexpr unsigned EveryPart = (1u << 8) - 1;
        unsigned parts = 0;
        const bool read = members([&](QLatin1StringView name) {
            const auto part = [&](int bit) {
                const bool first = !(parts & (1u << bit));
                parts |= 1u << bit;
                return first;
            };
            if (name == "date")
                return part(0) && dateInto(game.date);
            if (name == "opponent")
                return part(1) && textInto(game.opponent, seasonfile::MostNameLength, true);
            if (name == "home")
                return part(2) && boolInto(game.home);
            if (name == "runsFor")
                return part(3) && numberInto(game.runsFor, seasonfile::MostRuns);
            if (name == "runsAgainst")
                return part(4) && numberInto(game.runsAgainst, seasonfile::MostRuns);
            if (name == "innings")
                return part(5) && numberInto(game.innings, seasonfile::MostInnings);
            if (name == "note")
                return part(6) && textInto(game.note, seasonfile::MostNoteLength, false);
            if (name == "lines")
                return part(7) && linesInto(game.lines);
            return false;
        });
        blanks();
        if (!read || parts != EveryPart || at_ != end_)
            return std::nullopt;
        return game;
    }

private:
    void blanks()
    {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t'))
            ++at_;
    }

    bool take(char character)
    {
        blanks();
        if (at_ == end_ || *at_ != character)
            return false;
        ++at_;
        return true;
    }

    // From a string's opening quote, the printable ASCII without an escape that starts it.
    std::optional<QLatin1StringView> plainStart()
    {
        if (!take('"'))
            return std::nullopt;
        const char *first = at_;
        while (at_ != end_ && plain(*at_))
            ++at_;
        return QLatin1StringView(first, at_);
    }

    bool closingQuote()
    {
        if (at_ == end_ || *at_ != '"')
            return false;
        ++at_;
        return true;
    }

    // A member's name: printable ASCII without an escape, as the writer writes every name.
    std::optional<QLatin1StringView> name()
    {
        const std::optional<QLatin1StringView> name = plainStart();
        if (!name || !closingQuote())
            return std::nullopt;
        return name;
    }

    // A string's text: its escapes undone, its UTF-8 decoded. Nothing where the JSON reading
    // might see it otherwise: a byte that is no well-formed UTF-8, a control character, a
    // surrogate or a noncharacter, written or escaped.
    std::optional<QString> text()
    {
        const std::optional<QLatin1StringView> start = plainStart();
        if (!start)
            return std::nullopt;
        QString text = *start;
        while (at_ != end_ && *at_ != '"') {
            if (plain(*at_)) {
                text += QLatin1Char(*at_++);
                continue;
            }
            const std::optional<char32_t> character = *at_ == '\\' ? escaped() : utf8();
            if (!character || *character == 0 || (*character >= 0xd800 && *character < 0xe000)
                || (*character >= 0xfdd0 && *character <= 0xfdef)
                || (*character & 0xfffe) == 0xfffe)
                return std::nullopt;
            text += QStringView(QChar::fromUcs4(*character));
        }
        if (!closingQuote())
            return std::nullopt;
        return text;
    }

    static bool plain(char character)
    {
        return character >= 0x20 && character < 0x7f && character != '"' && character != '\\';
    }

    // The character an escape stands for, from its backslash.
    std::optional<char32_t> escaped()
    {
        if (end_ - at_ < 2)
            return std::nullopt;
        const char letter = at_[1];
        at_ += 2;
        switch (letter) {
        case '"': return U'"';
        case '\\': return U'\\';
        case '/': return U'/';
        case 'b': return U'\b';
        case 'f': return U'\f';
        case 'n': return U'\n';
        case 'r': return U'\r';
        case 't': return U'\t';
        case 'u': break;
        default: return std::nullopt;
        }
        if (end_ - at_ < 4)
            return std::nullopt;
        char32_t code = 0;
        for (const char digit : QByteArrayView(at_, 4)) {
            const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                              : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                             : -1;
            if (value < 0)
                return std::nullopt;
            code = code * 16 + char32_t(value);
        }
        at_ += 4;
        return code;
    }

    // A character written in well-formed UTF-8, from its first byte.
    std::optional<char32_t> utf8()
    {
        const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(at_[at]); };
        const unsigned char lead = byte(0);
        int more = 0;
        char32_t code = 0;
        unsigned char least = 0x80;
        unsigned char most = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
            code = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
            code = lead & 0x0f;
            least = lead == 0xe0 ? 0xa0 : 0x80;
            most = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
            code = lead & 0x07;
            least = lead == 0xf0 ? 0x90 : 0x80;
            most = lead == 0xf4 ? 0x8f : 0xbf;
        } else {
            return std::nullopt;
        }
        if (end_ - at_ <= more)
            return std::nullopt;
        for (int index = 1; index <= more; ++index) {
            const unsigned char next = byte(index);
            if (next < (index == 1 ? least : 0x80) || next > (index == 1 ? most : 0xbf))
                return std::nullopt;
            code = (code << 6) | (next & 0x3f);
        }
        at_ += more + 1;
        return code;
    }

    // An object: each member's name handed to `member`, which reads its value.
    template<typename Member>
    bool members(Member &&member)
    {
        if (!take('{'))
            return false;
        if (take('}'))
            return true;
        do {
            const std::optional<QLatin1StringView> name = this->name();
            if (!name || !take(':') || !member(*name))
                return false;
        } while (take(','));
        return take('}');
    }

    // A whole number of digits alone, no leading zero, at most `most`.
    bool numberInto(int &number, int most)
    {
        blanks();
        const char *first = at_;
        qint64 value = 0;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9' && value <= most)
            value = value * 10 + (*at_++ - '0');
        const bool followedWell =
            at_ == end_
            || (*at_ != '.' && *at_ != 'e' && *at_ != 'E' && (*at_ < '0' || *at_ > '9'));
        if (at_ == first || (*first == '0' && at_ - first > 1) || !followedWell || value > most)
            return false;
        number = int(value);
        return true;
    }

    bool word(QLatin1StringView expected)
    {
        blanks();
        if (end_ - at_ < expected.size() || QLatin1StringView(at_, expected.size()) != expected)
            return false;
        at_ += expected.size();
        return true;
    }

    bool boolInto(bool &value)
    {
        value = word(QLatin1StringView("true"));
        return value || word(QLatin1StringView("false"));
    }

    // A text of at most `longest` characters; of one line when told.
    bool textInto(QString &text, qsizetype longest, bool oneLine)
    {
        std::optional<QString> read = this->text();
        if (!read || read->size() > longest
            || (oneLine && (read->contains(u'\n') || read->contains(u'\r'))))
            return false;
        text = std::move(*read);
        return true;
    }

    // null, or a date written yyyy-MM-dd as the writer writes it.
    bool dateInto(QDate &date)
    {
        if (word(QLatin1StringView("null"))) {
            date = QDate();
            return true;
        }
        const std::optional<QString> read = text();
        if (!read)
            return false;
        date = QDate::fromString(*read, Qt::ISODate);
        return date.isValid() && date.toString(Qt::ISODate) == *read;
    }

    bool linesInto(QList<GameLine> &lines)
    {
        if (!take('['))
            return false;
        if (take(']'))
            return true;
        do {
            GameLine line;
            if (!lineInto(line))
                return false;
            lines << std::move(line);
        } while (take(','));
        return take(']');
    }

    bool lineInto(GameLine &line)
    {
        bool named = false;
        unsigned sheets = 0;
        return members([&](QLatin1StringView name) {
                   if (name == "name") {
                       const bool first = !named;
                       named = true;
                       return first && textInto(line.name, seasonfile::MostNameLength, true)
                              && !playerKey(line.name).isEmpty();
                   }
                   for (const SheetKind sheet : AllSheetKinds)
                       if (name == SheetKeys[slotOf(sheet)]) {
                           const unsigned bit = 1u << slotOf(sheet);
                           const bool first = !(sheets & bit);
                           sheets |= bit;
                           return first && valuesInto(sheet, line);
                       }
                   return false;
               })
               && named;
    }

    bool valuesInto(SheetKind sheet, GameLine &line)
    {
        const GameColumnRange range = gameColumnsOf(sheet);
        return members([&](QLatin1StringView name) {
            for (std::size_t column = range.first; column < range.end; ++column)
                if (name == QLatin1StringView(gameColumns()[column].key)) {
                    int value = 0;
                    if (line.values[column] || !numberInto(value, gameColumns()[column].maximum))
                        return false;
                    line.values[column] = value;
                    return true;
                }
            return false;
        });
    }

    const char *at_;
    const char *end_;
};

} // namespace

std::optional<Game> plainGameFromText(QByteArrayView text)
{
    return PlainGame(text).game();
}
