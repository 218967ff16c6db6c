// The list file through the real LibreOffice Calc, headless: saved by Save CSV,
// opened and saved again by LibreOffice with the import and export settings that
// the README's "Editing the list in a spreadsheet" gives, loaded by Load CSV.
// `make check-spreadsheet` installs LibreOffice and runs it; without LibreOffice
// the test is skipped, unless MUSICTIDY_REQUIRE_SOFFICE is set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "listfile/list_file_commands.h"
#include "model/music_list.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

namespace musictidy {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedUi;
using testing::TempDir;

// The README's LibreOffice steps as filter options. Import: comma only, text
// delimiter ", UTF-8 (76), from line 1, all six columns of type Text (2),
// default language, "Format quoted field as text" on, "Detect special numbers"
// off. Export: comma, ", UTF-8, "Quote all text cells" on, numbers as numbers,
// "Save cell contents as shown" on.
constexpr char kReadmeImport[] =
    "Text - txt - csv (StarCalc):44,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2,0,true,false";
constexpr char kReadmeExport[] = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,true";

// Cells that a spreadsheet likes to read as something other than text.
const std::vector<std::string>& TrickyCells() {
    static const std::vector<std::string> cells = {
        "0042", "007", "1,000", "1e5", "=1+1", "2024-01-05", "50%", "10:30", "Queen; David Bowie",
        "say \"hi\"", "\"", "a,b", "12345678901234567890", "1.5", "3.0", "-5", "+81", "1/2",
        "(123)", "$5", "TRUE", "#N/A", "'quoted", "@sum", "  spaced  ", "a;b", "tab\there",
        "Mr. Blue Sky",
        "\xe3\x81\x95\xe3\x81\x8f\xe3\x82\x89",  // さくら
        // full-width: ＡＢＣ１２３, an ideographic space, 全角
        "\xef\xbc\xa1\xef\xbc\xa2\xef\xbc\xa3\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xe3\x80\x80"
        "\xe5\x85\xa8\xe8\xa7\x92",
        "\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93",  // １２３
    };
    return cells;
}

// A scanned row with its English columns still empty, then one row per tricky
// text holding it in every column, then the tricky texts spread over columns.
MusicList TrickyList() {
    const auto& tricky = TrickyCells();
    MusicList list;
    list.SetRowCount(static_cast<int>(tricky.size()) + 3);
    const char* const scanned[] = {"C:\\Music\\\xe3\x81\x95\xe3\x81\x8f\xe3\x82\x89",
                                   "01 Song.mp3",
                                   "01 Song",
                                   "",
                                   "",
                                   "Queen; David Bowie"};
    for (int column = 0; column < 6; ++column) {
        list.SetCell(column, 1, scanned[column]);
    }
    for (std::size_t i = 0; i < tricky.size(); ++i) {
        for (int column = 0; column < 6; ++column) {
            list.SetCell(column, static_cast<int>(i) + 2, tricky[i]);
        }
    }
    const int last = list.RowCount() - 1;
    for (int column = 0; column < 6; ++column) {
        list.SetCell(column, last, tricky[static_cast<std::size_t>(column) * 5]);
    }
    return list;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

class SpreadsheetRoundTrip : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        soffice_missing_ = std::system("command -v soffice >/dev/null 2>&1") != 0;
        // One LibreOffice profile for the suite: making it is most of a first start.
        profile_ = std::make_unique<TempDir>();
    }
    static void TearDownTestSuite() { profile_.reset(); }

    void SetUp() override {
        if (soffice_missing_) {
            if (std::getenv("MUSICTIDY_REQUIRE_SOFFICE") != nullptr) {
                FAIL() << "soffice not found (package libreoffice-calc-nogui)";
            }
            GTEST_SKIP() << "soffice not found (package libreoffice-calc-nogui)";
        }
    }

    // Save CSV, then LibreOffice opens the file with `import` (none: its own
    // defaults) and saves it with `export`; the result is loaded with Load CSV.
    MusicList ThroughLibreOffice(const MusicList& list, const std::string& import,
                                 const std::string& save) {
        const std::string saved = dir_.Child("MusicList.csv");
        ScriptedUi save_ui;
        save_ui.save_answers.push_back(saved);
        SaveListCommand(list, save_ui);

        const std::string command =
            "timeout 300 soffice -env:UserInstallation=file://" + profile_->text() +
            " --headless --norestore" + (import.empty() ? "" : " --infilter=" + Quoted(import)) +
            " --convert-to " + Quoted(save) + " --outdir " + Quoted(dir_.Child("out")) + " " +
            Quoted(saved) + " >" + Quoted(dir_.Child("soffice.log")) + " 2>&1";
        const int status = std::system(command.c_str());
        const fs::path edited = dir_.path() / "out" / "MusicList.csv";
        if (status != 0 || !fs::exists(edited)) {
            ADD_FAILURE() << command << "\n" << ReadBytes(dir_.path() / "soffice.log");
            return MusicList();
        }
        MusicList loaded;
        ScriptedUi load_ui;
        load_ui.open_answers.push_back(edited.string());
        LoadListCommand(loaded, load_ui);
        return loaded;
    }

    TempDir dir_;
    static inline bool soffice_missing_ = false;
    static inline std::unique_ptr<TempDir> profile_;
};

TEST_F(SpreadsheetRoundTrip, TheReadmeStepsKeepEveryCell) {
    const MusicList list = TrickyList();
    const MusicList loaded = ThroughLibreOffice(list, kReadmeImport, kReadmeExport);
    ASSERT_EQ(loaded.RowCount(), list.RowCount());
    for (int row = 1; row < list.RowCount(); ++row) {
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(loaded.Cell(column, row), list.Cell(column, row))
                << "row " << row << ", column " << column;
        }
    }
}

// What the README warns of: opened with LibreOffice's own defaults, numbers and
// formulas are no longer the text that was saved.
TEST_F(SpreadsheetRoundTrip, LibreOfficesDefaultsChangeCells) {
    const MusicList list = TrickyList();
    const MusicList loaded = ThroughLibreOffice(list, "", "csv");
    ASSERT_EQ(loaded.RowCount(), list.RowCount());
    const struct {
        const char* saved;
        const char* loaded;
    } changes[] = {{"0042", "42"}, {"007", "7"}, {"=1+1", "2"}};
    for (const auto& change : changes) {
        bool found = false;
        for (int row = 2; row < list.RowCount() && !found; ++row) {
            if (list.Cell(3, row) == change.saved) {
                EXPECT_EQ(loaded.Cell(3, row), change.loaded);
                found = true;
            }
        }
        EXPECT_TRUE(found) << change.saved;
    }
}

}  // namespace
}  // namespace musictidy
