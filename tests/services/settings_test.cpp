// The services' settings files: their format, and that a file others may read is refused.
#include "common/settings.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using korva::services::Settings;
using korva::services::SettingsError;

namespace {

// Lives as long as the file it names. The mode is set after the text is written, because a file
// with mode 0400 could not be opened for writing, and by chmod because the umask does not alter
// that. mkstemp writes the final name into the array, so it cannot be a pointer to a literal.
struct TempFile {
    std::string path;
    explicit TempFile(const std::string& text, mode_t mode) {
        char name[] = "/tmp/compras-settings-XXXXXX";
        const int fd = mkstemp(name);
        path = name;
        ::close(fd);
        std::ofstream(path) << text;
        ::chmod(path.c_str(), mode);
    }
    ~TempFile() { std::remove(path.c_str()); }
};

} // namespace

TEST(Settings, LinesAreKeyAndValue) {
    const auto s =
        Settings::parse("# comment\n\n SMTP_HOST = 127.0.0.1\r\nSMTP_PASSWORD= a=b c \nEMPTY=\n");
    // Only the key is trimmed; the value runs from the first "=" to the end of the line, less the
    // CR, and keeps its blanks.
    EXPECT_EQ(s.text("SMTP_HOST"), " 127.0.0.1");
    EXPECT_EQ(s.text("SMTP_PASSWORD"), " a=b c ") << "a password is taken as written";
    EXPECT_TRUE(s.has("EMPTY"));
    EXPECT_EQ(s.text("MISSING", "x"), "x");
    // A key with an empty value exists for has() but does not satisfy required().
    EXPECT_THROW(s.required("EMPTY"), SettingsError);
    EXPECT_THROW(Settings::parse("no equals sign\n"), SettingsError);
}

TEST(Settings, NumbersAndFlagsAreChecked) {
    const auto s =
        Settings::parse("PORT=2525\nBAD=25x\nBIG=70000\nWAIT=0.25\nYES=1\nMAYBE=talvez\n");
    EXPECT_EQ(s.integer("PORT", 25, 1, 65535), 2525);
    EXPECT_EQ(s.integer("MISSING", 25, 1, 65535), 25);
    // The default stands in for a missing key only; a malformed or out-of-range value is an error.
    EXPECT_THROW(s.integer("BAD", 25, 1, 65535), SettingsError);
    EXPECT_THROW(s.integer("BIG", 25, 1, 65535), SettingsError);
    EXPECT_DOUBLE_EQ(s.seconds("WAIT", 1, 0, 10), 0.25);
    EXPECT_TRUE(s.flag("YES", false));
    EXPECT_THROW(s.flag("MAYBE", false), SettingsError);
}

TEST(Settings, OnlyTheOwnerMayReadTheFile) {
    const std::vector<std::pair<mode_t, bool>> cases{
        {0600, true}, {0400, true}, {0640, false}, {0604, false}, {0660, false}, {0602, false},
    };
    for (const auto& [mode, accepted] : cases) {
        // A new file for each mode. Any right of the group or of others is enough to refuse, even
        // 0602, which lets them write but not read.
        TempFile f("SMTP_PASSWORD=segredo\n", mode);
        if (accepted) {
            EXPECT_EQ(Settings::load(f.path).text("SMTP_PASSWORD"), "segredo") << std::oct << mode;
        } else {
            EXPECT_THROW(Settings::load(f.path), SettingsError) << std::oct << mode;
        }
    }
    TempFile target("SMTP_PASSWORD=segredo\n", 0600);
    const std::string link = target.path + ".link";
    ASSERT_EQ(::symlink(target.path.c_str(), link.c_str()), 0);
    // The target alone would be accepted with its 0600, so the refusal comes from the link.
    EXPECT_THROW(Settings::load(link), SettingsError) << "a link may point anywhere";
    std::remove(link.c_str());
    EXPECT_THROW(Settings::load("/nonexistent/compras.conf"), SettingsError);
}
