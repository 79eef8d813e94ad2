/*
 * Checks the whole text in one forward pass with a single cursor, and fills the result on the way.
 * Read starts at the outermost value; Value looks at the first character and hands over to Object,
 * Array, String, Number or Literal, and the first two come back to Value for what they hold. Each
 * of these starts with the cursor on its first character and, on success, leaves it just past its
 * last. A false return means that error_ is already set, so callers pass it straight up to Read,
 * which drops the members gathered so far.
 */
#include "engine/platform/BoundedJson.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The top bits go into a lead byte that tells the length, the rest into six-bit pieces. U+20AC
// takes the three-byte branch and gives E2 82 AC. Surrogates must not come here; Escape refuses or
// joins them first.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Recursive descent, each level checked against the depth limit before it is entered, so the stack
// holds at most that many frames. A null destination means the value is only checked.
class Reader {
public:
    Reader(std::string_view text, const JsonLimits& limits) : text_(text), limits_(limits) {}

    JsonObject Read() {
        JsonObject result;
        // A byte order mark is what some editors put first; it is no part of the value.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        SkipSpace();
        // Any other value is still checked in full, so `[1]` is reported as not an object but
        // `[1,]` as invalid JSON.
        const bool object = Peek() == '{';
        bool ok = object ? Object(1, &result.members) : Value(1, nullptr, false);
        if (ok) {
            SkipSpace();
            if (at_ != text_.size()) ok = Fail("more after the end of the value");
        }
        if (!ok) {
            // Members are filled in while reading, so an error late in the text would otherwise
            // leave a partial list.
            result.members.clear();
            result.error = std::move(error_);
        } else if (!object) {
            result.error = "is not a JSON object";
        }
        return result;
    }

private:
    // The '\0' at the end matches none of the characters callers compare with, so they need no
    // bounds check. A real zero byte looks the same; where the difference matters, AtEnd decides.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool AtEnd() const { return at_ >= text_.size(); }

