/*
 * Turns KEY=VALUE text into a map of strings and answers typed questions about it. Control runs
 * from the environment variable to the path, through the checks on the opened file and into the
 * parser, which builds the object in one go; the getters then read the map without changing it.
 * Values stay raw text until asked for, so a bad number comes to light when its getter runs, not
 * at load. Failures are thrown as SettingsError.
 */
#include "settings.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace korva::services {

namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

} // namespace

// A key given twice keeps its last value, since a later line overwrites the map entry. The origin
// is stored for the getters' error messages.
Settings Settings::parse(const std::string& text, const std::string& origin) {
    Settings s;
    s.origin_ = origin;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The value is stored untrimmed, so the CR of a CRLF line end must go here or it would
        // become part of a password.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') {
            continue;
        }
        // Splits the raw line at its first '=': " KEY = a=b" gives the key "KEY" and the value "
        // a=b", blank included.
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            throw SettingsError(origin + ": line " + std::to_string(number) + " is not KEY=VALUE");
        }
        s.values_[trim(line.substr(0, eq))] = line.substr(eq + 1);
    }
    return s;
}

Settings Settings::load(const std::string& path) {
    // Checked on the open descriptor, so the file read is the file checked.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        throw SettingsError(path + ": " + std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw SettingsError(path + ": not a regular file");
    }
    if (st.st_uid != ::geteuid()) {
        ::close(fd);
        throw SettingsError(path + ": belongs to another user");
    }
    // Refuses a file with any permission bit for group or others: 0600 and 0400 pass, 0640 does
    // not.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        throw SettingsError(path + ": others may read or change it (make it mode 0600)");
    }
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (n < 0) {
        throw SettingsError(path + ": " + std::strerror(errno));
    }
    return parse(text, path);
}

Settings Settings::fromEnvironment(const char* variable) {
    const char* path = std::getenv(variable);
    if (path == nullptr || *path == '\0') {
        throw SettingsError(std::string(variable) + " does not name the settings file");
    }
    return load(path);
}

bool Settings::has(const std::string& key) const {
    return values_.count(key) != 0;
}

// The fallback stands in for a missing key alone; a line "KEY=" yields the empty text.
std::string Settings::text(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

std::string Settings::required(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end() || it->second.empty()) {
        throw SettingsError(origin_ + ": " + key + " is not set");
    }
    return it->second;
}

long Settings::integer(const std::string& key, long fallback, long min, long max) const {
    const std::string v = trim(text(key));
    if (v.empty()) {
        return fallback;
    }
    long n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole text must be used up: "30s" stops at the 's' and is refused, as is "+5", since
    // from_chars takes no plus sign. The fallback above is returned without a range check.
    if (ec != std::errc() || end != v.data() + v.size() || n < min || n > max) {
        throw SettingsError(origin_ + ": " + key + " must be a whole number from " +
                            std::to_string(min) + " to " + std::to_string(max));
    }
    return n;
}

double Settings::seconds(const std::string& key, double fallback, double min, double max) const {
    const std::string v = trim(text(key));
    if (v.empty()) {
        return fallback;
    }
    // from_chars ignores the locale (a Qt program runs under the user's).
    double n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Written as a negated range test so that "nan", which from_chars accepts, fails it:
    // comparisons with NaN are false.
    if (ec != std::errc() || end != v.data() + v.size() || !(n >= min && n <= max)) {
        throw SettingsError(origin_ + ": " + key + " must be a number of seconds from " +
                            std::to_string(min) + " to " + std::to_string(max));
    }
    return n;
}

bool Settings::flag(const std::string& key, bool fallback) const {
    const std::string v = trim(text(key));
    if (v.empty()) {
        return fallback;
    }
    if (v == "1" || v == "yes" || v == "true") {
        return true;
    }
    if (v == "0" || v == "no" || v == "false") {
        return false;
    }
    throw SettingsError(origin_ + ": " + key + " must be 0 or 1");
}

} // namespace korva::services
