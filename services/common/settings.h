// Installation settings of the services: a file of KEY=VALUE lines that only its owner may read.
#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace korva::services {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lines are KEY=VALUE; blank lines and lines starting with '#' are ignored. The key is trimmed,
// the value is taken as written (a password may hold blanks). The file holds secrets, so it is
// refused unless it is a regular file of the running user that nobody else may read or write.
class Settings {
public:
    static Settings load(const std::string& path);
    // The file named by an environment variable; refused when the variable is not set.
    static Settings fromEnvironment(const char* variable);
    static Settings parse(const std::string& text, const std::string& origin = "settings");

    bool has(const std::string& key) const;
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    std::string required(const std::string& key) const;
    long integer(const std::string& key, long fallback, long min, long max) const;
    double seconds(const std::string& key, double fallback, double min, double max) const;
    bool flag(const std::string& key, bool fallback) const;
    const std::string& origin() const { return origin_; }

private:
    std::map<std::string, std::string> values_;
    std::string origin_;
};

} // namespace korva::services