    void SkipSpace() {
        while (!AtEnd() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // The position is the cursor's, counted from the start of the text with any byte order mark
    // included. Escape and Hex4 step past a character before judging it, so there it is one past
    // the culprit.
    bool Fail(std::string_view what) {
        error_ = "is not valid JSON (" + std::string(what) + " at byte " + std::to_string(at_) + ")";
        return false;
    }

    // Only objects and arrays come through here. With a limit of 64 the 65th nested one is
    // refused, while a plain number inside the 64th still passes. The message does not call the
    // text invalid, since it may be well formed.
    bool Enter(int depth) {
        if (depth <= limits_.depth) return true;
        error_ = "nests deeper than " + std::to_string(limits_.depth) + " levels";
        return false;
    }

    bool Value(int depth, JsonValue* out, bool keepElements) {
        SkipSpace();
        if (AtEnd()) return Fail("the end of the text where a value should be");
        const char c = text_[at_];
        // Gives the kind and the flag somewhere to go when the caller wants nothing kept. Text is
        // not collected in that case, as String and Number get a null pointer.
        JsonValue ignored;
        JsonValue& value = out ? *out : ignored;
        switch (c) {
            case '{':
                value.kind = JsonValue::Kind::Object;
                // An inner object gets no member list, so its members are checked and its keys
                // counted, but none are stored.
                return Object(depth, nullptr);
            case '[':
                value.kind = JsonValue::Kind::Array;
                return Array(depth, out, keepElements);
            case '"':
                value.kind = JsonValue::Kind::String;
                return String(out ? &out->text : nullptr);
            case 't':
            case 'f':
                value.kind = JsonValue::Kind::Boolean;
                value.boolean = c == 't';
                return Literal(c == 't' ? "true" : "false");
            case 'n':
                value.kind = JsonValue::Kind::Null;
                return Literal("null");
            default:
                if (c != '-' && !IsDigit(c)) return Fail("an unexpected character");
                value.kind = JsonValue::Kind::Number;
                return Number(out ? &out->text : nullptr);
        }
    }

    bool Object(int depth, std::vector<JsonMember>* members) {
        if (!Enter(depth)) return false;
        ++at_;
        SkipSpace();
        if (Peek() == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            SkipSpace();
            // This also refuses a comma before the closing brace: after `{"a":1,` the loop comes
            // back here and must find another key.
            if (Peek() != '"') return Fail("no key where one should be");
            // The count belongs to the whole read and goes up before the member is added, so the
            // list cannot outgrow the limit.
            if (++keys_ > limits_.keys) {
                error_ = "holds more than " + std::to_string(limits_.keys) + " keys";
                return false;
            }
            // The pointer stays valid while the value is read because nothing below adds to this
            // list. If an inner object appended to it, the vector could move its members and leave
            // the pointer dangling.
            JsonMember* member = members ? &members->emplace_back() : nullptr;
            if (!String(member ? &member->key : nullptr)) return false;
            SkipSpace();
            if (Peek() != ':') return Fail("no ':' after a key");
            ++at_;
            if (!Value(depth + 1, member ? &member->value : nullptr, true)) return false;
            SkipSpace();
            if (Peek() == ',') {
                ++at_;
                continue;
            }
            if (Peek() != '}') return Fail("neither ',' nor '}' after a member");
            ++at_;
            return true;
        }
    }

    bool Array(int depth, JsonValue* out, bool keepElements) {
        if (!Enter(depth)) return false;
        ++at_;
        SkipSpace();
        if (Peek() == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            JsonValue* element = nullptr;
            // Elements past the kept ones are still checked and counted: an array of ten numbers
            // ends with eight elements and a length of 10. Value passes keepElements on as false
            // for what lies inside, so an array within an array keeps no elements.
            if (out && keepElements && out->elements.size() < JsonValue::kKeptElements) {
                element = &out->elements.emplace_back();
            }
            if (!Value(depth + 1, element, false)) return false;
            if (out) ++out->length;
            SkipSpace();
            if (Peek() == ',') {
                ++at_;
                continue;
            }
            if (Peek() != ']') return Fail("neither ',' nor ']' after an element");
            ++at_;
            return true;
        }
    }

    // Starts on the opening quote. A run ends at a quote, a backslash, a control character or a
    // byte outside ASCII, and the rest of the loop deals with whichever it was.
    bool String(std::string* out) {
        ++at_;
        for (;;) {
            // Plain characters are taken a run at a time.
            const std::size_t start = at_;
            while (!AtEnd()) {
                const auto byte = static_cast<unsigned char>(text_[at_]);
                if (byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\') break;
                ++at_;
            }
            if (out) out->append(text_.substr(start, at_ - start));
            if (AtEnd()) return Fail("a string that does not end");
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte == '"') {
                ++at_;
                return true;
            }
            if (byte == '\\') {
                if (!Escape(out)) return false;
                continue;
            }
            if (byte < 0x20) return Fail("a control character in a string");
            // Characters beyond ASCII are copied as they stand once the decoder accepts them, so
            // the kept text is well-formed UTF-8.
            const Utf8Character one = DecodeUtf8At(text_, at_);
            if (!one.wellFormed) return Fail("a byte that is not UTF-8");
            if (out) out->append(text_.substr(at_, one.length));
            at_ += one.length;
        }
    }

    // Starts just after the 'u'. Each digit moves the earlier ones up four bits: "20AC" goes
    // through 0x2, 0x20 and 0x20A to 0x20AC.
    bool Hex4(char32_t& value) {
        if (at_ + 4 > text_.size()) return Fail("a \\u escape cut short");
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            int digit = 0;
            if (IsDigit(c)) {
                digit = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return Fail("a \\u escape with a character that is not hexadecimal");
            }
            value = (value << 4) | static_cast<char32_t>(digit);
        }
        return true;
    }

    bool Escape(std::string* out) {
        ++at_;
        if (AtEnd()) return Fail("a string that does not end");
        const char kind = text_[at_++];
        char32_t c = 0;
        switch (kind) {
            case '"':
            case '\\':
            case '/':
                c = static_cast<char32_t>(kind);
                break;
            case 'b':
                c = '\b';
                break;
            case 'f':
                c = '\f';
                break;
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            case 't':
                c = '\t';
                break;
            case 'u': {
                if (!Hex4(c)) return false;
                // Half of a pair is no character and has no UTF-8 form, so a low one is accepted
                // only straight after its high one.
                if (c >= 0xDC00 && c <= 0xDFFF) return Fail("a lone low surrogate");
                if (c >= 0xD800 && c <= 0xDBFF) {
                    char32_t low = 0;
                    if (text_.substr(at_, 2) != "\\u" || (at_ += 2, !Hex4(low)) || low < 0xDC00 ||
                        low > 0xDFFF) {
                        return Fail("a high surrogate without its low one");
                    }
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                }
                break;
            }
            default:
                return Fail("an unknown escape");
        }
        if (out) AppendUtf8(*out, c);
        return true;
    }

    bool Digits() {
        if (!IsDigit(Peek())) return Fail("a number without its digits");
        while (IsDigit(Peek())) ++at_;
        return true;
    }

    bool Number(std::string* out) {
        const std::size_t start = at_;
        if (Peek() == '-') ++at_;
        // A leading zero stands alone. In `01` the number ends after the 0, and the caller then
        // refuses the 1 as neither a comma nor an end.
        if (Peek() == '0') {
            ++at_;
        } else if (!Digits()) {
            return false;
        }
        if (Peek() == '.') {
            ++at_;
            if (!Digits()) return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (!Digits()) return false;
        }
        if (out) out->assign(text_.substr(start, at_ - start));
        return true;
    }

    // Compares only the word's own length, so `truex` passes here and fails at the x in the
    // caller. Near the end of the text substr comes back shorter and does not match.
    bool Literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return Fail("an unexpected word");
        at_ += word.size();
        return true;
    }

    // Only a view: the caller's text must outlive the Reader.
    std::string_view text_;
    JsonLimits limits_;
    std::size_t at_ = 0;
    std::size_t keys_ = 0;
    std::string error_;
};

}  // namespace

const char* JsonValue::KindName() const {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return "boolean";
        case Kind::Number:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
    }
    return "null";
}

JsonObject ReadJsonObject(std::string_view text, const JsonLimits& limits) {
    return Reader(text, limits).Read();
}

// from_chars ignores the locale, so the decimal point is a dot everywhere. It stops quietly at the
// first character it cannot use, which is why the end is compared too: `1.5x` gives nullopt.
std::optional<double> JsonNumberValue(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ShortNumberText(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return std::string(text);
    return std::string(text.substr(0, kShown)) + "... (" + std::to_string(text.size()) + " characters)";
}

}  // namespace engine
