/*
 * Reads the server's command line into ServerOptions and loads the shared key from its file.
 * ParseServerOptions goes through the arguments once and stops at the first bad one, then checks
 * that the required options are there, and reads the key file last. An empty error text means
 * success, so callers must look at it before using the options.
 */
#include "apps/tavrin-server/ServerOptions.h"

#include <fstream>
#include <sstream>

#include "apps/tavrin-server/Submission.h"

namespace server {
namespace {

// The refusal text in ReadKey spells out both limits, so change them together.
constexpr std::size_t kMinKeyLength = 8;
constexpr std::size_t kMaxKeyLength = 256;

// The key file's first line; printable ASCII only.
std::string ReadKey(const std::filesystem::path& file, std::string& error) {
    // Binary mode keeps the bytes as they are, which is why a carriage return is handled below.
    std::ifstream in(file, std::ios::binary);
    std::string key;
    if (!in || !std::getline(in, key)) {
        error = "cannot read the key file " + file.string();
        return "";
    }
    // In a file with CRLF line ends getline removes only the "\n", and the "\r" left over would
    // fail the printable check.
    if (!key.empty() && key.back() == '\r') key.pop_back();
    bool printable = true;
    // Spaces and control characters fail the first test. Bytes from 0x80 up fail one or the other,
    // depending on whether char is signed.
    for (const char c : key) printable = printable && c > ' ' && c < 0x7F;
    if (!printable || key.size() < kMinKeyLength || key.size() > kMaxKeyLength) {
        error = "the key in " + file.string() + " must be 8 to 256 printable characters without spaces";
        return "";
    }
    return key;
}

}  // namespace

ParsedServerOptions ParseServerOptions(const std::vector<std::string>& arguments) {
    ParsedServerOptions parsed;
    ServerOptions& o = parsed.options;
    std::filesystem::path keyFile;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool hasValue = false;
        // Splits at the first '=', so "--db=a=b" gives the name "--db" and the value "a=b".
        if (const auto equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        if (name == "--help") {
            o.help = true;
            continue;
        }
        if (name == "--consent-required") {
            o.consentRequired = true;
            continue;
        }
        // Unknown names stop here, before a value is looked for, which is why the last branch
        // below can only be --promo-link.
        if (name != "--port" && name != "--db" && name != "--key-file" && name != "--host" &&
            name != "--promo-link") {
            parsed.error = "unknown option " + name;
            return parsed;
        }
        if (!hasValue) {
            if (i + 1 == arguments.size()) {
                parsed.error = name + " needs a value";
                return parsed;
            }
            // Moves the loop past the value, so it is not read as an option in turn; "--port 80"
            // and "--port=80" end up the same.
            value = arguments[++i];
        }
        if (name == "--port") {
            const auto port = ParseBounded(value, 0, 65535);
            if (!port) {
                parsed.error = "bad value '" + value + "' for --port: expected 0 to 65535";
                return parsed;
            }
            o.port = static_cast<int>(*port);
        } else if (name == "--db") {
            o.db = value;
        } else if (name == "--key-file") {
            keyFile = value;
        } else if (name == "--host") {
            o.host = value;
        } else {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (value.rfind("https://", 0) != 0 && value.rfind("http://", 0) != 0) {
                parsed.error = "bad value '" + value + "' for --promo-link: expected an http or https link";
                return parsed;
            }
            o.promoLink = value;
        }
    }
    // Help is returned before the required options are checked, so "--help" works alone. A bad
    // argument anywhere on the line still returns its error first.
    if (o.help) return parsed;
    // Only one missing option is reported at a time, the database before the key file.
    if (o.db.empty()) {
        parsed.error = "--db FILE is needed";
    } else if (keyFile.empty()) {
        parsed.error = "--key-file FILE is needed: the shared key the game sends";
    } else {
        // ReadKey writes its failure straight into the parse error and returns an empty key with
        // it.
        o.key = ReadKey(keyFile, parsed.error);
    }
    return parsed;
}

// The text is written by hand: a new option or a changed default in ServerOptions has to be
// repeated here.
std::string ServerUsage() {
    return "usage: tavrin-server --db FILE --key-file FILE [--port N] [--host ADDRESS]\n"
           "                     [--promo-link URL] [--consent-required]\n"
           "  --db FILE          the SQLite database of scores, created when missing\n"
           "  --key-file FILE    the shared key the game sends with each score (first line)\n"
           "  --port N           the port to listen on; 0 (the default) takes a free one\n"
           "  --host ADDRESS     the address to listen on (default 127.0.0.1)\n"
           "  --promo-link URL   the link the promotion picture opens; without it no promotion\n"
           "  --consent-required the consent configuration says consent rules apply\n"
           "The server prints 'tavrin-server: listening on HOST:PORT' once it is ready.\n";
}

}  // namespace server
